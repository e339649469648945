/*
 * Sells packages, either from a list of banner rows or from a popup for one fixed package. Both
 * ways end in PackagePurchase::start, which clears the popup layer and hands the product code and
 * the gains to the store purchase manager. One of those gains is a unit of the package itself, and
 * a held count above zero is what isBought later looks for. The rows recognise taps themselves by
 * adding up the distance a touch has moved, so that dragging the list does not buy anything.
 */
#include "view/ui/package/PackagePopups.h"

#include <cmath>

#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/vo/UserVO.h"
#include "data/asset/SWFDomains.h"
#include "data/event/UICompEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "service/StorePurchaseManager.h"
#include "view/ui/RootUI.h"
#include "view/ui/UINode.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {
constexpr const char* BOUGHT_ALREADY = "#UI_TEXT_000112";
}

std::vector<ItemPtr> PackagePurchase::gainsOf(const PackageVO& package) {
  std::vector<ItemPtr> gains = package.reward();
  // The unit of the package is added only when makeAmount gives an item, so the list has no null
  // entry from it.
  if (ItemPtr unit = ItemVO::makeAmount(package.code(), 1)) gains.push_back(std::move(unit));
  return gains;
}

bool PackagePurchase::isBought(const PackageVO& package) {
  // A package the player does not hold gives null here, and a held one with a count of 0 is not
  // bought either.
  const auto held = ItemDataManager::getInstance().findItemByCode(package.code());
  return held && held->cnt() > 0;
}

void PackagePurchase::start(const PackagePtr& package) {
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  // The callback is empty because nothing here waits for the outcome; the popups are already gone
  // by then.
  StorePurchaseManager::getInstance().purchase(package->iabCode(), gainsOf(*package), [](bool) {});
}

std::vector<PackagePtr> PackagePurchase::listedAt(int level) {
  std::vector<PackagePtr> listed;
  for (const PackagePtr& package : ItemDataManager::getInstance().packageItem()) {
    if (package->isCondOK(level) && package->isForSale()) listed.push_back(package);
  }
  return listed;
}

PackageBannerDP::PackageBannerDP(const PackagePtr& package) : AbstractDP(package, LAYOUT), package_(package) {
  const auto holder = findChildByID("holder");
  banner_.emplace(SWFDomains::EVENT, package->banner());
  if (holder) {
    // The whole row takes touches, with or without its banner.
    auto area = std::make_shared<platform::Quad>(static_cast<float>(ui_node::number(uiConfig(), "width")),
                                                 static_cast<float>(ui_node::number(uiConfig(), "height")), 0x000000);
    // Alpha 0 keeps the area unseen, and it is added first so that the banner lies above it.
    area->setAlpha(0);
    holder->addChild(area);
    if (const auto texture = banner_->texture()) {
      auto image = std::make_shared<platform::Image>(texture);
      image->setName("banner");
      holder->addChild(image);
    }
    holder->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& event) {
      onHolderTouch(static_cast<platform::TouchEvent&>(event));
    });
  }
  // Sets the bought mark for the first time; inside a constructor this call runs this class's own
  // version.
  update();
}

void PackageBannerDP::update(const std::any&) {
  if (const auto mark = findChildByID("alreadyPurchased")) mark->setVisible(PackagePurchase::isBought(*package_));
}

// Measures the length of the path, not the distance from start to end, so a drag that returns to
// where it began is still no tap. Moves of (3, 4) and (6, 8) add 5 and 10, and 15 is a tap; ten
// moves of 5 reach 50, which is not. A move shorter than 1 adds 0.
void PackageBannerDP::onHolderTouch(platform::TouchEvent& event) {
  const auto holder = findChildByID("holder");
  if (!holder) return;
  if (const auto* touch = event.getTouch(holder.get(), platform::TouchPhase::BEGAN)) {
    touchStarted_ = true;
    movedSum_ = 0;
    lastX_ = touch->globalX();
    lastY_ = touch->globalY();
  } else if (const auto* moved = event.getTouch(holder.get(), platform::TouchPhase::MOVED)) {
    // The sum is kept whole, each move cut before it is added.
    movedSum_ += static_cast<int>(std::hypot(moved->globalX() - lastX_, moved->globalY() - lastY_));
    lastX_ = moved->globalX();
    lastY_ = moved->globalY();
  } else if (event.getTouch(holder.get(), platform::TouchPhase::ENDED) && touchStarted_) {
    // Clearing the flag means that another end without a new beginning does nothing.
    touchStarted_ = false;
    if (static_cast<float>(movedSum_) < TAP_DISTANCE) onTap();
  }
}

void PackageBannerDP::onTap() {
  // The purchase is looked up again at the tap, since the mark shows only the state at the last
  // update().
  if (!PackagePurchase::isBought(*package_)) return PackagePurchase::start(package_);
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                         std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(BOUGHT_ALREADY)));
}

void PackageBannerDP::onDispose() {
  banner_.reset();
  AbstractDP::onDispose();
}

PackageBannerPopup::PackageBannerPopup() : AbstractPopup(LAYOUT) {
  const auto lister = std::dynamic_pointer_cast<UIScrollLister>(findChildByID("vlister"));
  if (!lister) return;
  // The level is read once, so the rows stay those of the moment the popup was built.
  const int level = UserDataManager::getInstance().level();
  for (const PackagePtr& package : PackagePurchase::listedAt(level)) lister->addItem(std::make_shared<PackageBannerDP>(package));
  lister->redrawList();
}

void PackageBannerPopup::onClick(UICompEvent& event) {
  AbstractPopup::onClick(event);
  if (isTouchEnd(event) && targetName(event) == "Btn_Close") hide();
}

SinglePackagePopup::SinglePackagePopup(const std::string& layout, std::string packageCode)
    : AbstractPopup(layout), packageCode_(std::move(packageCode)) {}

void SinglePackagePopup::onClick(UICompEvent& event) {
  AbstractPopup::onClick(event);
  if (!isTouchEnd(event) || targetName(event) != "buyBtn") return;
  // The package is searched for at the click, and a code that is not in the catalogue ends the
  // loop with nothing started.
  for (const PackagePtr& package : ItemDataManager::getInstance().packageItem()) {
    if (package->code() == packageCode_) return PackagePurchase::start(package);
  }
}

}  // namespace velku
