/*
 * Derives the player's figures from other managers instead of storing them. Experience, material
 * and stickers are looked up in the item stock, and the level and its ratio follow from the
 * experience. Furniture limits add up three stored parts, of which the extension part is only as
 * fresh as the last updateExtensionFurnitureLimit().
 */
#include "data/vo/UserVO.h"

#include <algorithm>

#include "data/BakeryMapHooks.h"
#include "data/ItemDataManager.h"
#include "data/LevelTableManager.h"
#include "data/UserDataManager.h"
#include "data/constants/GameConstants.h"

namespace velku {
namespace {

// A code without a catalogue record counts as 0.
int stockOf(const char* code) {
  ItemPtr item = ItemDataManager::getInstance().findItemByCode(code);
  return item ? item->cnt() : 0;
}

}  // namespace

bool UserVO::getFlag(const std::string& key) const {
  auto it = flags_.find(key);
  return it != flags_.end() && it->second;
}

void UserVO::updateExtensionFurnitureLimit() {
  // Starting from zero lets this run again after each change of the extensions without adding them
  // twice.
  extensionTableLimit_ = extensionChairLimit_ = extensionOvenLimit_ = extensionFreezerLimit_ = extensionStandLimit_ = 0;
  for (const auto& extension : ItemDataManager::getInstance().extensions()) {
    if (extension->cnt() <= 0) continue;
    extensionChairLimit_ += extension->chairLimit();
    extensionTableLimit_ += extension->tableLimit();
    extensionFreezerLimit_ += extension->freezerLimit();
    extensionOvenLimit_ += extension->ovenLimit();
    extensionStandLimit_ += extension->standLimit();
  }
}

void UserVO::setMaxDecoPts(int points) {
  // An equal or lower score returns early, which also avoids a needless save.
  if (points <= maxDecoPts_) return;
  maxDecoPts_ = points;
  UserDataManager::getInstance().saveUserData();
}

int UserVO::getLimitSum(const std::string& type) const {
  struct Limits {
    int base, purchased, extension, cap;
  };
  Limits limits{};
  if (type == "chair") {
    limits = {chairLimit_, purchasedChairLimit_, extensionChairLimit_, GameConstants::MAX_CHAIR};
  } else if (type == "table") {
    limits = {tableLimit_, purchasedTableLimit_, extensionTableLimit_, GameConstants::MAX_TABLE};
  } else if (type == "stand") {
    limits = {standLimit_, purchasedStandLimit_, extensionStandLimit_, GameConstants::MAX_STAND};
  } else if (type == "freezer") {
    limits = {freezerLimit_, purchasedFreezerLimit_, extensionFreezerLimit_, GameConstants::MAX_FREEZER};
  } else if (type == "oven") {
    limits = {ovenLimit_, purchasedOvenLimit_, extensionOvenLimit_, GameConstants::MAX_OVEN};
  } else {
    return -1;
  }
  // The cap applies to the whole sum: with a cap of 10, a base of 1, 6 purchased and 5 from
  // extensions make 12 and give 10.
  return std::min(limits.base + limits.purchased + limits.extension, limits.cap);
}

int UserVO::level() const { return LevelTableManager::getInstance().calcLevel(exp()); }

int UserVO::exp() const { return stockOf("IT00002"); }

int UserVO::material() const { return stockOf("IT00001"); }

int UserVO::sticker() const { return stockOf("IT00003"); }

double UserVO::leftExpRatio() const { return LevelTableManager::getInstance().currentExpRatio(exp()); }

// Gives 0 while no map supplies a sum. The cap comes from the owner of the map on show, who may be
// another user than this record; without an owner this record's own cap is used.
int UserVO::decoPts() const {
  const BakeryMapHooks& map = BakeryMapHooks::getInstance();
  if (!map.decoPtsSum) return 0;
  const UserVO* owner = map.owner ? map.owner() : nullptr;
  int cap = LevelTableManager::getInstance().maxDecoPts(owner ? *owner : *this);
  return std::min(map.decoPtsSum(), cap);
}

}  // namespace velku
