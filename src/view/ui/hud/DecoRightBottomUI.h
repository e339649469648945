#pragma once

#include <memory>
#include <string>

#include "view/ui/hud/HudPart.h"

namespace velku {

class UITabComp;

// The right-bottom corner in decorate mode: finish, the shop, the stash, and the tab that
// switches between editing the objects (the furniture layer takes touches, the floor is dimmed)
// and editing the floor (the other way round).
class DecoRightBottomUI : public HudPart {
 public:
  static constexpr const char* LAYOUT = "deco_rightbottom_config.json";
  static constexpr const char* NAME = "decoRightBottom";
  static constexpr const char* SWITCH_WHILE_HOLDING_TEXT = "#UI_TEXT_000047";
  static constexpr float INSET = 0.1f;

  DecoRightBottomUI();

  // A held wall or floor tile switches to the floor, any other held piece to the objects; then
  // the layers follow the tab.
  void update(const std::any& param = {}) override;
  bool editsObjects() const;

 private:
  void onTap(const std::string& id) override;
  // Refused with a toast while a piece is held.
  void switchTo(bool objects);
  void setTab(bool objects);
  void applyLayers() const;

  std::shared_ptr<UITabComp> tab_;
};

}  // namespace velku
