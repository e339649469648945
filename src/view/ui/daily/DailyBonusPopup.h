#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/asset/TextureHold.h"
#include "data/vo/ItemVO.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/IndicationExemptPopup.h"
#include "view/ui/popup/GenericDialogs.h"

namespace platform {
class DisplayObject;
}

namespace velku {

// One day of the calendar: its number, its reward's count and picture, and the stamp that a
// claim presses on it.
class DailyBonusDP : public AbstractUIComp {
 public:
  static constexpr const char* LAYOUT = "dailygift_daygiftDP_config.json";
  static constexpr double STAMP_TIME = 1.5;
  static constexpr float STAMP_START_SCALE = 2;

  DailyBonusDP(int day, ItemPtr reward);

  int day() const { return day_; }
  // The stamp shows at once.
  void alreadyReceived();
  bool received() const;
  // true presses the stamp (scale 2 to 1) and then names the reward in its popup.
  void setReceived(bool received);

 protected:
  void onDispose() override;

 private:
  int day_;
  ItemPtr reward_;
  std::optional<TextureHold> picture_;
};

// The attendance calendar: 30 days, six to a row, the claimed days stamped and the day just
// claimed stamped as it opens.
class DailyBonusPopup : public AbstractPopup, public IndicationExemptPopup {
 public:
  static constexpr const char* LAYOUT = "dailygift_config.json";
  static constexpr int DAYS_PER_ROW = 6;
  static constexpr const char* EXPLANATION = "30일 연속 출석 시 특별한 보상을 받을 수 있습니다.";

  explicit DailyBonusPopup(int day);

  int day() const { return day_; }
  const std::vector<std::shared_ptr<DailyBonusDP>>& cells() const { return cells_; }

 protected:
  void onDispose() override;

 private:
  void stampDays();

  int day_;
  std::vector<std::shared_ptr<DailyBonusDP>> cells_;
  std::optional<TextureHold> picture_;
};

// Names a reward: "{1} {2}" with its name and count, and its picture. Any tap closes it.
class DailyRewardPopup : public TapToClosePopup, public IndicationExemptPopup {
 public:
  static constexpr const char* LAYOUT = "daily_reward_popup.json";

  explicit DailyRewardPopup(const ItemPtr& reward);

 protected:
  void onDispose() override;

 private:
  std::optional<TextureHold> picture_;
};

}  // namespace velku
