#pragma once

#include <cstdint>
#include <string>

#include "data/constants/LanguageConstants.h"

namespace velku {

// Values shared by every part of the game. Times are in seconds unless a name says otherwise.
class GameConstants {
 public:
  static constexpr double MAX_ZOOM = 1.5;
  static constexpr double MIN_ZOOM = 0.75;

  static constexpr int WORLD_MAP_SIZE = 40;
  static constexpr int USER_MAP_SIZE = 17;
  static constexpr int USER_MAP_START_X = 15;
  static constexpr int USER_MAP_START_Y = 16;

  // Tint of whatever the current tutorial indication does not point at, and the tint that lifts it.
  static constexpr std::uint32_t TUTORIAL_FADE_COLOR = 0xAAAAAA;
  static constexpr std::uint32_t TUTORIAL_NOT_INDICATED = 0xFFFFFF;

  static constexpr double VIEW_DEPTH_REORDER_TIME = 0.1;
  static constexpr double SEC_PER_STEP = 0.6;
  static constexpr double FEVER_SEC_PER_STEP = 0.3;
  static constexpr int GENERAL_ANIMATION_FPS = 16;
  // Pixels of finger path under which a touch is a tap.
  static constexpr double DRAG_THRESHOLD = 50;

  // Decoration ratio grades: above GOOD is a good bakery, above NORMAL a normal one.
  static constexpr double GOOD_STORE_RATIO = 0.7;
  static constexpr double NORMAL_STORE_RATIO = 0.3;
  static constexpr double GOOD_STORE_FEVER_PROB = 0.1;
  static constexpr double NORMAL_STORE_FEVER_PROB = 0.1;
  static constexpr double BAD_STORE_FEVER_PROB = 0.1;
  static constexpr int MAX_FEVER_STICKER = 30;
  static constexpr int FEVER_COST = 15;

  static constexpr int MAX_LEVEL = 40;
  static constexpr int PROGRESS_GAUGE_TIME = 1;
  static constexpr int CUSTOMER_SPANW_COOLDOWN = 6;

  static constexpr int DRINK_FAIL = 1;
  static constexpr int DRINK_NORMAL = 2;
  static constexpr int DRINK_SUCCESS = 3;

  static constexpr int MAX_CHAIR = 10;
  static constexpr int MAX_TABLE = 10;
  static constexpr int MAX_STAND = 10;
  static constexpr int MAX_OVEN = 10;
  static constexpr int MAX_FREEZER = 10;

  static constexpr int FREE_SHOP_COOLTIME = 7200;
  static constexpr int ADMOBS_COOLTIME = 3600;
  static constexpr int HEART_FEED_COOLTIME = 3600;

  static constexpr double DRINK_PROB = 0.3;
  static constexpr double TAKEOUT_PROB = 0.3;
  static constexpr double TRASH_PROB = 0.1;

  // How due a memory collection must be (0 to 1) before disposing a popup asks for one.
  static constexpr double GC_IMMINENT = 0.1;

  static constexpr int MAJOR_VERSION = 1;
  static constexpr int MINOR_VERSION = 2;
  static constexpr int REVISION_VERSION = 10;
  static constexpr int SUB_REVISION_VERSION = 1;
  // Compared with the version number of the web notice.
  static constexpr int VERSION_NUM = 48;

  // "1.2.10 r1".
  static std::string GAME_VERSION();
  // Short link to the store page (setting "market_link", empty by default).
  static std::string MARKET_LINK();

  // Start values, overwritten once by the system-values and language steps of start-up.
  static inline int ASSET_WIDTH = 0;
  static inline int ASSET_HEIGHT = 0;
  // The folder of the chosen asset size: "1280x720/".
  static std::string assetSizeFolder();
  static inline double SCREEN_WIDTH = 800;
  static inline double SCREEN_HEIGHT = 480;
  static inline double GRID_WIDTH = 100;
  static inline double GRID_HEIGHT = 50;
  static inline std::string LANG_CODE = LanguageConstants::KR;

  // Run-time flags; they live for the process and are never saved.
  static inline bool LOCALFILE_EXIST = false;
  static inline bool NEW_USER = false;
  static inline bool SKIP_INTRO_EVENT = false;
  static inline bool IS_FEVER = false;
  static inline int FEVER_COMBO = 0;
  static inline bool IS_LOTTERY = false;
  static inline bool PLACING_OBJECT = false;
  static inline bool DOES_DRINKING_CUSTOMER_EXIST = false;

  // Puts every start value and flag back, so that each test begins as a fresh process.
  static void resetForTests();
};

}  // namespace velku
