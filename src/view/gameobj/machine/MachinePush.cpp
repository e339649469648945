/*
 * Scans the furniture of the map on show for the working machine that will finish last, then
 * replaces or cancels the one notification kept under the given id. It reads the machines' running
 * timers, so a caller has to change state and start or stop the timer before calling it.
 */
#include "view/gameobj/machine/MachinePush.h"

#include <cmath>

#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "service/LocalNotificationManager.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/machine/Machine.h"

namespace velku {

void MachinePush::recalculate(const std::string& kind, const std::string& workingState, int id, const Body& body) {
  if (GameStateManager::getInstance().state() == GameStateConstants::VISIT_FRIEND) return;
  const GameMap* world = GameMap::existing();
  if (world == nullptr || !world->userMap()) return;
  const Machine* latest = nullptr;
  double mostLeft = 0;
  for (const auto& object : world->userMap()->overLayer()->findSubObjectsByType(kind)) {
    const auto* machine = dynamic_cast<const Machine*>(object.get());
    if (machine == nullptr || machine->state() != workingState) continue;
    const double left = machine->totalTime() - machine->currentTime();
    if (latest == nullptr || left > mostLeft) {
      latest = machine;
      mostLeft = left;
    }
  }
  LocalNotificationManager& notices = LocalNotificationManager::getInstance();
  if (latest == nullptr) return notices.cancel(id);
  // The floor of the time plus one always lies past the end of the work: 12.0 s and 12.5 s left
  // both give 13.
  notices.push(static_cast<int>(std::floor(mostLeft + 1)), body(*latest), id);
}

}  // namespace velku
