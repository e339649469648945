#pragma once

namespace velku {

// The tabs of the character room.
struct CharShopTabConstants {
  static constexpr const char* COSTUME = "tab1";
  static constexpr const char* REGULAR = "tab2";
  static constexpr const char* EPISODE = "tab3";
  static constexpr const char* COSTUME_SHOP = "tab4";
};

}  // namespace velku
