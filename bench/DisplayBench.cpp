// The display list against a bare SDL_RenderCopy loop on the same software renderer, and the cost
// of delivering touches.
#include <chrono>
#include <random>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/display/Image.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

namespace {

using platform::Image;
using platform::SoftwareCanvas;
using platform::Stage;
using platform::Texture;

constexpr int kWidth = 1280, kHeight = 720, kImages = 1000, kSize = 64;

// 1,000 64 x 64 pictures at fixed pseudo-random places, drawn both ways.
struct Scene {
  Scene() {
    SDL_FillRect(texture->surface(), nullptr, 0xC0E08040);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> xs(0, kWidth - kSize), ys(0, kHeight - kSize);
    for (int i = 0; i < kImages; ++i) {
      auto image = stage->addChild(std::make_shared<Image>(texture));
      image->setX(static_cast<float>(xs(random)));
      image->setY(static_cast<float>(ys(random)));
      places.push_back({image->x(), image->y(), kSize, kSize});
    }
    raw = SDL_CreateTextureFromSurface(canvas.sdlRenderer(), texture->surface());
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
  }
  ~Scene() { SDL_DestroyTexture(raw); }

  void drawDisplayList() { canvas.draw(*stage); }

  void drawRaw() {
    SDL_Renderer* r = canvas.sdlRenderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const SDL_FRect& place : places) SDL_RenderCopyF(r, raw, nullptr, &place);
    SDL_RenderFlush(r);
  }

  std::shared_ptr<Texture> texture = Texture::empty(kSize, kSize);
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(kWidth, kHeight);
  SoftwareCanvas canvas{kWidth, kHeight};
  std::vector<SDL_FRect> places;
  SDL_Texture* raw = nullptr;
};

void BM_RawRenderCopyFrame(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) scene.drawRaw();
}
BENCHMARK(BM_RawRenderCopyFrame)->Unit(benchmark::kMillisecond);

void BM_DisplayListFrame(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) scene.drawDisplayList();
}
BENCHMARK(BM_DisplayListFrame)->Unit(benchmark::kMillisecond);

// Both frames in turn, so they share the machine's state; "ratio" must stay at or below 1.3.
void BM_DisplayListOverRaw(benchmark::State& state) {
  Scene scene;
  using Clock = std::chrono::steady_clock;
  Clock::duration ours{}, raw{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    scene.drawRaw();
    const auto t1 = Clock::now();
    scene.drawDisplayList();
    raw += t1 - t0;
    ours += Clock::now() - t1;
  }
  const auto ms = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["raw_ms"] = ms(raw);
  state.counters["display_list_ms"] = ms(ours);
  state.counters["ratio"] = ms(ours) / ms(raw);
}
BENCHMARK(BM_DisplayListOverRaw)->Unit(benchmark::kMillisecond);

// A tap (began, moved, ended) on a picture under 1,000 others, with a listener on the way up.
void BM_TouchDispatch(benchmark::State& state) {
  Scene scene;
  auto& touches = scene.stage->touchProcessor();
  int heard = 0;
  scene.stage->addEventListener(platform::TouchEvent::TOUCH, [&](platform::Event&) { ++heard; });
  const SDL_FRect& target = scene.places.front();
  for (auto _ : state) {
    touches.onTouch(1, platform::TouchPhase::BEGAN, target.x + 1, target.y + 1);
    touches.onTouch(1, platform::TouchPhase::MOVED, target.x + 2, target.y + 1);
    touches.onTouch(1, platform::TouchPhase::ENDED, target.x + 2, target.y + 1);
  }
  benchmark::DoNotOptimize(heard);
  state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_TouchDispatch);

}  // namespace
