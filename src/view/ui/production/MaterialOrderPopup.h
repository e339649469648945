#pragma once

#include <any>
#include <memory>
#include <vector>

#include "view/ui/AbstractDP.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/production/ProductPicture.h"

namespace velku {

class MaterialOrderVO;

// One material order: its picture, name, delivery time, material, experience and price (always
// beside the gold icon). An order above the player's level is covered by a lock showing "<n>Lv";
// a tap on it explains with a toast instead of choosing it.
class MaterialDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "material_dp_config.json";
  static constexpr const char* LOCKED_TEXT = "#UI_TEXT_000030";

  explicit MaterialDP(const std::shared_ptr<MaterialOrderVO>& order);

  bool locked() const { return locked_; }

 protected:
  void onTouchPhaseEnded(platform::TouchEvent& event) override;
  void onDispose() override;

 private:
  bool locked_;
  ProductPicture picture_;
};

// The choice of what an idle freezer delivers: one card per order, all built at once. A choice is
// announced as DPEvent::SELECTED with the order, then the screen closes; it takes no payment.
class MaterialOrderPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "material_make_config.json";

  explicit MaterialOrderPopup(std::vector<std::shared_ptr<MaterialOrderVO>> orders);
  ~MaterialOrderPopup() override;

  // The open screen, if any.
  static MaterialOrderPopup* instance() { return instance_; }

  void update(const std::any& param = {}) override;
  void back() override;
  void hide() override { back(); }

 private:
  void choose(const std::shared_ptr<MaterialOrderVO>& order);

  static inline MaterialOrderPopup* instance_ = nullptr;
  std::vector<std::shared_ptr<MaterialOrderVO>> orders_;
};

}  // namespace velku
