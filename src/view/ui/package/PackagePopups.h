#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/asset/TextureHold.h"
#include "data/vo/PackageVO.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/AbstractPopup.h"

namespace platform {
class TouchEvent;
}

namespace velku {

// Package purchases: the gain list is each reward of the package, then one unit of the package
// itself, which marks it as bought.
struct PackagePurchase {
  static std::vector<ItemPtr> gainsOf(const PackageVO& package);
  static bool isBought(const PackageVO& package);
  // Removes every popup of the popup layer and starts the store purchase.
  static void start(const PackagePtr& package);
  // The packages for sale whose level range holds the level, in catalogue order.
  static std::vector<PackagePtr> listedAt(int level);
};

// One banner row; a tap (a touch on the banner that moved less than 50 px in all) buys the
// package, or says that it was bought already.
class PackageBannerDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "package_list_dp.json";
  static constexpr float TAP_DISTANCE = 50;

  explicit PackageBannerDP(const PackagePtr& package);
  void update(const std::any& param = {}) override;

 protected:
  void onDispose() override;

 private:
  void onHolderTouch(platform::TouchEvent& event);
  void onTap();

  PackagePtr package_;
  std::optional<TextureHold> banner_;
  bool touchStarted_ = false;
  int movedSum_ = 0;
  float lastX_ = 0, lastY_ = 0;
};

// The package list: one row per package on offer at the player's level.
class PackageBannerPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "package_list_popup.json";

  PackageBannerPopup();

 protected:
  void onClick(UICompEvent& event) override;
};

// A single package offer with a buy button; whoever opens it checks that it is not bought.
class SinglePackagePopup : public AbstractPopup {
 public:
  SinglePackagePopup(const std::string& layout, std::string packageCode);

 protected:
  void onClick(UICompEvent& event) override;

 private:
  std::string packageCode_;
};

class PlumiPackagePopup : public SinglePackagePopup {
 public:
  PlumiPackagePopup() : SinglePackagePopup("plumi_package_popup.json", "Package_8") {}
};

class BexiPackagePopup : public SinglePackagePopup {
 public:
  BexiPackagePopup() : SinglePackagePopup("bexi_package_popup.json", "Package_9") {}
};

}  // namespace velku
