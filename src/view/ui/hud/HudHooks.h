#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "batch/BatchParam.h"
#include "platform/core/Singleton.h"

namespace platform {
class DisplayObject;
}

namespace velku {

class AbstractDP;

// What the head-up display asks of screens, batches and the map that live elsewhere. Their owners
// install the hooks; until then each one logs what would have happened, and a batch completes at
// once.
class HudHooks : public platform::Singleton<HudHooks> {
 public:
  using Done = std::function<void()>;

  // Opens the screen of that class name on the popup layer; `onHidden` runs when it hides.
  std::function<void(const std::string& screen, Done onHidden)> openScreen;
  // Starts the batch of that class name with the parameters; `onComplete` runs when it completes.
  std::function<void(const std::string& batch, BatchParamPtr param, Done onComplete)> startBatch;
  // Sum of the material capacities of the furniture on the over layer of the map on show.
  std::function<int()> materialCapacity;
  // The object on that tile of the floor layer of the map on show, or null.
  std::function<std::shared_ptr<platform::DisplayObject>(int col, int row)> floorObjectAt;
  std::function<bool()> isFeverLeaderPresent;
  std::function<bool()> isMailboxOpen;
  // The list items of the ongoing quests that are not friend quests, in their order.
  std::function<std::vector<std::shared_ptr<AbstractDP>>()> questItems;

 private:
  friend class platform::Singleton<HudHooks>;
  HudHooks();
};

}  // namespace velku
