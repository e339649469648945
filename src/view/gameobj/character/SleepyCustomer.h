#pragma once

#include <memory>

#include "view/gameobj/character/Customer.h"

namespace velku {

class BreadVO;

// A visitor of the ordinary pool that dozes off after its meal: it shops, eats, leaves an empty
// plate and sleeps 30 s at the table. A tap while it dozes wakes it for a reward, and it leaves at
// once. It never asks for a drink, offers no take-out and drops no sticker; it may drop trash.
class SleepyCustomer : public Customer {
 public:
  static constexpr int DOZE_SECONDS = 30;
  static inline const std::string WAKE_UP_CAPTION = "#GAUGE_MSG_000012";
  static inline const std::string WAKE_UP_DESC = "WAKE_UP";

  explicit SleepyCustomer(std::shared_ptr<CharacterVO> vo);

  void spawn() override;
  bool isSleeping() const { return isSleeping_; }
  // The gold of a wake-up: the extras' "wakeUpReward", 0 when absent.
  static int wakeUpReward();

 protected:
  void handleDefaultCases(const GameAction& action) override;
  void onTouch(platform::TouchEvent& event) override;

 private:
  void findSeatAndEat();
  void startSleep() { isSleeping_ = true; }
  void onWakeUpComplete();
  // Frees the reserved table; it plays no eating sound, so it stops none.
  void leaveSleepyTable();

  bool isSleeping_ = false;
  std::shared_ptr<BreadVO> bread_;
};

}  // namespace velku
