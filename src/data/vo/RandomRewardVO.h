#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/vo/AbstractValueObject.h"

namespace velku {

// One prize of a reward table: a catalogue code, its weight within its list and a count range.
class RandomRewardVO : public AbstractValueObject {
 public:
  explicit RandomRewardVO(nlohmann::json raw);

  int prob() const { return prob_; }
  const std::string& rewardCode() const { return rewardCode_; }
  int rewardCntMin() const { return rewardCntMin_; }
  int rewardCntMax() const { return rewardCntMax_; }

 protected:
  std::shared_ptr<AbstractValueObject> cloneObject() const override { return std::make_shared<RandomRewardVO>(rawData()); }

 private:
  int prob_;
  std::string rewardCode_;
  int rewardCntMin_;
  int rewardCntMax_;
};

using RandomRewardPtr = std::shared_ptr<RandomRewardVO>;

// The prize lists of a reward table, one per favour level from 1, read from an array of arrays.
class RandomRewardListVO : public AbstractValueObject {
 public:
  explicit RandomRewardListVO(nlohmann::json raw);

  // The list of that level; levels past the table use its last list. Empty for an empty table.
  const std::vector<RandomRewardPtr>& rewardList(int level) const;
  // One prize of the level's list, each with the chance of its weight over the list's total;
  // nullptr when the list is empty or weighs nothing.
  RandomRewardPtr randomReward(int level) const;
  // The same choice for a draw in [0, 1).
  static RandomRewardPtr pick(const std::vector<RandomRewardPtr>& list, double draw);

 protected:
  std::shared_ptr<AbstractValueObject> cloneObject() const override {
    return std::make_shared<RandomRewardListVO>(rawData());
  }

 private:
  std::vector<std::vector<RandomRewardPtr>> lists_;
};

}  // namespace velku
