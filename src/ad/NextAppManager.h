#pragma once

#include <algorithm>
#include <string>

#include "platform/core/Singleton.h"
#include "util/CallbackSlot.h"

namespace velku {

// A third offer wall that this game does not reach: the wall never opens, its callbacks never
// run and the points stay 0.
class NextAppManager : public platform::Singleton<NextAppManager> {
 public:
  void startApplication() {
    setPoints(0);
    setPrevPoints(0);
  }
  void showOfferWall() {}
  void spendCurrency(const std::string& /*item*/ = "") {}

  int points() const { return points_; }
  void setPoints(int value) { points_ = std::max(value, 0); }
  int prevPoints() const { return prevPoints_; }
  void setPrevPoints(int value) { prevPoints_ = std::max(value, 0); }
  bool hasCurrency(int amount = 0) const { return points_ >= amount; }

  CallbackSlot onSpendCompleted;
  CallbackSlot onCloseCompleted;

 private:
  friend class platform::Singleton<NextAppManager>;
  NextAppManager() = default;

  int points_ = 0;
  int prevPoints_ = 0;
};

}  // namespace velku
