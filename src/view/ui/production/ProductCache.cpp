/*
 * Keeps one remembered product and slides a bar in or out to match it. Changes go through
 * setCachedProduct(), whether they come from a caller, from the bar's "cancel" or from a change of
 * game state. The manager stores the product first and then drives the bar, which reads it back
 * from the manager. The bar is made on the first product and reused afterwards.
 */
#include "view/ui/production/ProductCache.h"

#include "ad/ADMobManager.h"
#include "data/GameStateManager.h"
#include "data/constants/GameConstants.h"
#include "data/event/GameStateEvent.h"
#include "platform/anim/Juggler.h"
#include "view/ui/RootUI.h"

namespace velku {

namespace {

auto screenWidth() { return static_cast<float>(GameConstants::SCREEN_WIDTH); }
auto screenHeight() { return static_cast<float>(GameConstants::SCREEN_HEIGHT); }

}  // namespace

CachedProductView::CachedProductView() : HudPart(LAYOUT, Folder::PACKAGE, OnRemoval::STAY) { listenForTaps(); }

void CachedProductView::showUp() {
  ADMobManager::getInstance().showAdBanner();
  // The old picture must go before height() is read below, or it could still count towards the
  // bar's height.
  picture_.release();
  setX(screenWidth() * 0.5f - width() * 0.5f);
  // On a screen 1000 high with a bar 100 high, the bar starts at 1100 and slides up to 900.
  setY(screenHeight() * static_cast<float>(BELOW_SCREEN));
  // The height before the new picture is placed, so that a large picture does not lift the bar.
  const float shown = screenHeight() - height();
  if (const ItemPtr& product = ProductCacheManager::getInstance().cachedProduct()) drawProduct(*product);
  slideTo(shown);
}

void CachedProductView::hide() {
  ADMobManager::getInstance().hideAdBanner();
  slideTo(screenHeight() * static_cast<float>(BELOW_SCREEN));
}

// A new slide replaces a running one, so a product set while the bar slides out ends shown.
void CachedProductView::slideTo(float y) {
  auto& clock = platform::Juggler::main();
  // Needs a shared pointer that already owns the bar, so no slide can start from the constructor.
  const auto self = sharedFromThis();
  clock.removeTweens(self);
  clock.tween(self, SLIDE_TIME, platform::TweenOptions().to("y", y));
}

void CachedProductView::drawProduct(const ItemVO& product) {
  if (const auto holder = findChildByID("dpHolder")) picture_.show(*holder, product);
  setLabel("nameTf", product.name());
}

void CachedProductView::onTap(const std::string& id) {
  // This comes back to hide() on this same bar, through the manager.
  if (id == "cancel") ProductCacheManager::getInstance().setCachedProduct(nullptr);
}

void CachedProductView::onDispose() {
  picture_.release();
  HudPart::onDispose();
}

ProductCacheManager::ProductCacheManager() {
  stateListener_ = GameStateManager::getInstance().addEventListener(GameStateEvent::STATE_CHANGED,
                                                                    [this](platform::Event&) { setCachedProduct(nullptr); });
}

ProductCacheManager::~ProductCacheManager() {
  // The listener captures this, so it must not outlive the manager.
  GameStateManager::getInstance().removeEventListener(stateListener_);
  if (view_) view_->dispose();
}

void ProductCacheManager::setCachedProduct(ItemPtr product) {
  cachedProduct_ = std::move(product);
  if (cachedProduct_) {
    if (!view_) view_ = std::make_shared<CachedProductView>();
    // Runs after cachedProduct_ is set, because showUp() reads it, and before the bar joins the
    // layer, so that it enters from below the screen.
    view_->showUp();
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::BASE_UI_LAYER, view_);
  } else if (view_ && view_->parent() != nullptr) {
    view_->hide();
  }
}

}  // namespace velku
