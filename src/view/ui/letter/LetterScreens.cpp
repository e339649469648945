/*
 * Hooks the mailbox into the HUD: a request for "ShowLetterPopupBatch" is answered here, and other
 * batch names go on to the handler that was set before.
 */
#include "view/ui/letter/LetterScreens.h"

#include "batch/letter/LetterSteps.h"
#include "data/constants/BatchParameterType.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/letter/LetterListPopup.h"

namespace velku {

void LetterScreens::install() {
  HudHooks& hud = HudHooks::getInstance();
  // The previous handler is copied at this moment, so it must be in place before install() runs;
  // one assigned later would replace this hook instead of being called by it.
  hud.startBatch = [fallback = hud.startBatch](const std::string& name, BatchParamPtr param, HudHooks::Done onComplete) {
    if (name != "ShowLetterPopupBatch") return fallback(name, std::move(param), std::move(onComplete));
    // The tab is read before param is moved into the batch below. Without a parameter it stays
    // empty, and the mailbox chooses its own start tab.
    const std::string tab = param ? param->getOr<std::string>(BatchParameterType::START_TAB, "") : "";
    std::make_shared<ShowLetterPopupBatch>(tab)->startBatch(std::move(param), [onComplete = std::move(onComplete)](BatchParamPtr) {
      if (onComplete) onComplete();
    });
  };
  hud.isMailboxOpen = [] { return LetterListPopup::getInstance() != nullptr; };
}

}  // namespace velku
