#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/character/PlayerCharacterReaction.h"
#include "platform/anim/Juggler.h"
#include "view/gameobj/character/Character.h"

namespace velku {

// The player's own figure in the worn costume. A touch plays the next line of its touch set;
// every 10 s on the stage it looks at the shop and may comment on it; other parts of the game
// have it play a line of a set of their own.
class PlayerCharacter : public Character {
 public:
  static constexpr double CHECK_SECONDS = 10;
  // A situation set speaks again only after this long.
  static constexpr std::int64_t SET_REST_MS = 10000;
  // The player counts as idle after this long without a touch.
  static constexpr std::int64_t IDLE_MS = 10000;
  static constexpr int GESTURE_SECONDS = 2;
  static inline const std::string REACTION_ACTION_ID = "playerAction";

  // What the 10 s check looks at.
  struct ShopSituation {
    bool trashOnFloor = false;
    // Figures in the shop at least as many as the player's tables may be.
    bool crowded = false;
    // There are stands and none holds bread.
    bool standsEmpty = false;
    std::int64_t sinceLastTouchMs = 0;
  };

  explicit PlayerCharacter(std::shared_ptr<CharacterVO> vo);
  ~PlayerCharacter() override;

  // One ready line of the set, queued behind what the figure is doing; nothing for a null set or
  // one whose lines were all used in the last 30 s.
  void playReaction(const PlayerCharacterReactionSetPtr& set);
  // The map's player character, if there is one, plays a line of the set of that type.
  static void playReactionOn(const UserMap& map, const std::string& type);
  void checkVoiceCond();
  // The sets the situation offers, in the order trash, crowd, empty stands, boredom.
  static std::vector<PlayerCharacterReactionSetPtr> candidates(const ShopSituation& situation);
  std::size_t touchReactionIndex() const { return touchReactionIndex_; }

 protected:
  void onTouch(platform::TouchEvent& event) override;
  void onAddedToStage() override;
  void onRemovedFromStage() override;

 private:
  ShopSituation lookAround() const;
  void stopCheck();
  void queueLine(const PlayerCharacterReaction& line, std::function<void()> voiceDone);

  std::size_t touchReactionIndex_ = 0;
  platform::JugglerId check_ = 0;
};

}  // namespace velku
