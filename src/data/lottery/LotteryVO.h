#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/vo/ItemVO.h"

namespace velku {

// One prize of a lottery: an amount of a catalogue item, its drawing weight and its rarity.
class LotteryRewardVO {
 public:
  LotteryRewardVO(ItemPtr item, int prob, std::string rarity)
      : item_(std::move(item)), prob_(prob), rarity_(std::move(rarity)) {}

  const ItemPtr& item() const { return item_; }
  int prob() const { return prob_; }
  const std::string& rarity() const { return rarity_; }

 private:
  ItemPtr item_;
  int prob_;
  std::string rarity_;
};

using LotteryRewardPtr = std::shared_ptr<LotteryRewardVO>;

// One lottery of "LotteryData.json": the price of one pick, how many picks are bought together
// and the prizes in drawing order. Prizes and costs whose code the catalogue lacks are left out;
// a negative weight counts as 0.
class LotteryVO {
 public:
  explicit LotteryVO(nlohmann::json raw);

  const nlohmann::json& rawData() const { return raw_; }
  const std::string& code() const { return code_; }
  // The price of one pick; null when the catalogue lacks its code.
  const ItemPtr& cost() const { return cost_; }
  int pickCnt() const { return pickCnt_; }
  int serverType() const { return serverType_; }
  const std::vector<LotteryRewardPtr>& rewards() const { return rewards_; }
  // The price of all the picks bought together.
  int totalCostCnt() const;

  // The weighted draw: r = floor(u * total weight) with u from `uniform` in [0, 1); walking the
  // prizes in order, the first after whose weight r is at 0 or below. Null without prizes.
  LotteryRewardPtr pickLottery(double uniform) const;
  // The same with the game's random source.
  LotteryRewardPtr pickLottery() const;

 private:
  nlohmann::json raw_;
  std::string code_;
  ItemPtr cost_;
  int pickCnt_ = 0;
  int serverType_ = 0;
  std::vector<LotteryRewardPtr> rewards_;
};

using LotteryPtr = std::shared_ptr<LotteryVO>;

}  // namespace velku
