#include "data/character/CharacterDataManager.h"

#include "data/character/CharacterTypeConstants.h"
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
    auto record = std::make_shared<CharacterVO>(row);
    const std::string& type = record->type();
    if (type == CharacterTypeConstants::NORMAL || type == CharacterTypeConstants::SLEEPY) {
      normalCustomers_.push_back(record);
    } else if (CharacterTypeConstants::isRegular(type)) {
      regularCustomers_.push_back(record);
    }
    byCode_[record->code()] = record;
    characters_.push_back(std::move(record));
  }
}

CharacterPtr CharacterDataManager::findCharacterByCode(const std::string& code) const {
  const auto it = byCode_.find(code);
  return it != byCode_.end() ? it->second : nullptr;
}

}  // namespace velku
