#pragma once

namespace velku {

// The rarity words of lottery rewards.
struct RarityConstants {
  static constexpr const char* NORMAL = "normal";
  static constexpr const char* UNCOMMON = "uncommon";
  static constexpr const char* RARE = "rare";
};

}  // namespace velku
