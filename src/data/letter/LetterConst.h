#pragma once

#include <cstdint>

namespace velku {

// What a letter carries; 8, 9, 10 and 12 are not used.
struct LetterAttachmentType {
  static constexpr std::int32_t NONE = 0;
  static constexpr std::int32_t GOLD = 1;
  static constexpr std::int32_t HEART = 2;
  static constexpr std::int32_t EVENT_CASH = 3;
  static constexpr std::int32_t CASH = 4;
  static constexpr std::int32_t DECO_ITEM = 5;
  static constexpr std::int32_t CLOTH = 6;
  static constexpr std::int32_t COUPON = 7;
  static constexpr std::int32_t MATERIAL = 11;
  static constexpr std::int32_t UPGRADE_SUCCESS = 13;
  static constexpr std::int32_t UPGRADE_FAILURE = 14;
};

// Where a delivered letter's attachment comes from; it does not change the delivery.
struct LetterAttachmentOrigin {
  static constexpr const char* PURCHASE = "1";
  static constexpr const char* PRESENT = "2";
  static constexpr const char* LOTTERY = "9";
  static constexpr const char* EVENT = "10";
  static constexpr const char* QUEST = "11";
};

struct LetterConst {
  // The sender id of the letters the game itself sends.
  static constexpr const char* MANAGER_UID = "0";
  static constexpr const char* MANAGER_NAME_KEY = "#LETTER_MSG_000004";
};

}  // namespace velku
