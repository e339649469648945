#pragma once

#include <functional>
#include <memory>

#include "batch/queue/GameAction.h"
#include "util/IntegerPair.h"

namespace velku {

// The new player's opening, as actions for the system action queue in three phases: the first
// scene leading to the naming; after the naming, the second scene and the walk to the bakery; once
// the guide has arrived, the scene inside and the way back to the bakery, ending the start-up step.
class IntroEvent : public std::enable_shared_from_this<IntroEvent> {
 public:
  using Figure = std::shared_ptr<GameActionReceiver>;
  struct Figures {
    Figure guide;
    Figure hero;
    Figure mother;
  };
  struct Hooks {
    std::function<void(GameActionPtr)> push;
    // Opens the naming; `done` runs once the naming and the congratulation have closed.
    std::function<void(std::function<void()> done)> openNaming;
    std::function<void()> finish;
  };

  static inline const IntegerPair NEW_PLAYER_CENTRE{30, 28};
  static inline const IntegerPair GUIDE_TILE{16, 10};
  static inline const IntegerPair HERO_TILE{16, 11};
  static inline const IntegerPair MOTHER_TILE{16, 12};

  // `bakeryStart` is the bakery map's start point.
  IntroEvent(Figures figures, IntegerPair bakeryStart, Hooks hooks);

  // The figures on their tiles look west; the first phase is queued.
  void begin();

 private:
  void walkToTheBakery();
  void enterTheBakery();

  void push(const std::string& action, GameAction::Params params, int priority);
  void order(const Figure& figure, const std::string& action, GameAction::Params params, int priority);

  Figures figures_;
  IntegerPair bakeryStart_;
  Hooks hooks_;
};

}  // namespace velku
