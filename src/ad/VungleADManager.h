#pragma once

#include <functional>
#include <string>

#include "platform/core/Singleton.h"

namespace velku {

// A rewarded-video network that this game does not reach: nothing plays, so no callback is ever
// called and no video reward is granted.
class VungleADManager : public platform::Singleton<VungleADManager> {
 public:
  void startApplication() {}
  void create() {}
  void displayAd() {}
  void displayIncentivizedAd(const std::function<void()>& /*onSuccess*/ = nullptr,
                             const std::function<void()>& /*onFail*/ = nullptr) {}
  void setUserId(const std::string& uid) { uid_ = uid; }

 private:
  friend class platform::Singleton<VungleADManager>;
  VungleADManager() = default;

  std::string uid_;
};

}  // namespace velku
