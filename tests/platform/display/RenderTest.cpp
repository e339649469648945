#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/core/Logger.h"
#include "platform/core/Settings.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

class RenderTest : public velku::test::CleanStateTest {
 protected:
  static Color rgbAt(SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
  }

  // The pixel at (x, y) is `want` within `tolerance` on each channel (SDL's blends round either
  // way, its fast blend a little more).
  static void expectNear(SDL_Surface* surface, int x, int y, Color want, int tolerance = 2) {
    const Color got = rgbAt(surface, x, y);
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(static_cast<int>(got >> shift & 0xFF), static_cast<int>(want >> shift & 0xFF), tolerance)
          << "at " << x << "," << y;
  }

  static std::shared_ptr<Texture> solid(int w, int h, Color color) {
    auto texture = Texture::empty(w, h);
    SDL_FillRect(texture->surface(), nullptr, 0xFF000000 | color);
    return texture;
  }
};

TEST_F(RenderTest, NestedClipsIntersect) {
  auto stage = std::make_shared<Stage>(100, 100);
  auto outer = stage->addChild(std::make_shared<Sprite>());
  outer->setClipRect(Rectangle{10, 10, 50, 50});
  auto inner = outer->addChild(std::make_shared<Sprite>());
  inner->setX(20);
  inner->setY(20);
  inner->setClipRect(Rectangle{0, 0, 100, 100});
  auto fill = inner->addChild(std::make_shared<Quad>(100, 100, 0xFF0000));
  fill->setX(-20);
  fill->setY(-20);

  SoftwareCanvas canvas(100, 100);
  canvas.draw(*stage);
  EXPECT_EQ(rgbAt(canvas.surface(), 25, 25), 0xFF0000U);
  EXPECT_EQ(rgbAt(canvas.surface(), 59, 59), 0xFF0000U);
  EXPECT_EQ(rgbAt(canvas.surface(), 15, 15), 0U);  // inside the outer clip only
  EXPECT_EQ(rgbAt(canvas.surface(), 65, 65), 0U);  // inside the inner clip only
  EXPECT_EQ(outer->getBounds(stage.get()), (Rectangle{20, 20, 40, 40}));
}

TEST_F(RenderTest, TintAndAlphaHoldAfterATransformedDraw) {
  auto stage = std::make_shared<Stage>(40, 20);
  auto white = solid(10, 10, 0xFFFFFF);
  auto turned = stage->addChild(std::make_shared<Image>(white));
  turned->setX(30);
  turned->setRotation(0.3f);
  auto tinted = stage->addChild(std::make_shared<Image>(white));
  tinted->setColor(0x00FF00);
  auto faded = stage->addChild(std::make_shared<Image>(white));
  faded->setX(12);
  faded->setAlpha(0.5f);

  SoftwareCanvas canvas(40, 20);
  canvas.draw(*stage);
  canvas.draw(*stage);  // the second frame starts after a geometry draw reset the texture's mods
  EXPECT_EQ(rgbAt(canvas.surface(), 5, 5), 0x00FF00U);
  const Color half = rgbAt(canvas.surface(), 17, 5);
  EXPECT_NEAR(static_cast<int>(half & 0xFF), 128, 2);
}

// Translucent fills blend by their alpha over what lies below, cover exactly their own pixels
// (on the stage's edge too), and follow a change of colour.
TEST_F(RenderTest, TranslucentFillsBlendByTheirAlphaWithinTheirOwnPixels) {
  auto stage = std::make_shared<Stage>(40, 10);
  stage->addChild(std::make_shared<Quad>(40, 10, 0xFFFFFF));
  auto dim = stage->addChild(std::make_shared<Quad>(10, 10, 0x000000));
  dim->setX(10);
  dim->setAlpha(0.5f);
  auto edge = stage->addChild(std::make_shared<Quad>(10, 10, 0xFF0000));
  edge->setX(-5);
  edge->setAlpha(0.25f);
  SoftwareCanvas canvas(40, 10);
  const auto expectAt = [&](int x, Color want) { expectNear(canvas.surface(), x, 5, want); };
  canvas.draw(*stage);
  expectAt(0, 0xFFBFBF);
  expectAt(4, 0xFFBFBF);
  expectAt(5, 0xFFFFFF);
  expectAt(9, 0xFFFFFF);
  expectAt(10, 0x808080);
  expectAt(19, 0x808080);
  expectAt(20, 0xFFFFFF);
  dim->setColor(0x0000FF);
  canvas.draw(*stage);
  expectAt(15, 0x8080FF);
  expectAt(2, 0xFFBFBF);
}

// A container of steady opacity looks as its children each faded as they are drawn: pieces show
// through each other, half-transparent edges, mirrored and tinted pictures and a child's own
// opacity included; and it follows a change of its opacity.
TEST_F(RenderTest, ASteadyOpacityLooksAsFadingEachChildAndFollowsItsChanges) {
  auto edge = Texture::empty(10, 10);
  SDL_FillRect(edge->surface(), nullptr, 0x80FF0000);  // red at half alpha
  auto twoTone = Texture::empty(10, 10);
  const SDL_Rect left{0, 0, 5, 10};
  SDL_FillRect(twoTone->surface(), nullptr, 0xFF20C080);
  SDL_FillRect(twoTone->surface(), &left, 0xFFC08040);
  const auto stageWith = [&](bool steady) {
    auto stage = std::make_shared<Stage>(60, 10);
    stage->addChild(std::make_shared<Quad>(60, 10, 0xFFFFFF));
    auto layer = stage->addChild(std::make_shared<Sprite>());
    layer->setOpacitySteady(steady);
    layer->addChild(std::make_shared<Image>(edge));
    layer->addChild(std::make_shared<Image>(solid(10, 10, 0xFF0000)))->setX(20);
    auto blue = layer->addChild(std::make_shared<Image>(solid(10, 10, 0x0000FF)));
    auto mirrored = layer->addChild(std::make_shared<Image>(twoTone));
    mirrored->setScaleX(-1);
    mirrored->setX(40);
    auto tinted = layer->addChild(std::make_shared<Image>(twoTone));
    tinted->setX(40);
    tinted->setColor(0x80FF40);
    tinted->setAlpha(0.5f);
    layer->addChild(std::make_shared<Image>(twoTone))->setX(50);
    return std::make_tuple(stage, layer, blue);
  };
  auto [steadyStage, steadyLayer, steadyBlue] = stageWith(true);
  auto [fadedStage, fadedLayer, fadedBlue] = stageWith(false);
  SoftwareCanvas steady(60, 10), faded(60, 10);

  // Drawn as they are, then into the kept picture, then from it; then the blue one moves, and the
  // opacity changes.
  struct Step {
    float opacity, blueX;
  };
  for (Step step : {Step{0.5f, 20}, Step{0.5f, 20}, Step{0.5f, 20}, Step{0.5f, 30}, Step{0.5f, 30}, Step{0.25f, 30},
                    Step{0.25f, 30}, Step{1, 30}}) {
    for (const auto& layer : {steadyLayer, fadedLayer}) layer->setAlpha(step.opacity);
    for (const auto& blue : {steadyBlue, fadedBlue}) blue->setX(step.blueX);
    steady.draw(*steadyStage);
    faded.draw(*fadedStage);
    for (int x = 0; x < 60; ++x) expectNear(steady.surface(), x, 5, rgbAt(faded.surface(), x, 5), 3);
    if (step.opacity == 0.5f && step.blueX == 20) expectNear(steady.surface(), 25, 5, 0x8040BF, 3);  // red through blue
  }
}

// The software canvas tints an opaque picture by multiplying the pixels it covered, and any other
// from a tinted copy: the colours must be the renderer's own modulation (c * m / 255), on either
// mirror side, stretched, half transparent, and follow a tint changed later; nothing beside the
// picture is tinted.
TEST_F(RenderTest, TintsMatchModulationAndFollowTheTint) {
  const auto twoTone = [](Uint32 alpha) {
    auto texture = Texture::empty(4, 2);
    const SDL_Rect left{0, 0, 2, 2}, right{2, 0, 2, 2};
    SDL_FillRect(texture->surface(), &left, alpha << 24 | 0xC08040);
    SDL_FillRect(texture->surface(), &right, alpha << 24 | 0x20FF80);
    return texture;
  };
  const auto modulated = [](Color c, Color m) {
    Color out = 0;
    for (int shift : {0, 8, 16}) out |= ((c >> shift & 0xFF) * (m >> shift & 0xFF) / 255) << shift;
    return out;
  };
  const auto halfOverWhite = [](Color c) {
    Color out = 0;
    for (int shift : {0, 8, 16}) out |= ((c >> shift & 0xFF) + 255 + 1) / 2 << shift;
    return out;
  };
  auto stage = std::make_shared<Stage>(40, 4);
  stage->addChild(std::make_shared<Quad>(40, 4, 0xFFFFFF));
  auto plain = stage->addChild(std::make_shared<Image>(twoTone(0xFF)));
  auto mirrored = stage->addChild(std::make_shared<Image>(twoTone(0xFF)));
  mirrored->setScaleX(-1);
  mirrored->setX(14);
  auto stretched = stage->addChild(std::make_shared<Image>(twoTone(0xFF)));
  stretched->setX(20.5f);
  stretched->setScaleX(1.5f);
  auto translucent = stage->addChild(std::make_shared<Image>(twoTone(0x80)));
  translucent->setX(30);
  SoftwareCanvas canvas(40, 4);
  for (Color tint : {Color{0xAAAAAA}, Color{0x80FF40}}) {
    for (const auto& image : {plain, mirrored, stretched, translucent}) image->setColor(tint);
    canvas.draw(*stage);
    EXPECT_EQ(rgbAt(canvas.surface(), 0, 0), modulated(0xC08040, tint));
    EXPECT_EQ(rgbAt(canvas.surface(), 3, 1), modulated(0x20FF80, tint));
    EXPECT_EQ(rgbAt(canvas.surface(), 10, 0), modulated(0x20FF80, tint));  // mirrored: right half first
    EXPECT_EQ(rgbAt(canvas.surface(), 13, 1), modulated(0xC08040, tint));
    for (int x : {4, 9, 14, 19, 26, 29, 34}) EXPECT_EQ(rgbAt(canvas.surface(), x, 1), 0xFFFFFFU) << "at " << x;
    EXPECT_EQ(rgbAt(canvas.surface(), 20, 0), modulated(0xC08040, tint));
    EXPECT_EQ(rgbAt(canvas.surface(), 25, 0), modulated(0x20FF80, tint));
    expectNear(canvas.surface(), 30, 0, halfOverWhite(modulated(0xC08040, tint)));
    expectNear(canvas.surface(), 33, 1, halfOverWhite(modulated(0x20FF80, tint)));
  }
}

// A quad that counts how often it is asked to draw.
class CountedQuad : public Quad {
 public:
  using Quad::Quad;
  int drawn = 0;
  void render(Painter& painter) override {
    ++drawn;
    Quad::render(painter);
  }
};

// What lies wholly off the stage is not visited at all, its children included; what lies partly on
// it is drawn as far as it shows. Touches do not depend on what the last frame skipped.
TEST_F(RenderTest, SubtreesOffTheStageAreSkippedWholeAndTouchesIgnoreIt) {
  auto stage = std::make_shared<Stage>(100, 100);
  auto world = stage->addChild(std::make_shared<Sprite>());
  auto away = world->addChild(std::make_shared<Sprite>());
  away->setX(150);
  auto awayQuad = away->addChild(std::make_shared<Sprite>())->addChild(std::make_shared<CountedQuad>(20, 20, 0xFF0000));
  auto edge = world->addChild(std::make_shared<Sprite>());
  edge->setX(90);
  auto edgeQuad = edge->addChild(std::make_shared<CountedQuad>(20, 20, 0x00FF00));
  SoftwareCanvas canvas(100, 100);

  canvas.draw(*stage);
  EXPECT_EQ(awayQuad->drawn, 0);
  EXPECT_EQ(edgeQuad->drawn, 1);
  EXPECT_EQ(rgbAt(canvas.surface(), 95, 10), 0x00FF00U);

  world->setX(-100);  // no frame drawn since
  EXPECT_EQ(stage->hitTest({55, 10}), awayQuad.get());
  canvas.draw(*stage);
  EXPECT_EQ(awayQuad->drawn, 1);
  EXPECT_EQ(rgbAt(canvas.surface(), 55, 10), 0xFF0000U);

  canvas.renderer()->painter().setCulling(false);
  world->setX(0);
  canvas.draw(*stage);
  EXPECT_EQ(awayQuad->drawn, 2) << "without culling everything is visited";
  EXPECT_EQ(rgbAt(canvas.surface(), 95, 10), 0x00FF00U);
}

// A container keeps its drawn bounds between frames; each change inside it that brings a picture
// into sight shows on the next frame.
TEST_F(RenderTest, ChangesDeepInsideAKeptSubtreeShowOnTheNextFrame) {
  auto small = Texture::empty(2, 2), large = Texture::empty(40, 40);
  SDL_FillRect(small->surface(), nullptr, 0xFFFF0000);
  SDL_FillRect(large->surface(), nullptr, 0xFFFF0000);
  struct Case {
    const char* change;
    std::function<std::function<void()>(Sprite& inner)> build;  // lays the scene out of sight, gives the change
  };
  const auto offLeft = [](auto object) {
    object->setX(-30);
    return object;
  };
  const Case cases[] = {
      {"moved", [](Sprite& inner) {
         auto quad = inner.addChild(std::make_shared<Quad>(20, 20, 0xFF0000));
         quad->setX(120);
         return std::function<void()>([quad] { quad->setX(0); });
       }},
      {"scaled", [&](Sprite& inner) {
         auto quad = offLeft(inner.addChild(std::make_shared<Quad>(20, 20, 0xFF0000)));
         return std::function<void()>([quad] { quad->setScaleX(3); });
       }},
      {"shown", [](Sprite& inner) {
         inner.addChild(std::make_shared<Quad>(20, 20, 0xFF0000))->setX(120);
         auto hidden = inner.addChild(std::make_shared<Quad>(20, 20, 0xFF0000));
         hidden->setVisible(false);
         return std::function<void()>([hidden] { hidden->setVisible(true); });
       }},
      {"added", [](Sprite& inner) {
         inner.addChild(std::make_shared<Quad>(20, 20, 0xFF0000))->setX(120);
         return std::function<void()>([&inner] { inner.addChild(std::make_shared<Quad>(20, 20, 0xFF0000)); });
       }},
      {"new picture", [&](Sprite& inner) {
         auto image = offLeft(inner.addChild(std::make_shared<Image>(small)));
         return std::function<void()>([image, large] { image->setTexture(large); });
       }},
      {"stretched", [&](Sprite& inner) {
         auto sliced = offLeft(inner.addChild(std::make_shared<NineSliceImage>(small, Rectangle{0, 0, 2, 2})));
         return std::function<void()>([sliced] { sliced->setSize(50, 50); });
       }},
      {"unclipped", [](Sprite& inner) {
         inner.addChild(std::make_shared<Quad>(20, 20, 0xFF0000));
         inner.setClipRect(Rectangle{100, 0, 10, 10});
         return std::function<void()>([&inner] { inner.setClipRect(std::nullopt); });
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.change);
    auto stage = std::make_shared<Stage>(100, 100);
    auto inner = stage->addChild(std::make_shared<Sprite>())->addChild(std::make_shared<Sprite>());
    const auto change = each.build(*inner);
    SoftwareCanvas canvas(100, 100);
    canvas.draw(*stage);
    ASSERT_EQ(rgbAt(canvas.surface(), 5, 5), 0U);
    change();
    canvas.draw(*stage);
    EXPECT_EQ(rgbAt(canvas.surface(), 5, 5), 0xFF0000U);
  }
}

// Mirrored and tinted copies are made after the frame that first asks for them, which draws the
// plain picture flipped and modulated instead: the frames before and after show the same picture,
// half-transparent and transparent parts too (SDL's modulated blend may round a channel the other
// way), and so after a tint changes.
// A small picture's copies are made in the frame that first draws them, a larger one's at its end:
// either way each frame shows the same.
class PreparedCopyTest : public RenderTest, public ::testing::WithParamInterface<int> {};

TEST_P(PreparedCopyTest, PreparedCopiesDrawWhatTheFrameBeforeThemDrew) {
  const int side = GetParam();
  auto whole = Texture::empty(side, side);
  const SDL_Rect opaque{0, 0, 2, 3}, half{2, 0, 2, 3};
  SDL_FillRect(whole->surface(), &opaque, 0xFFC08040);
  SDL_FillRect(whole->surface(), &half, 0x8020FF80);  // the rest stays transparent
  auto picture = Texture::fromTexture(whole, {0, 0, 6, 3});
  auto stage = std::make_shared<Stage>(32, 3);
  stage->setColor(0x336699);
  const struct {
    bool mirrored;
    Color tint;
  } cases[] = {{true, 0xFFFFFF}, {false, 0xAAAAAA}, {true, 0x80FF40}};
  std::vector<std::shared_ptr<Image>> images;
  for (int i = 0; i < 3; ++i) {
    auto image = std::make_shared<Image>(picture);
    stage->addChild(image);
    image->setX(static_cast<float>(10 * i + (cases[i].mirrored ? 6 : 0)));
    if (cases[i].mirrored) image->setScaleX(-1);
    image->setColor(cases[i].tint);
    images.push_back(image);
  }
  SoftwareCanvas canvas(32, 3);
  const auto frame = [&] {
    canvas.draw(*stage);
    std::vector<Color> shown;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 32; ++x) shown.push_back(rgbAt(canvas.surface(), x, y));
    return shown;
  };
  const auto expectSame = [](const std::vector<Color>& shown, const std::vector<Color>& before) {
    ASSERT_EQ(shown.size(), before.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (int shift : {0, 8, 16})
        EXPECT_LE(std::abs(static_cast<int>(shown[i] >> shift & 0xFF) - static_cast<int>(before[i] >> shift & 0xFF)), 1)
            << "pixel " << i % 32 << "," << i / 32;
  };
  const auto first = frame();
  EXPECT_EQ(rgbAt(canvas.surface(), 5, 0), 0xC08040u) << "mirrored: the opaque part on the right";
  expectSame(frame(), first);
  images[2]->setColor(0x4080FF);
  const auto retinted = frame();
  EXPECT_NE(retinted[24], first[24]);
  expectSame(frame(), retinted);
}
INSTANTIATE_TEST_SUITE_P(SmallAndLarge, PreparedCopyTest, ::testing::Values(6, 512));

// Neighbouring pixels differ by 16 or more, more than filtering at the cut ever moves one.
TEST_F(RenderTest, StretchedPicturesAcrossTheEdgeShowWhatAWholeCopyShows) {
  auto picture = Texture::empty(16, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) {
      const SDL_Rect pixel{x, y, 1, 1};
      SDL_FillRect(picture->surface(), &pixel, 0xFF000000 | static_cast<Uint32>(x * 16) << 16 | static_cast<Uint32>(y * 20) << 8 | 0x40);
    }
  const struct {
    float x, y, scaleX, scaleY;
  } cases[] = {{-7.5f, -4, 3, 3}, {20, 10, 2.5f, 1.5f}, {-30, 14, 1.75f, 2}, {5, -9.25f, 0.5f, 3}};
  for (const auto& each : cases) {
    auto stage = std::make_shared<Stage>(40, 24);
    auto image = stage->addChild(std::make_shared<Image>(picture));
    image->setX(each.x);
    image->setY(each.y);
    image->setScaleX(each.scaleX);
    image->setScaleY(each.scaleY);
    SoftwareCanvas trimmed(40, 24), whole(40, 24);
    trimmed.draw(*stage);
    whole.renderer()->painter().setCulling(false);
    whole.draw(*stage);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 40; ++x) {
        const Color got = rgbAt(trimmed.surface(), x, y), want = rgbAt(whole.surface(), x, y);
        for (int shift : {0, 8, 16})
          ASSERT_NEAR(static_cast<int>(got >> shift & 0xFF), static_cast<int>(want >> shift & 0xFF), 8)
              << "at " << x << "," << y << " for the picture at " << each.x << "," << each.y;
      }
  }
}

TEST_F(RenderTest, TextWrapsAtSpacesBreaksAndLongWords) {
  const auto heightOf = [](const std::string& text, float width) {
    TextField field(width, 200, text, FontRegistry::DEFAULT_FONT, 16);
    return field.textBounds();
  };
  const Rectangle one = heightOf("빵집", 200);
  ASSERT_GT(one.height, 0);
  EXPECT_FLOAT_EQ(heightOf("빵집\n케이크", 200).height, 2 * one.height);
  EXPECT_GE(heightOf("빵집 빵집 빵집 빵집", 2.5f * one.width).height, 2 * one.height);
  const Rectangle word = heightOf("빵빵빵빵빵빵빵빵빵빵빵빵", 2.5f * one.width);
  EXPECT_GE(word.height, 3 * one.height);
  EXPECT_LE(word.width, 2.5f * one.width);
}

TEST_F(RenderTest, MissingFontIsLoggedAndDrawsNothing) {
  Settings::getInstance().set("font_file", "/no/such/font.ttf");
  std::string logged;
  Logger::setSink([&](LogLevel level, std::string_view tag, std::string_view message) {
    if (level == LogLevel::Error && tag == "font") logged = message;
  });
  auto stage = std::make_shared<Stage>(50, 20);
  auto label = stage->addChild(std::make_shared<TextField>(50, 20, "빵집"));
  SoftwareCanvas canvas(50, 20);
  canvas.draw(*stage);
  EXPECT_NE(logged.find("/no/such/font.ttf"), std::string::npos);
  EXPECT_TRUE(label->textBounds().isEmpty());
}

// A scene of every kind of drawing, compared with a committed picture.
// VELKU_UPDATE_GOLDEN=1 writes the picture anew.
TEST_F(RenderTest, GoldenScene) {
  // An atlas drawn here: a framed red square and a trimmed blue one.
  auto sheet = Texture::empty(64, 32);
  SDL_Surface* pixels = sheet->surface();
  const SDL_Rect red{0, 0, 32, 32}, redInside{6, 6, 20, 20}, blue{36, 4, 24, 24}, blueDot{44, 12, 8, 8};
  SDL_FillRect(pixels, &red, 0xFFE04040);
  SDL_FillRect(pixels, &redInside, 0xFFFFE0A0);
  SDL_FillRect(pixels, &blue, 0xFF4060E0);
  SDL_FillRect(pixels, &blueDot, 0xFFFFFFFF);
  TextureAtlas atlas(sheet, R"(<TextureAtlas>
      <SubTexture name="red" x="0" y="0" width="32" height="32"/>
      <SubTexture name="blue" x="36" y="4" width="24" height="24" frameX="-4" frameY="-4" frameWidth="32" frameHeight="32"/>
    </TextureAtlas>)");

  auto stage = std::make_shared<Stage>(256, 128, 0x303840);
  const auto place = [](auto o, float x, float y) {
    o->setX(x);
    o->setY(y);
    return o;
  };
  place(stage->addChild(std::make_shared<Image>(atlas.getTexture("red"))), 8, 8);
  auto tinted = stage->addChild(std::make_shared<Image>(atlas.getTexture("blue")));
  tinted->setColor(0xFFA000);
  place(tinted, 48, 8);
  auto mirrored = stage->addChild(std::make_shared<Image>(atlas.getTexture("blue")));
  mirrored->setScaleX(-1);
  place(mirrored, 120, 8);

  auto gauge = place(stage->addChild(std::make_shared<Sprite>()), 8, 56);
  gauge->addChild(std::make_shared<Quad>(100, 14, 0x101010));
  auto fill = gauge->addChild(std::make_shared<Sprite>());
  fill->addChild(std::make_shared<Quad>(100, 14, 0x40D040));
  fill->setClipRect(Rectangle{0, 0, 62, 14});

  auto panel =
      place(stage->addChild(std::make_shared<NineSliceImage>(atlas.getTexture("red"), Rectangle{8, 8, 16, 16})), 8, 80);
  panel->setSize(100, 40);

  auto label = place(
      stage->addChild(std::make_shared<TextField>(120, 40, "빵집 Velku", FontRegistry::DEFAULT_FONT, 22, 0xFFFFFF)),
      128, 40);
  label->setGlow(GlowFilter{0x4A2408, 1, 4, 3});

  auto spinner = place(stage->addChild(std::make_shared<Sprite>()), 200, 96);
  spinner->setRotation(0.5f);
  spinner->setAlpha(0.8f);
  auto square = spinner->addChild(std::make_shared<Image>(atlas.getTexture("red")));
  square->setPivotX(16);
  square->setPivotY(16);
  square->setScale(1.2f);

  SoftwareCanvas canvas(256, 128);
  canvas.draw(*stage);

  const std::filesystem::path golden =
      std::filesystem::path(VELKU_SOURCE_DIR) / "tests/platform/display/golden/scene.png";
  if (const char* update = std::getenv("VELKU_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
    ASSERT_TRUE(canvas.savePng(golden.string()));
    GTEST_SKIP() << "wrote " << golden;
  }
  SDL_Surface* loaded = IMG_Load(golden.c_str());
  ASSERT_NE(loaded, nullptr) << "no reference picture " << golden << "; run with VELKU_UPDATE_GOLDEN=1";
  SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(expected->w, 256);
  ASSERT_EQ(expected->h, 128);
  int differing = 0;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 256; ++x) {
      const Color a = rgbAt(canvas.surface(), x, y), b = rgbAt(expected, x, y);
      for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24) {
          ++differing;
          break;
        }
    }
  SDL_FreeSurface(expected);
  const std::filesystem::path actual = std::filesystem::temp_directory_path() / "velku-golden-scene.png";
  EXPECT_LE(differing, 256 * 128 / 200) << "picture differs; this run's is at "
                                        << (canvas.savePng(actual.string()), actual);
}

}  // namespace
}  // namespace platform
