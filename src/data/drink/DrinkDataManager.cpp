/*
 * Loads the drink catalogue and answers lookups by code or by the pair of base and additive.
 * Loading runs from additives to bases to drinks, because each stage links its rows to objects the
 * stage before has registered. The lists and the code maps share the same objects.
 */
#include "data/drink/DrinkDataManager.h"

#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

namespace {

// Yields a shared empty array when the key holds no array, so callers can loop without a check and
// the returned reference stays valid.
const nlohmann::json& rows(const nlohmann::json& table, const std::string& key) {
  static const nlohmann::json none = nlohmann::json::array();
  const nlohmann::json& list = vo::field(table, key);
  return list.is_array() ? list : none;
}

template <class Record>
std::shared_ptr<Record> found(const std::unordered_map<std::string, std::shared_ptr<Record>>& table, const std::string& code) {
  const auto entry = table.find(code);
  return entry == table.end() ? nullptr : entry->second;
}

}  // namespace

void DrinkDataManager::clear() {
  drinkMaterial_.clear();
  drinkBase_.clear();
  drink_.clear();
  materialByCode_.clear();
  baseByCode_.clear();
  drinkByCode_.clear();
}

void DrinkDataManager::loadFromJson(const nlohmann::json& table) {
  clear();
  std::string leftOut;
  for (const auto& row : rows(table, "Material")) {
    auto additive = std::make_shared<DrinkAdditiveVO>(row);
    // The map takes its copy of the pointer before the list moves it away; the bases and drinks
    // below keep the same order.
    materialByCode_[additive->code()] = additive;
    drinkMaterial_.push_back(std::move(additive));
  }
  for (const auto& row : rows(table, "Base")) {
    auto base = std::make_shared<DrinkBaseVO>(row);
    bool complete = true;
    for (const auto& code : rows(row, "material")) {
      // An entry that is not a string counts as an unknown additive.
      auto additive = code.is_string() ? findMaterialByCode(code.get<std::string>()) : nullptr;
      complete = complete && additive != nullptr;
      // May add a null, but then the base is incomplete and is dropped below, so listed bases hold
      // no null additive.
      base->materials.push_back(std::move(additive));
    }
    if (!complete) {
      // Drinks naming this base are left out in turn, unless another listed row has the same code.
      leftOut += " base " + base->code();
      continue;
    }
    baseByCode_[base->code()] = base;
    drinkBase_.push_back(std::move(base));
  }
  for (const auto& row : rows(table, "Drink")) {
    auto drink = std::make_shared<DrinkVO>(row);
    drink->base = findBaseByCode(vo::readText(row, "base"));
    drink->material = findMaterialByCode(vo::readText(row, "material"));
    // Listed drinks therefore have both links set, which findDrinkByMaterials relies on when it
    // dereferences them unchecked.
    if (!drink->base || !drink->material) {
      leftOut += " drink " + drink->code();
      continue;
    }
    drinkByCode_[drink->code()] = drink;
    drink_.push_back(std::move(drink));
  }
  if (!leftOut.empty())
    platform::logWarning(LogTag::DATA_LOAD, "the drink table names what it lacks; left out:" + leftOut);
}

DrinkAdditivePtr DrinkDataManager::findMaterialByCode(const std::string& code) const { return found(materialByCode_, code); }

DrinkBasePtr DrinkDataManager::findBaseByCode(const std::string& code) const { return found(baseByCode_, code); }

DrinkPtr DrinkDataManager::findDrinkByCode(const std::string& code) const { return found(drinkByCode_, code); }

// Scans the list rather than the code map, so file order decides when two drinks share the same
// pair.
DrinkPtr DrinkDataManager::findDrinkByMaterials(const std::string& baseCode, const std::string& additiveCode) const {
  for (const auto& each : drink_)
    if (each->base->code() == baseCode && each->material->code() == additiveCode) return each;
  return nullptr;
}

// Keeps duplicates and returns an empty list when no order names a known drink.
std::vector<DrinkOrderVO> DrinkDataManager::servableOrders(const std::vector<DrinkOrderVO>& orders) const {
  std::vector<DrinkOrderVO> servable;
  for (const auto& order : orders)
    if (findDrinkByCode(order.drinkCode)) servable.push_back(order);
  return servable;
}

}  // namespace velku
