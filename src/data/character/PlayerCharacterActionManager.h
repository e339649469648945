#pragma once

#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "data/character/PlayerCharacterReaction.h"
#include "platform/core/Singleton.h"

namespace velku {

// The player character's reaction sets by type, read from the embedded reaction table.
class PlayerCharacterActionManager : public platform::Singleton<PlayerCharacterActionManager> {
 public:
  static inline const std::string TABLE = "json/VelkuActionData.json";

  // A later set of the same type replaces an earlier one.
  void loadFromJson(const nlohmann::json& table);
  // Null when the table has no set of that type.
  PlayerCharacterReactionSetPtr findReactionByType(const std::string& type) const;

 private:
  friend class platform::Singleton<PlayerCharacterActionManager>;
  PlayerCharacterActionManager() = default;

  std::unordered_map<std::string, PlayerCharacterReactionSetPtr> sets_;
};

}  // namespace velku
