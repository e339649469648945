#pragma once

#include <memory>
#include <string>

#include "data/vo/ItemVO.h"
#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"
#include "view/ui/hud/HudPart.h"
#include "view/ui/production/ProductPicture.h"

namespace velku {

// The bar at the bottom of the screen that shows the remembered product; its "cancel" forgets it.
// It slides up from below the screen on every new product and back down when the product is
// forgotten, and stays on the HUD layer (out of sight) in between.
class CachedProductView : public HudPart {
 public:
  static constexpr const char* LAYOUT = "product_cache_view.json";
  static constexpr double SLIDE_TIME = 0.7;
  static constexpr double BELOW_SCREEN = 1.1;

  CachedProductView();

  // Jumps below the screen, shows the cached product and slides up.
  void showUp();
  void hide();

  const ProductPicture& picture() const { return picture_; }

 protected:
  void onTap(const std::string& id) override;
  void onDispose() override;

 private:
  void drawProduct(const ItemVO& product);
  void slideTo(float y);

  ProductPicture picture_;
};

// Remembers the recipe or material order last started while another machine of its kind stood
// idle, so that a tap on an idle machine repeats it. One product for ovens and freezers together;
// any change of game state forgets it. Nothing of it is saved.
class ProductCacheManager : public platform::Singleton<ProductCacheManager> {
 public:
  ~ProductCacheManager();

  const ItemPtr& cachedProduct() const { return cachedProduct_; }
  // A product shows the bar on top of the HUD layer; null slides a shown bar out.
  void setCachedProduct(ItemPtr product);

  // The bar, once a product was set.
  const std::shared_ptr<CachedProductView>& view() const { return view_; }

 private:
  friend class platform::Singleton<ProductCacheManager>;
  ProductCacheManager();

  ItemPtr cachedProduct_;
  std::shared_ptr<CachedProductView> view_;
  platform::ListenerId stateListener_ = 0;
};

}  // namespace velku
