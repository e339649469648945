#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "batch/queue/GameAction.h"
#include "platform/core/Singleton.h"

namespace platform {
class DisplayObject;
}

namespace velku {

// The system action queue: performs one action at a time, the highest priority first and, within
// a priority, in the order pushed. An action that completes at once (a state change, a function
// call, an order handed to a figure) lets the next one run inside the same call; a waiting one (a
// popup until it is hidden, a story scene until it ends, a batch until it finishes) holds the
// queue until it reports its end. The next action is chosen at each release, so a higher priority
// pushed meanwhile overtakes everything waiting below it.
class ActionQueue : public platform::Singleton<ActionQueue> {
 public:
  using Function = std::function<void(const GameAction::Params& arguments)>;

  void pushAction(GameActionPtr action);
  // Whether an action waits under the identifier ("" for those pushed without one).
  bool hasAction(const std::string& identifier) const;
  // Takes the action recorded under the identifier out of the queue.
  void removeAction(const std::string& identifier);

  bool isBusy() const { return busy_; }
  std::size_t waitingCount() const;

 private:
  friend class platform::Singleton<ActionQueue>;
  ActionQueue() = default;

  // Handlers return whether the action holds the queue until it reports its end.
  using Handler = bool (ActionQueue::*)(const GameAction&);
  struct Kind {
    std::size_t minParams;
    Handler handle;
  };
  static const std::map<std::string, Kind>& kinds();

  void handleNextAction();
  GameActionPtr takeNext();
  bool perform(const GameAction& action);
  void logLength(const GameAction& action, const std::string& what) const;

  bool showPopup(const GameAction& action);
  bool playNovel(const GameAction& action);
  bool showMainUIDesc(const GameAction& action);
  bool callFunc(const GameAction& action);
  bool startBatch(const GameAction& action);
  bool changeGameState(const GameAction& action);
  bool changeCamState(const GameAction& action);
  bool placeCamOnCenter(const GameAction& action);
  bool pushActionToChar(const GameAction& action);
  bool checkIndication(const GameAction& action);

  void startScene(const std::string& scriptName, const std::string& script);
  void endScene();

  // Indexed by priority.
  std::vector<std::deque<GameActionPtr>> queues_;
  std::map<std::string, GameActionPtr> identifiers_;
  bool busy_ = false;

  // The running story scene.
  std::string stateBeforeScene_;
  std::shared_ptr<platform::DisplayObject> sceneWindow_;
  std::string sceneScript_;
};

}  // namespace velku
