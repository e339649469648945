#pragma once

#include "platform/core/Singleton.h"

namespace velku {

// Facade of the offer-wall extension. For now only the exit advert of the Back key is known.
class TnkADManager : public platform::Singleton<TnkADManager> {
 public:
  // Shows the interstitial "EndingAd"; its closing decides whether the application quits.
  void showEndingAd();

 private:
  friend class platform::Singleton<TnkADManager>;
  TnkADManager() = default;
};

}  // namespace velku
