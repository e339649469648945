#pragma once

#include <string>

#include "platform/core/Singleton.h"

namespace velku {

// Facade of the offer-wall extension. For now only the exit advert of the Back key is known.
class TnkADManager : public platform::Singleton<TnkADManager> {
 public:
  // Shows the interstitial "EndingAd"; its closing decides whether the application quits.
  void showEndingAd();
  // The player's name for the offer wall; an empty name is ignored.
  void setUserName(const std::string& name);
  const std::string& userName() const { return userName_; }

 private:
  friend class platform::Singleton<TnkADManager>;
  TnkADManager() = default;

  std::string userName_;
};

}  // namespace velku
