#pragma once

#include <functional>
#include <string>

#include "data/GameStateConstants.h"
#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"

namespace velku {

// The application state, which decides the HUD and how map objects behave, and the hub on which
// state changes and the start and end of fever are announced (GameStateEvent).
class GameStateManager : public platform::Singleton<GameStateManager>, public platform::EventDispatcher {
 public:
  using UIRebuilder = std::function<void(const std::string& state)>;

  const std::string& state() const { return state_; }
  // A new state is logged, set, the HUD is rebuilt for it and STATE_CHANGED is sent; setting the
  // current state does nothing.
  void setState(const std::string& state);
  const std::string& prevState() const { return prevState_; }

  // The UI root installs how its base layer is rebuilt for a state.
  void setUIRebuilder(UIRebuilder rebuild) { rebuildUI_ = std::move(rebuild); }

 private:
  friend class platform::Singleton<GameStateManager>;
  GameStateManager() = default;

  std::string state_ = GameStateConstants::ENTRY_STATE;
  std::string prevState_;
  UIRebuilder rebuildUI_;
};

}  // namespace velku
