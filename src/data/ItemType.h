#pragma once

namespace velku {

// The kind words of catalogue items (their "type").
struct ItemType {
  static constexpr const char* CURRENCY = "currency";
  static constexpr const char* EXTENSION = "extension";
  static constexpr const char* BILLING = "billing";
  static constexpr const char* CASH = "cash";
  static constexpr const char* BREAD_BREAD = "bread";
  static constexpr const char* BREAD_COOKIE = "cookie";
  static constexpr const char* BREAD_PIE = "pie";
  static constexpr const char* BREAD_CAKE = "cake";
  static constexpr const char* MATERIAL = "powder";
};

// The occasions on which a package may be recommended (a package's "key" list).
struct PackageRecommendKeyConst {
  static constexpr const char* EXTEND = "extend";
  static constexpr const char* CHARSHOP = "charshop";
  static constexpr const char* CHARGE = "charge";
  static constexpr const char* CASH_NOT_ENOUGH = "cash_not_enough";
  static constexpr const char* HEART_NOT_ENOUGH = "heart_not_enough";
  static constexpr const char* GOLD_NOT_ENOUGH = "gold_not_enough";
  static constexpr const char* MATERIAL_OVER = "material_over";
  static constexpr const char* LEVEL_UP = "level_up";
};

}  // namespace velku
