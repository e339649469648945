#pragma once

#include <functional>
#include <string>

#include "platform/core/Singleton.h"

namespace velku {

// A second offer-wall and analytics network that this game does not reach: every operation
// returns at once and no callback is ever called.
class IgawManager : public platform::Singleton<IgawManager> {
 public:
  void startApplication() {}
  void startSession() {}
  void endSession() {}
  void setUserId(const std::string&) {}
  void openOfferWall(const std::function<void()>& /*onClose*/ = nullptr) {}
  void showEndingAd() {}
  void loadEndingAd() {}
  void showInterstitialAd(const std::function<void()>& /*callback*/) {}
  void showPopupAd() {}
  void showAllPopupAd() {}
  void initAD() {}
  void retentionAddBrix(const std::string&) {}
  void firstTimeExperience(const std::string&) {}
  void buyAddBrix(const std::string&) {}
  void opsLiveOff() {}
  void opsLiveOn() {}

 private:
  friend class platform::Singleton<IgawManager>;
  IgawManager() = default;
};

}  // namespace velku
