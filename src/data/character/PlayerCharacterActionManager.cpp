/*
 * Keys the reaction sets of the table's "Data" rows by type and looks them up by that key.
 */
#include "data/character/PlayerCharacterActionManager.h"

#include "data/vo/ValueConversion.h"

namespace velku {

void PlayerCharacterActionManager::loadFromJson(const nlohmann::json& table) {
  // Emptied before the check, so a table without a "Data" array leaves no sets instead of the
  // earlier ones.
  sets_.clear();
  const nlohmann::json& rows = vo::field(table, "Data");
  if (!rows.is_array()) return;
  for (const auto& row : rows) {
    auto set = std::make_shared<PlayerCharacterReactionSet>(row);
    sets_[set->type()] = std::move(set);
  }
}

PlayerCharacterReactionSetPtr PlayerCharacterActionManager::findReactionByType(const std::string& type) const {
  const auto it = sets_.find(type);
  return it != sets_.end() ? it->second : nullptr;
}

}  // namespace velku
