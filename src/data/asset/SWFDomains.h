/*
 * Gives one shared spelling to the domain names under which libraries are loaded, classes looked
 * up and texture records keyed.
 */
#pragma once

#include <string>

namespace velku {

// Names of the asset domains: groups of libraries and texture records.
class SWFDomains {
 public:
  static inline const std::string USER_INTERFACE = "ui";
  static inline const std::string GAME_OBJECTS = "gameobj";
  static inline const std::string BACKGROUND = "background";
  // TextureDataManager::characterOrigin looks up its sheets under this name, so character rows in
  // the texture table must carry the same text to be found.
  static inline const std::string CHARACTER = "character";
  static inline const std::string EFFECTS = "effect";
  static inline const std::string BREAD_DP = "bread_dp";
  static inline const std::string BREAD_TABLE = "bread_table";
  static inline const std::string SHOP_ITEM_DP = "shopitem_dp";
  static inline const std::string MATERIAL_DP = "material_dp";
  static inline const std::string QUEST_ICON = "quest_icon";
  static inline const std::string QUEST_STANDING = "quest_standing";
  static inline const std::string HOW_TO_IMAGE = "how_to_image";
  static inline const std::string REGULAR_CUSTOMER_DP = "regular_customer_dp";
  static inline const std::string COSTUME_DP = "costume_dp";
  // SoundPlayer asks for its sounds in this domain alone, so nothing plays until a library is
  // loaded under it.
  static inline const std::string SOUND = "sound";
  static inline const std::string NOVEL_CHARACTER = "novel_character";
  static inline const std::string NOVEL_ILLUST = "novel_illust";
  static inline const std::string NOTICE = "notice";
  static inline const std::string INTRO_SPLASH = "intro_splash";
  static inline const std::string ALBUM_DP = "album_dp";
  static inline const std::string EVENT = "event";
};

}  // namespace velku
