/*
 * Builds the character records from the table and sorts them into lists by type, then saves and
 * restores the regular customers by code. The lists and the index share the same record objects,
 * so restored state shows through all of them.
 */
#include "data/character/CharacterDataManager.h"

#include "data/character/CharacterTypeConstants.h"
#include "data/character/RegularCustomerVO.h"
#include "data/vo/ValueConversion.h"

namespace velku {

void CharacterDataManager::loadFromJson(const nlohmann::json& table) {
  characters_.clear();
  normalCustomers_.clear();
  regularCustomers_.clear();
  byCode_.clear();
  const auto& rows = vo::field(table, "Data");
  if (!rows.is_array()) return;
  for (const auto& row : rows) {
    // A row that yields no regular customer record becomes a plain one.
    CharacterPtr record = RegularCustomerVO::make(row);
    if (!record) record = std::make_shared<CharacterVO>(row);
    const std::string& type = record->type();
    if (type == CharacterTypeConstants::NORMAL || type == CharacterTypeConstants::SLEEPY) {
      // Records of types outside both branches are still found by code and in the full list.
      normalCustomers_.push_back(record);
    } else if (CharacterTypeConstants::isRegular(type)) {
      regularCustomers_.push_back(record);
    }
    // Must precede the move below, which empties the pointer.
    byCode_[record->code()] = record;
    characters_.push_back(std::move(record));
  }
}

CharacterPtr CharacterDataManager::findCharacterByCode(const std::string& code) const {
  const auto it = byCode_.find(code);
  return it != byCode_.end() ? it->second : nullptr;
}

nlohmann::json CharacterDataManager::saveData() const {
  nlohmann::json data = nlohmann::json::object();
  // Regular customers with the same code share one entry, where the later record's data stays.
  for (const auto& record : regularCustomers_) data[record->code()] = record->saveData();
  return data;
}

void CharacterDataManager::setSaveData(const nlohmann::json& data) {
  if (!data.is_object()) return;
  for (const auto& [code, entry] : data.items()) {
    const auto record = findCharacterByCode(code);
    if (record && CharacterTypeConstants::isRegular(record->type())) record->setSaveData(entry);
  }
}

}  // namespace velku
