/*
 * Changes the application state in a fixed order: the HUD is rebuilt before listeners are told, so
 * they find the new one in place.
 */
#include "data/GameStateManager.h"

#include "data/event/GameStateEvent.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

void GameStateManager::setState(const std::string& state) {
  if (state == state_) return;
  prevState_ = state_;
  platform::logInfo(LogTag::STATE_CHANGE, prevState_ + " -> " + state);
  state_ = state;
  if (rebuildUI_) rebuildUI_(state_);
  GameStateEvent changed(GameStateEvent::STATE_CHANGED);
  dispatchEvent(changed);
}

}  // namespace velku
