/*
 * Converts between a bread and the fields that oven and stand records keep of it. Only code, type
 * and count are stored; everything else comes from the recipe found again by its code when
 * reading.
 */
#include "view/gameobj/machine/MachineRecords.h"

#include "data/ItemDataManager.h"
#include "data/vo/BreadGroupVO.h"
#include "data/vo/ValueConversion.h"

namespace velku {

void MachineRecords::writeBread(nlohmann::json& record, const BreadVO& bread) {
  record["bread"] = bread.code();
  record["btype"] = bread.type();
  record["cnt"] = bread.cnt();
}

BreadPtr MachineRecords::readBread(const nlohmann::json& record) {
  const auto code = record.find("bread");
  if (code == record.end() || !code->is_string()) return nullptr;
  const auto recipe = std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode(*code));
  if (!recipe) return nullptr;
  const auto btype = record.find("btype");
  const bool premium = btype != record.end() && btype->is_string() && *btype == "premium";
  // A premium record whose recipe has no premium row falls back to the current row.
  const BreadPtr row = premium && recipe->premiumBread() ? recipe->premiumBread() : recipe->currentBread();
  if (!row) return nullptr;
  // The count is set on a copy, so the recipe's own row keeps its values.
  BreadPtr bread = row->clone();
  bread->setCnt(vo::readCount(record, "cnt"));
  return bread;
}

}  // namespace velku
