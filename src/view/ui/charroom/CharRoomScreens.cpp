/*
 * Wraps the HUD's batch starter: the character-room batch is started here, and any other name goes
 * to the starter that was set before install() ran.
 */
#include "view/ui/charroom/CharRoomScreens.h"

#include "batch/costume/ShowCharPopupBatch.h"
#include "view/ui/hud/HudHooks.h"

namespace velku {

void CharRoomScreens::install() {
  HudHooks& hud = HudHooks::getInstance();
  hud.startBatch = [fallback = hud.startBatch](const std::string& name, BatchParamPtr param, HudHooks::Done onComplete) {
    if (name != "ShowCharPopupBatch") return fallback(name, std::move(param), std::move(onComplete));
    std::make_shared<ShowCharPopupBatch>(std::move(onComplete))->startBatch(std::move(param));
  };
}

}  // namespace velku
