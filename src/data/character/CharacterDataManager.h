#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/character/CharacterVO.h"
#include "platform/core/Singleton.h"

namespace velku {

using CharacterPtr = std::shared_ptr<CharacterVO>;

// The character table: every record in file order, the pool of the periodic spawner ("normal"
// and "sleep"), the regular customers, and the records by code (a later row wins).
class CharacterDataManager : public platform::Singleton<CharacterDataManager> {
 public:
  static inline const std::string TABLE = "CharacterData.json";

  void loadFromJson(const nlohmann::json& table);
  // Null when the code is not in the table.
  CharacterPtr findCharacterByCode(const std::string& code) const;

  const std::vector<CharacterPtr>& characters() const { return characters_; }
  const std::vector<CharacterPtr>& normalCustomers() const { return normalCustomers_; }
  const std::vector<CharacterPtr>& regularCustomers() const { return regularCustomers_; }

  // One entry per regular customer, keyed by its code: what the "regular_customer" slot keeps.
  nlohmann::json saveData() const;
  // Hands each entry to the regular customer of that code; other keys are skipped.
  void setSaveData(const nlohmann::json& data);

 private:
  friend class platform::Singleton<CharacterDataManager>;
  CharacterDataManager() = default;

  std::vector<CharacterPtr> characters_;
  std::vector<CharacterPtr> normalCustomers_;
  std::vector<CharacterPtr> regularCustomers_;
  std::unordered_map<std::string, CharacterPtr> byCode_;
};

}  // namespace velku
