#pragma once

#include <memory>
#include <string>

#include "data/vo/AbstractValueObject.h"

namespace velku {

class BreadGroupVO;

// One grade row of a recipe (or its premium variant). Ovens and stands work on copies of it,
// whose count is the pieces they hold.
class BreadVO : public AbstractValueObject {
 public:
  BreadVO(nlohmann::json raw, std::weak_ptr<BreadGroupVO> breadGroup);

  std::shared_ptr<BreadVO> clone() const { return std::static_pointer_cast<BreadVO>(cloneObject()); }

  std::string code() const override { return code_; }
  const std::string& name() const { return name_; }
  // The recipe kind on a grade-1 row, "premium" on the premium row, empty otherwise.
  const std::string& type() const { return type_; }
  int grade() const { return grade_; }
  // Seconds an oven bakes one batch.
  int buildTime() const { return buildTime_; }
  // Material ("IT00001") used by one batch.
  int buildCost() const { return buildCost_; }
  // Pieces in one batch.
  int outcome() const { return outcome_; }
  int buildExp() const { return buildExp_; }
  // Seconds a stand needs per piece.
  int sellTime() const { return sellTime_; }
  // Gold per piece.
  int sellPrice() const { return sellPrice_; }
  int sellExp() const { return sellExp_; }
  // Recipe experience at which this level is full.
  int lvUpExp() const { return lvUpExp_; }
  int upgradeCoinCost() const { return upgradeCoinCost_; }
  int upgradeCashCost() const { return upgradeCashCost_; }
  // Chances in percent that a paid upgrade, or one after a video, to this grade succeeds.
  int goldUpgradeProb() const { return goldUpgradeProb_; }
  void setGoldUpgradeProb(int percent) { goldUpgradeProb_ = percent; }
  int snsUpgradeProb() const { return snsUpgradeProb_; }
  void setSnsUpgradeProb(int percent) { snsUpgradeProb_ = percent; }

  int cnt() const { return cnt_; }
  void setCnt(int count) { cnt_ = count; }
  // The recipe of the row; null once that recipe is gone (a row can outlive a copied recipe).
  std::shared_ptr<BreadGroupVO> breadGroup() const { return breadGroup_.lock(); }

 protected:
  // The same row with the same recipe link, count 0.
  std::shared_ptr<AbstractValueObject> cloneObject() const override {
    return std::make_shared<BreadVO>(rawData(), breadGroup_);
  }

 private:
  std::string code_;
  std::string name_;
  std::string type_;
  int grade_;
  int buildTime_;
  int buildCost_;
  int outcome_;
  int buildExp_;
  int sellTime_;
  int sellPrice_;
  int sellExp_;
  int lvUpExp_;
  int upgradeCoinCost_;
  int upgradeCashCost_;
  int goldUpgradeProb_;
  int snsUpgradeProb_;
  int cnt_ = 0;
  std::weak_ptr<BreadGroupVO> breadGroup_;
};

using BreadPtr = std::shared_ptr<BreadVO>;

}  // namespace velku
