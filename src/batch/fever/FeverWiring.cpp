/*
 * Hooks fevers into the HUD by replacing two of its functions: one batch name is handled here, and
 * other names go on to the starter that was there before.
 */
#include "batch/fever/FeverWiring.h"

#include "batch/fever/StartFeverBatch.h"
#include "view/gameobj/character/FeverCustomer.h"
#include "view/ui/hud/HudHooks.h"

namespace velku {

void FeverWiring::install() {
  HudHooks& hud = HudHooks::getInstance();
  // The old starter is captured before the assignment replaces it, so it has to be set before
  // install runs.
  hud.startBatch = [fallback = hud.startBatch](const std::string& name, BatchParamPtr param, HudHooks::Done onComplete) {
    if (name != "StartFeverBatch") return fallback(name, std::move(param), std::move(onComplete));
    std::make_shared<StartFeverBatch>()->startBatch(std::move(param), [onComplete = std::move(onComplete)](BatchParamPtr) {
      if (onComplete) onComplete();
    });
  };
  hud.isFeverLeaderPresent = [] { return FeverCustomer::getInstance() != nullptr; };
}

}  // namespace velku
