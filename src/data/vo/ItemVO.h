#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/vo/AbstractValueObject.h"

namespace velku {

class ItemVO;
using ItemPtr = std::shared_ptr<ItemVO>;

// One item of the catalogue, or an amount of one. Every currency and stat is an item too; the
// player's holding of an item is the count of its catalogue record. A price, cost, reward or
// gain is a copy of the catalogue record of its code whose count is the amount.
class ItemVO : public AbstractValueObject {
 public:
  explicit ItemVO(nlohmann::json raw);

  // A copy of the catalogue record of code whose count is count; nullptr for an unknown code.
  static ItemPtr makeAmount(const std::string& code, int count);
  // The amounts of a list of {"code", "cnt"}, in list order; unknown codes are skipped.
  static std::vector<ItemPtr> readAmounts(const nlohmann::json& list);

  ItemPtr clone() const { return std::static_pointer_cast<ItemVO>(cloneObject()); }

  std::string code() const override { return code_; }
  virtual std::string name() const { return name_; }
  virtual std::string type() const { return type_; }

  int cnt() const { return cnt_; }
  void setCnt(int count) { cnt_ = count; }
  int levelLimit() const { return levelLimit_; }
  void setLevelLimit(int level) { levelLimit_ = level; }
  // The amount the item costs, or nullptr.
  ItemPtr price() const { return price_; }
  void setPrice(ItemPtr price) { price_ = std::move(price); }
  bool isForSale() const { return isForSale_; }

 protected:
  // A plain item of the same raw record, count 0; the subclass's own fields are not carried.
  std::shared_ptr<AbstractValueObject> cloneObject() const override;

 private:
  std::string code_;
  std::string name_;
  std::string type_;
  int cnt_ = 0;
  int levelLimit_ = 0;
  ItemPtr price_;
  bool isForSale_ = false;
};

}  // namespace velku
