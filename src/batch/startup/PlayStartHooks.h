#pragma once

#include <functional>

#include "platform/core/Singleton.h"

namespace velku {

// The services that the hand-over to play starts, each installed by its own feature; until then
// the hand-over passes it over.
class PlayStartHooks : public platform::Singleton<PlayStartHooks> {
 public:
  // Starts the timer that brings normal customers into the bakery.
  std::function<void()> startSpawnNormalCustomer;
  // Starts the quests of the player's stage of play.
  std::function<void()> invokeQuests;
  // Claims the day's attendance reward; run once the notice popup has closed.
  std::function<void()> acceptDailyReward;
  // What the application itself puts in place: the story-scene player as the screens are
  // installed, its activation handlers as play begins.
  std::function<void()> installStoryScenes;
  std::function<void()> installActivationHandlers;

 private:
  friend class platform::Singleton<PlayStartHooks>;
  PlayStartHooks() = default;
};

}  // namespace velku
