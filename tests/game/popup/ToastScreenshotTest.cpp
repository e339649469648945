/*
 * Draws a toast with its shipped layout and pictures on a software canvas and checks a few pixels
 * of the result, leaving a PNG in the temporary folder to look at. The order matters: storage
 * roots and screen sizes come first, then the picture library, then the toast, and the clock moves
 * before the drawing.
 */
#include <cstring>
#include <filesystem>
#include <set>

#include <SDL.h>
#include <gtest/gtest.h>

#include "data/asset/GameAssetManager.h"
#include "data/constants/GameConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/storage/StorageRoots.h"
#include "support/TestSupport.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {
namespace {

class ToastScreenshotTest : public test::CleanStateTest {};

// Returns the colour as 0xRRGGBB whatever the surface's own format is. Rows are found by pitch,
// since they may be padded beyond width times pixel size. The coordinates are not checked, so they
// must lie on the surface.
std::uint32_t pixelAt(SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  std::uint8_t r, g, b;
  SDL_GetRGB(pixel, surface->format, &r, &g, &b);
  return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

TEST_F(ToastScreenshotTest, TheShippedToastDrawsItsPanelButtonAndText) {
  test::TempFolder storage;
  platform::StorageRoots::configure(VELKU_APP_DIR, storage.path());
  GameConstants::ASSET_WIDTH = 1280;
  GameConstants::ASSET_HEIGHT = 720;
  GameConstants::SCREEN_WIDTH = 1280;
  GameConstants::SCREEN_HEIGHT = 720;
  GameAssetManager::getInstance().loadSwf("intro_splash", "app:/assets/KO/embedSWF/1280x720/IntroSplash.vlib");
  // Work that the load has left for the main thread runs here, before the toast asks for its
  // pictures.
  platform::MainThreadQueue::instance().drain();

  auto stage = std::make_shared<platform::Stage>(1280, 720);
  auto toast = stage->addChild(std::make_shared<ToastPopup>("오늘은 해당 친구를 더이상 도와 줄 수 없습니다."));
  // One second carries the toast past its pop-in, so it is drawn at full size.
  platform::Juggler::main().advanceTime(1);

  platform::SoftwareCanvas canvas(1280, 720);
  ASSERT_TRUE(canvas.valid());
  canvas.draw(*stage);
  const auto shot = std::filesystem::temp_directory_path() / "velku_toast_popup.png";
  EXPECT_TRUE(canvas.savePng(shot.string())) << shot;

  SDL_Surface* surface = canvas.surface();
  std::set<std::uint32_t> colours;
  // Every fourth pixel in both directions gives 320 * 180 = 57600 samples.
  for (int y = 0; y < 720; y += 4)
    for (int x = 0; x < 1280; x += 4) colours.insert(pixelAt(surface, x, y));
  EXPECT_GT(colours.size(), 8u) << "panel, border, button, label and the dimmed screen";
  // A point given in the toast's own coordinates, so the check follows the panel wherever it is
  // placed.
  const platform::Point panel = toast->localToGlobal({20, 100});
  EXPECT_EQ(pixelAt(surface, static_cast<int>(panel.x), static_cast<int>(panel.y)), 0xfff7e6u) << "the panel's fill";
  EXPECT_EQ(pixelAt(surface, 5, 5), 0x000000u) << "the dimmed screen outside the panel";
  stage->removeChildren(0, -1, true);
}

}  // namespace
}  // namespace velku
