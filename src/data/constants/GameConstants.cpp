/*
 * Builds texts from the shared constants and settings, and restores the changeable values for
 * tests.
 */
#include "data/constants/GameConstants.h"

#include "platform/core/Settings.h"

namespace velku {

// Reads the size at the time of the call, so before start-up has set it the result is "0x0/".
std::string GameConstants::assetSizeFolder() {
  return std::to_string(ASSET_WIDTH) + "x" + std::to_string(ASSET_HEIGHT) + "/";
}

std::string GameConstants::GAME_VERSION() {
  return std::to_string(MAJOR_VERSION) + "." + std::to_string(MINOR_VERSION) + "." + std::to_string(REVISION_VERSION) +
         " r" + std::to_string(SUB_REVISION_VERSION);
}

std::string GameConstants::MARKET_LINK() { return platform::Settings::getInstance().get("market_link"); }

// Repeats the header's initial values by hand; a new changeable value needs a line here too, or it
// carries over from one test to the next.
void GameConstants::resetForTests() {
  ASSET_WIDTH = 0;
  ASSET_HEIGHT = 0;
  SCREEN_WIDTH = 800;
  SCREEN_HEIGHT = 480;
  GRID_WIDTH = 100;
  GRID_HEIGHT = 50;
  LANG_CODE = LanguageConstants::KR;
  LOCALFILE_EXIST = false;
  NEW_USER = false;
  SKIP_INTRO_EVENT = false;
  IS_FEVER = false;
  FEVER_COMBO = 0;
  IS_LOTTERY = false;
  PLACING_OBJECT = false;
  DOES_DRINKING_CUSTOMER_EXIST = false;
}

}  // namespace velku
