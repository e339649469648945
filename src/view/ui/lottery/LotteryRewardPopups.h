#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/asset/TextureHold.h"
#include "data/lottery/LotteryVO.h"
#include "view/ui/levelup/LvUpRewardDP.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

// The prize of a pick: its picture and "you got it"; any touch closes it.
class LotteryRewardPopup : public TapToClosePopup {
 public:
  static constexpr const char* LAYOUT = "popup_lottery_reward_config.json";
  static constexpr const char* CURRENCY_TEXT = "#UI_TEXT_000094";
  static constexpr const char* ITEM_TEXT = "#UI_TEXT_000095";
  static constexpr const char* SHOW_SOUND = "effect_sound_4.mp3";

  explicit LotteryRewardPopup(const ItemPtr& item);

 protected:
  void onDispose() override;

 private:
  std::optional<TextureHold> picture_;
};

// A prize panel of the list for the common prizes.
class GreenLotteryRewardDP : public LvUpRewardDP {
 public:
  static const Look LOOK;
  explicit GreenLotteryRewardDP(const ItemPtr& item) : LvUpRewardDP(item, LOOK) {}
};

// A prize panel of the list for the rare prizes.
class PurpleLotteryRewardDP : public LvUpRewardDP {
 public:
  static const Look LOOK;
  explicit PurpleLotteryRewardDP(const ItemPtr& item) : LvUpRewardDP(item, LOOK) {}
};

// The prizes of a lottery in a row of panels by rarity; "cancle" closes it.
class LotteryRewardListPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "popup_lottery_list_config.json";
  explicit LotteryRewardListPopup(const std::vector<LotteryRewardPtr>& rewards);

  // The panel a prize of that rarity gets.
  static std::shared_ptr<LvUpRewardDP> panelFor(const LotteryRewardVO& reward);
};

}  // namespace velku
