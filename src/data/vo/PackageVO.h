#pragma once

#include <set>
#include <string>

#include "data/vo/IABItemVO.h"

namespace velku {

// A store package, bought at most once. Its copy is a plain store product, without banner,
// level range or keys.
class PackageVO : public IABItemVO {
 public:
  explicit PackageVO(nlohmann::json raw);

  const std::string& banner() const { return banner_; }
  int levelUnder() const { return levelUnder_; }
  int levelOver() const { return levelOver_; }
  // Offered at this player level: both bounds included.
  bool isCondOK(int level) const { return levelUnder_ <= level && level <= levelOver_; }
  // Whether the package may be recommended on this occasion.
  bool isKeyExist(const std::string& key) const { return keys_.count(key) != 0; }

 private:
  std::string banner_;
  int levelUnder_ = 0;
  int levelOver_ = 0;
  std::set<std::string> keys_;
};

using PackagePtr = std::shared_ptr<PackageVO>;

}  // namespace velku
