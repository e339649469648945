/*
 * Fills the hooks with harmless defaults, so callers can invoke them without testing for an empty
 * function.
 */
#include "view/ui/hud/HudHooks.h"

#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

HudHooks::HudHooks() {
  const auto log = [](const std::string& what) { platform::logInfo(LogTag::USER_INTERFACE, "HUD: " + what); };
  openScreen = [log](const std::string& screen, const Done&) { log("no screen " + screen + " yet"); };
  startBatch = [log](const std::string& batch, const BatchParamPtr&, const Done& onComplete) {
    log("no batch " + batch + " yet");
    // Completing at once matters to callers that hold a running flag until the callback; without
    // it they would stay blocked.
    if (onComplete) onComplete();
  };
  materialCapacity = [] { return 0; };
  floorObjectAt = [](int, int) { return nullptr; };
  isFeverLeaderPresent = [] { return false; };
  isMailboxOpen = [] { return false; };
  questItems = [] { return std::vector<std::shared_ptr<AbstractDP>>{}; };
}

}  // namespace velku
