#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/ExtraDataHashKey.h"
#include "data/vo/EventDataVO.h"
#include "platform/core/Singleton.h"

namespace velku {

// Tunable extras (rewards, switches, friend-quest timing) by key, and the event banners.
// An absent key reads as null: 0 as an integer, false as a flag.
class ExtraDataManager : public platform::Singleton<ExtraDataManager> {
 public:
  void putKey(const std::string& key, nlohmann::json value) { store_[key] = std::move(value); }
  nlohmann::json getKey(const std::string& key) const;
  // The value as a whole number, from a number or a decimal text; 0 when absent or unreadable.
  int intValue(const std::string& key) const;
  // Every member of a JSON object becomes a key; anything else adds nothing.
  void putKeys(const nlohmann::json& members);

  // The banner list itself.
  std::vector<std::shared_ptr<EventDataVO>>& events() { return events_; }
  // Appends one banner per member of json.notice; earlier banners stay.
  void loadFromJson(const nlohmann::json& json);

 private:
  friend class platform::Singleton<ExtraDataManager>;
  ExtraDataManager() = default;

  std::map<std::string, nlohmann::json> store_;
  std::vector<std::shared_ptr<EventDataVO>> events_;
};

}  // namespace velku
