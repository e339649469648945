/*
 * Reads a package's banner, its level range from the first two entries of "lv", and its keys as a
 * set; without "lv" both bounds stay 0, which shuts out levels above 0.
 */
#include "data/vo/PackageVO.h"

namespace velku {

PackageVO::PackageVO(nlohmann::json raw)
    : IABItemVO(std::move(raw)), banner_(vo::readText(rawData(), "banner")) {
  const nlohmann::json& levels = vo::field(rawData(), "lv");
  if (levels.is_array() && !levels.empty()) {
    levelUnder_ = vo::toInt(levels[0]);
    if (levels.size() > 1) levelOver_ = vo::toInt(levels[1]);
  }
  const nlohmann::json& keys = vo::field(rawData(), "key");
  if (keys.is_array()) {
    for (const auto& key : keys) {
      if (key.is_string()) keys_.insert(key.get<std::string>());
    }
  }
}

}  // namespace velku
