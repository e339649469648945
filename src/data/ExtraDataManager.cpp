#include "data/ExtraDataManager.h"

#include "data/vo/ValueConversion.h"

namespace velku {

nlohmann::json ExtraDataManager::getKey(const std::string& key) const {
  auto it = store_.find(key);
  return it == store_.end() ? nlohmann::json() : it->second;
}

void ExtraDataManager::loadFromJson(const nlohmann::json& json) {
  const nlohmann::json& banners = vo::field(json, "notice");
  if (!banners.is_array()) return;
  for (const auto& banner : banners) events_.push_back(std::make_shared<EventDataVO>(banner));
}

}  // namespace velku
