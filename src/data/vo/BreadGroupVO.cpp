/*
 * Builds a recipe from its grouped record and keeps the player's progress in it. The level picks
 * the current row, and with it the name and the experience needed, while code and type come from
 * the first row. Building takes two steps, because each row needs a link to a recipe that a
 * shared_ptr already owns. Saved records carry progress and flags only, not the rows.
 */
#include "data/vo/BreadGroupVO.h"

#include <algorithm>

#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {
namespace {

const nlohmann::json& gradeRows(const nlohmann::json& grouped) { return vo::field(grouped, "breads"); }

// Zero means no price in that currency, and cash wins over hearts: buycash 5 with heartcash 3
// costs 5 of MN00002.
ItemPtr readUnlockCost(const nlohmann::json& firstRow) {
  if (int cash = vo::readInt(firstRow, "buycash"); cash != 0) return ItemVO::makeAmount("MN00002", cash);
  if (int hearts = vo::readInt(firstRow, "heartcash"); hearts != 0) return ItemVO::makeAmount("MN00003", hearts);
  return nullptr;
}

}  // namespace

BreadGroupPtr BreadGroupVO::create(nlohmann::json grouped) {
  auto recipe = std::make_shared<BreadGroupVO>(Token(), std::move(grouped));
  const nlohmann::json& rows = gradeRows(recipe->rawData());
  if (rows.is_array()) {
    // Rows hold the recipe weakly, so the two do not keep each other alive.
    for (const auto& row : rows) recipe->breads_.push_back(std::make_shared<BreadVO>(row, recipe));
  }
  const nlohmann::json& premium = vo::field(recipe->rawData(), "premiumBread");
  if (premium.is_object()) recipe->premiumBread_ = std::make_shared<BreadVO>(premium, recipe);
  return recipe;
}

// breads_ is still empty here, so these values come from the raw first row, which the base has
// already stored.
BreadGroupVO::BreadGroupVO(Token, nlohmann::json grouped)
    : ItemVO(std::move(grouped)),
      decoPtsLimit_(vo::readInt(firstRow(), "decoPts")),
      friendCntLimit_(vo::readInt(firstRow(), "friendCnt")),
      unlockCost_(readUnlockCost(firstRow())),
      unlockBreadCode_(vo::readText(firstRow(), "nextBread")) {
  setLevelLimit(vo::readInt(firstRow(), "blv"));
}

const nlohmann::json& BreadGroupVO::firstRow() const {
  const nlohmann::json& rows = gradeRows(rawData());
  // Static, because the function returns a reference that must outlive the call.
  static const nlohmann::json none;
  return rows.is_array() && !rows.empty() ? rows.front() : none;
}

std::string BreadGroupVO::code() const { return breads_.empty() ? std::string() : breads_.front()->code(); }

std::string BreadGroupVO::type() const { return breads_.empty() ? std::string() : breads_.front()->type(); }

std::string BreadGroupVO::name() const {
  BreadPtr current = currentBread();
  return current ? current->name() : std::string();
}

int BreadGroupVO::level() const { return std::clamp(level_, 1, MAX_RECIPE_LEVEL); }

BreadPtr BreadGroupVO::currentBread() const {
  // level() is at least 1, so the index cannot wrap below zero.
  std::size_t index = static_cast<std::size_t>(level() - 1);
  return index < breads_.size() ? breads_[index] : nullptr;
}

BreadPtr BreadGroupVO::nextBread() const {
  // Levels count from 1 and rows from 0, so the level itself is the next row's index: level 2
  // gives the third row.
  std::size_t index = static_cast<std::size_t>(level());
  return index < breads_.size() ? breads_[index] : nullptr;
}

int BreadGroupVO::maxExp() const {
  BreadPtr current = currentBread();
  return current ? current->lvUpExp() : 0;
}

double BreadGroupVO::expRatio() const {
  int full = maxExp();
  // full is also 0 when the level has no row, so this guards the division.
  if (level() == MAX_RECIPE_LEVEL || full == 0) return 0;
  return static_cast<double>(exp_) / full;
}

void BreadGroupVO::checkIsOpen() {
  isOpen_ = prevBread_ == nullptr;
  isVisible_ = isOpen_;
}

nlohmann::json BreadGroupVO::saveData() const {
  return {{"code", code()}, {"exp", exp_}, {"level", level()}, {"isOpen", isOpen_ ? 1 : 0},
          {"isVisible", isVisible_ ? 1 : 0}};
}

void BreadGroupVO::setSaveData(const nlohmann::json& record) {
  if (!record.is_object()) {
    platform::logWarning(LogTag::DATA_LOAD, "the saved record of recipe " + code() + " is not an object; kept as built");
    return;
  }
  exp_ = vo::readInt(record, "exp");
  // Stored as read; level() clamps it, so a saved 9 counts as 5 and is saved again as 5.
  level_ = vo::readInt(record, "level");
  isOpen_ = vo::readFlag(record, "isOpen");
  isVisible_ = isVisible_ || isOpen_;
}

std::shared_ptr<AbstractValueObject> BreadGroupVO::cloneObject() const {
  // Rows are built anew, since the existing ones link back to this recipe and not to the copy.
  BreadGroupPtr copy = create(rawData());
  copy->prevBread_ = prevBread_;
  copy->unlockBread_ = unlockBread_;
  // Must follow the copying of prevBread_, from which both flags are derived.
  copy->checkIsOpen();
  return copy;
}

}  // namespace velku
