/*
 * Stores extras by key and collects event banners; reads of unknown keys fall back to null instead
 * of failing.
 */
#include "data/ExtraDataManager.h"

#include "data/vo/ValueConversion.h"

namespace velku {

nlohmann::json ExtraDataManager::getKey(const std::string& key) const {
  // Uses find because operator[] would insert the missing key.
  auto it = store_.find(key);
  return it == store_.end() ? nlohmann::json() : it->second;
}

int ExtraDataManager::intValue(const std::string& key) const { return vo::toInt(getKey(key)); }

void ExtraDataManager::putKeys(const nlohmann::json& members) {
  if (!members.is_object()) return;
  // A key already stored is overwritten.
  for (const auto& [key, value] : members.items()) putKey(key, value);
}

void ExtraDataManager::loadFromJson(const nlohmann::json& json) {
  const nlohmann::json& banners = vo::field(json, "notice");
  if (!banners.is_array()) return;
  // Nothing is compared, so loading the same list twice doubles its banners.
  for (const auto& banner : banners) events_.push_back(std::make_shared<EventDataVO>(banner));
}

}  // namespace velku
