#pragma once

#include <functional>
#include <memory>

#include "ad/IBanner.h"
#include "platform/core/Singleton.h"

namespace velku {

class TextureValueObject;

// The facade of the advertising platform: one banner at the bottom centre of the screen, created
// once when start-up ends for a player past the tutorial, hidden and shown again by screens.
class ADMobManager : public platform::Singleton<ADMobManager>, public IBanner {
 public:
  static constexpr const char* PLACEHOLDER = "ad_banner.png";

  // Initialises the platform with the store application id; skipped while it is not set.
  void startApplication();
  // Creates, loads and shows the banner unless one exists; skipped while the ad unit is not set.
  void showAdBottomCenter();
  // Both act only on an existing banner.
  void showAdBanner() override;
  void hideAdBanner() override;
  // Forgets the banner, so that showAdBottomCenter() would create a new one.
  void destroyAd();
  // Interstitials are not shown in this game: the callback never runs.
  void showInterstitialAd(const std::function<void()>& /*callback*/ = nullptr) {}
  void preloadInterstitialAd() {}
  void showAdTopCenter() {}

  // Toasts and questions sit above the banner while this holds.
  bool isAd() const { return true; }
  bool hasBanner() const { return hasBanner_; }

 private:
  friend class platform::Singleton<ADMobManager>;
  ADMobManager() = default;
  void releasePlaceholder();
  // A bought booster card took the banner away for good.
  static bool isAdFree();

  bool hasBanner_ = false;
  std::shared_ptr<TextureValueObject> placeholder_;
};

}  // namespace velku
