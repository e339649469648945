#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/vo/BreadVO.h"
#include "data/vo/ItemVO.h"

namespace velku {

class BreadGroupVO;
using BreadGroupPtr = std::shared_ptr<BreadGroupVO>;

// A recipe: the grade rows of one recipe code, one per recipe level 1 to 5, and an optional
// premium variant. Built from a grouped record {"breads": [rows by grade], "premiumBread": row}.
class BreadGroupVO : public ItemVO {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr int MAX_RECIPE_LEVEL = 5;

  // The recipe with its rows, each linked back to it.
  static BreadGroupPtr create(nlohmann::json grouped);
  BreadGroupVO(Token, nlohmann::json grouped);

  // A fresh recipe of the same rows (level 1, exp 0, count 0) with the same chain links; it is
  // open and visible exactly when it has no previous recipe. This recipe is not changed.
  BreadGroupPtr clone() const { return std::static_pointer_cast<BreadGroupVO>(cloneObject()); }

  std::string code() const override;
  std::string type() const override;
  // The name of the current row.
  std::string name() const override;

  const std::vector<BreadPtr>& breads() const { return breads_; }
  BreadPtr premiumBread() const { return premiumBread_; }
  // The row of the current level, and the one after it (nullptr at the top level).
  BreadPtr currentBread() const;
  BreadPtr nextBread() const;

  // Reads stay within 1 to 5 whatever was stored.
  int level() const;
  void setLevel(int level) { level_ = level; }
  int exp() const { return exp_; }
  void setExp(int exp) { exp_ = exp; }
  int maxExp() const;
  // exp / maxExp; 0 at the top level.
  double expRatio() const;

  // The amount that buys the recipe (cash, else hearts), or nullptr when it needs no purchase.
  ItemPtr unlockCost() const { return unlockCost_; }
  const std::string& unlockBreadCode() const { return unlockBreadCode_; }
  // The recipe this one opens and the one that opens it; links between catalogue records.
  BreadGroupVO* unlockBread() const { return unlockBread_; }
  void setUnlockBread(BreadGroupVO* recipe) { unlockBread_ = recipe; }
  BreadGroupVO* prevBread() const { return prevBread_; }
  void setPrevBread(BreadGroupVO* recipe) { prevBread_ = recipe; }
  int decoPtsLimit() const { return decoPtsLimit_; }
  int friendCntLimit() const { return friendCntLimit_; }

  bool isOpen() const { return isOpen_; }
  void setIsOpen(bool open) { isOpen_ = open; }
  bool isVisible() const { return isVisible_; }
  void setIsVisible(bool visible) { isVisible_ = visible; }
  // Open and visible exactly when no recipe comes before this one.
  void checkIsOpen();

  // The entry of the "bread" save slot: {"code", "exp", "level", "isOpen", "isVisible"}.
  nlohmann::json saveData() const;
  // Restores exp, level and the open flag; the saved visibility is not read (open implies visible).
  void setSaveData(const nlohmann::json& record);

 protected:
  std::shared_ptr<AbstractValueObject> cloneObject() const override;

 private:
  const nlohmann::json& firstRow() const;

  std::vector<BreadPtr> breads_;
  BreadPtr premiumBread_;
  int level_ = 1;
  int exp_ = 0;
  int decoPtsLimit_;
  int friendCntLimit_;
  ItemPtr unlockCost_;
  std::string unlockBreadCode_;
  BreadGroupVO* unlockBread_ = nullptr;
  BreadGroupVO* prevBread_ = nullptr;
  bool isOpen_ = false;
  bool isVisible_ = false;
};

}  // namespace velku
