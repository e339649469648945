#pragma once

#include <memory>

#include "data/character/RegularCustomerVO.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/quest/HeldPicture.h"

namespace platform {
class Tween;
}

namespace velku {

// A regular customer of the character room: name, skill, favour level, the call's price in gold
// or hearts, the picture and, while the regular cools down, the time left with its gauge. A tap
// while it cools down tells so; otherwise it calls the regular through the selection.
class CustomerDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "customer_dp_config.json";
  static constexpr const char* COOLING_TEXT = "#UI_TEXT_000007";

  explicit CustomerDP(const RegularCustomerPtr& regular, Callback onSelected = {});

  RegularCustomerPtr regular() const { return std::static_pointer_cast<RegularCustomerVO>(valueObject()); }
  bool isCooldownShown() const;

 protected:
  void onTouchPhaseEnded(platform::TouchEvent& event) override;
  void onDispose() override;

 private:
  void setText(const std::string& id, const std::string& text) const;
  // Counts the regular's cooldown down on the box, which goes when it ends.
  void startCountdown();
  void showCooldown();
  void stopCountdown();

  HeldPicture picture_;
  std::shared_ptr<int> countdownTarget_ = std::make_shared<int>(0);
  std::shared_ptr<platform::Tween> countdown_;
};

}  // namespace velku
