#pragma once

#include <functional>
#include <string>

#include "view/ui/hud/HudPart.h"

namespace velku {

// The ring of buttons above the held piece, from "ui/deco_obj_ui_config.json": it shows the
// buttons the mode offers and hands a tap end on one of them, by its layout id, to `onButton`.
// It stays undisposed when it leaves the display, since it moves from one held piece to the next.
class DecoRing : public HudPart {
 public:
  static constexpr const char* LAYOUT = "deco_obj_ui_config.json";
  static inline const std::string CONFIRM = "confirm";
  static inline const std::string CANCEL = "cancel";
  static inline const std::string COPY = "copy";
  static inline const std::string ALL = "all";
  static inline const std::string ROTATE = "rotate";
  static inline const std::string STASH = "stash";

  explicit DecoRing(std::function<void(const std::string&)> onButton);

  void showShoppingButtons(bool shopping);
  void showTileButtons(bool tile);
  bool isButtonVisible(const std::string& id) const;

 private:
  void onTap(const std::string& id) override;

  std::function<void(const std::string&)> onButton_;
};

}  // namespace velku
