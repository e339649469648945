// The display list against bare SDL calls that draw the same pictures on the same software
// renderer, the cost of delivering taps against a bare hit test, and how removing children grows.
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "Limits.h"
#include "platform/display/Image.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

namespace {

using platform::Image;
using platform::Matrix;
using platform::SoftwareCanvas;
using platform::Sprite;
using platform::Stage;
using platform::Texture;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kDrawLimit = 1.3;
// A tap asks each picture for its matrix and bounds through the display list, and dispatches the
// touch event, on top of the bare test.
constexpr double kTapLimit = 3.5;

struct Shape {
  const char* name;
  int pictures;
  int size;
  int depth;  // sprites above each picture
  bool turnedAndFaded;
};

constexpr Shape kPlain{"1000_pictures_64px", 1000, 64, 0, false};
constexpr Shape kMany{"10000_pictures_16px", 10000, 16, 0, false};
constexpr Shape kNested{"1000_pictures_nested_6_deep", 1000, 64, 6, false};
constexpr Shape kTurned{"1000_pictures_rotated_with_alpha", 1000, 64, 0, true};

// Pictures at fixed pseudo-random places, drawn by the display list and by bare SDL calls.
struct Scene {
  explicit Scene(const Shape& shape) : texture(Texture::empty(shape.size, shape.size)) {
    SDL_FillRect(texture->surface(), nullptr, 0xC0E08040);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> xs(0, kWidth - shape.size), ys(0, kHeight - shape.size);
    std::uniform_real_distribution<float> angles(0.1f, 3.0f);
    for (int i = 0; i < shape.pictures; ++i) {
      platform::DisplayObjectContainer* parent = stage.get();
      for (int level = 0; level < shape.depth; ++level) {
        auto holder = parent->addChild(std::make_shared<Sprite>());
        holder->setX(1);
        parent = holder.get();
      }
      auto image = parent->addChild(std::make_shared<Image>(texture));
      image->setX(static_cast<float>(xs(random)));
      image->setY(static_cast<float>(ys(random)));
      if (shape.turnedAndFaded) {
        image->setRotation(angles(random));
        image->setAlpha(0.5f);
      }
      images.push_back(image.get());
      addBareQuad(image->getTransformationMatrix(stage.get()), shape.size, shape.turnedAndFaded ? 128 : 255);
    }
    raw = SDL_CreateTextureFromSurface(canvas.sdlRenderer(), texture->surface());
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
  }
  ~Scene() { SDL_DestroyTexture(raw); }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  void drawDisplayList() { canvas.draw(*stage); }

  void drawBare() {
    SDL_Renderer* r = canvas.sdlRenderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    if (quads.empty()) {
      for (const SDL_FRect& place : places) SDL_RenderCopyF(r, raw, nullptr, &place);
    } else {
      static constexpr int kIndices[6] = {0, 1, 2, 1, 3, 2};
      for (const auto& quad : quads) SDL_RenderGeometry(r, raw, quad.data(), 4, kIndices, 6);
    }
    SDL_RenderFlush(r);
  }

  // Axis-aligned pictures are plain copies; the others are textured quads, as the display list draws them.
  void addBareQuad(const Matrix& m, int size, Uint8 alpha) {
    const float s = static_cast<float>(size);
    if (m.isAxisAligned()) {
      places.push_back({m.tx, m.ty, s, s});
      return;
    }
    std::array<SDL_Vertex, 4> quad{};
    const platform::Point corners[4] = {{0, 0}, {s, 0}, {0, s}, {s, s}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
      const platform::Point p = m.transform(corners[i]);
      quad[static_cast<std::size_t>(i)] = {{p.x, p.y}, {255, 255, 255, alpha}, uv[i]};
    }
    quads.push_back(quad);
  }

  std::shared_ptr<Texture> texture;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(kWidth, kHeight);
  SoftwareCanvas canvas{kWidth, kHeight};
  std::vector<Image*> images;
  std::vector<SDL_FRect> places;
  std::vector<std::array<SDL_Vertex, 4>> quads;
  SDL_Texture* raw = nullptr;
};

double perIteration(Clock::duration total, const benchmark::State& state) {
  return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
}

// Both ways in turn, so that they share the machine's state.
void BM_DisplayListOverBareSdl(benchmark::State& state, Shape shape) {
  Scene scene(shape);
  Clock::duration ours{}, bare{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    scene.drawBare();
    const auto t1 = Clock::now();
    scene.drawDisplayList();
    bare += t1 - t0;
    ours += Clock::now() - t1;
  }
  state.counters["bare_ms"] = perIteration(bare, state);
  state.counters["display_list_ms"] = perIteration(ours, state);
  bench::expectAtMost(state, std::string("draw ") + shape.name, perIteration(ours, state) / perIteration(bare, state),
                      kDrawLimit);
}
BENCHMARK_CAPTURE(BM_DisplayListOverBareSdl, plain, kPlain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DisplayListOverBareSdl, many_small, kMany)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DisplayListOverBareSdl, nested, kNested)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DisplayListOverBareSdl, rotated_alpha, kTurned)->Unit(benchmark::kMillisecond);

// The bare test a tap needs: each picture from the top, the point taken into its own coordinates
// through the inverse of its place on the stage.
const Image* bareHitTest(const std::vector<Image*>& images, const std::vector<Matrix>& places, platform::Point p) {
  for (std::size_t i = images.size(); i-- > 0;) {
    const platform::Point local = places[i].inverted().transform(p);
    if (local.x >= 0 && local.y >= 0 && local.x < images[i]->width() && local.y < images[i]->height()) return images[i];
  }
  return nullptr;
}

// A point of `area` where the bare test finds `wanted` (null: no picture), scanned row by row.
std::optional<platform::Point> placeWhereTheTapHits(const Scene& scene, const std::vector<Matrix>& places,
                                                    const SDL_FRect& area, const Image* wanted) {
  for (float y = area.y + 0.5f; y < area.y + area.h; ++y)
    for (float x = area.x + 0.5f; x < area.x + area.w; ++x)
      if (bareHitTest(scene.images, places, {x, y}) == wanted) return platform::Point{x, y};
  return std::nullopt;
}

// A tap (began, moved, ended) under 1,000 pictures, on the lowest where it shows or where none lies,
// with a listener on the stage, against the one bare hit test it needs (the finger's target is found
// when it goes down).
void BM_TapOverBareHitTest(benchmark::State& state, bool onAPicture) {
  Scene scene(kPlain);
  std::vector<Matrix> places;
  for (const Image* image : scene.images) places.push_back(image->getTransformationMatrix(scene.stage.get()));
  const SDL_FRect stage{0, 0, kWidth, kHeight};
  const std::optional<platform::Point> at = onAPicture
                                                ? placeWhereTheTapHits(scene, places, scene.places.front(), scene.images.front())
                                                : placeWhereTheTapHits(scene, places, stage, nullptr);
  if (!at) {
    state.SkipWithError("the tap's place is not as the case says");
    return;
  }
  auto& touches = scene.stage->touchProcessor();
  int heard = 0;
  scene.stage->addEventListener(platform::TouchEvent::TOUCH, [&](platform::Event&) { ++heard; });
  Clock::duration ours{}, bare{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(bareHitTest(scene.images, places, *at));
    const auto t1 = Clock::now();
    touches.onTouch(1, platform::TouchPhase::BEGAN, at->x, at->y);
    touches.onTouch(1, platform::TouchPhase::MOVED, at->x, at->y);
    touches.onTouch(1, platform::TouchPhase::ENDED, at->x, at->y);
    bare += t1 - t0;
    ours += Clock::now() - t1;
  }
  benchmark::DoNotOptimize(heard);
  state.counters["bare_ms"] = perIteration(bare, state);
  state.counters["tap_ms"] = perIteration(ours, state);
  bench::expectAtMost(state, onAPicture ? "tap on the lowest of 1000 pictures" : "tap where no picture lies",
                      perIteration(ours, state) / perIteration(bare, state), kTapLimit);
}
BENCHMARK_CAPTURE(BM_TapOverBareHitTest, on_a_picture, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TapOverBareHitTest, where_none_lies, false)->Unit(benchmark::kMicrosecond);

// Removing all children of a container: twice the children take about twice the time.
void BM_RemoveChildrenGrowth(benchmark::State& state) {
  const auto removeAll = [](int count) {
    auto box = std::make_shared<Sprite>();
    for (int i = 0; i < count; ++i) box->addChild(std::make_shared<Sprite>());
    const auto t0 = Clock::now();
    box->removeChildren();
    return Clock::now() - t0;
  };
  Clock::duration small{}, large{};
  for (auto _ : state) {
    small += removeAll(10'000);
    large += removeAll(20'000);
  }
  state.counters["remove_20000_ms"] = perIteration(large, state);
  bench::expectAtMost(state, "removeChildren 20000 over twice 10000", perIteration(large, state) / (2 * perIteration(small, state)),
                      1.5);
}
BENCHMARK(BM_RemoveChildrenGrowth)->Unit(benchmark::kMillisecond);

}  // namespace
