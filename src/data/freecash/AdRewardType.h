#pragma once

namespace velku {

// What an advertising reward pays.
struct AdRewardType {
  static constexpr int ALL = 0;   // nothing, and no reminder follows
  static constexpr int COIN = 1;  // gold
  static constexpr int CASH = 2;  // cash
};

}  // namespace velku
