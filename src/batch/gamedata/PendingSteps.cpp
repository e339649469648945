/*
 * Updates the left bottom HUD when there is one, and finishes the step either way.
 */
#include "batch/gamedata/PendingSteps.h"

#include "view/ui/AbstractUIComp.h"
#include "view/ui/RootUI.h"

namespace velku {

void UpdateLeftBottomUITask::execute() {
  if (const auto hud = RootUI::getInstance().leftBottomUI()) hud->update();
  finishBatch();
}

}  // namespace velku
