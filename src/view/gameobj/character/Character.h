#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/queue/GameAction.h"
#include "data/character/CharacterVO.h"
#include "view/gameobj/GameObject.h"

namespace platform {
class MovieClip;
class Tween;
}  // namespace platform

namespace velku {

class Furniture;
class UserMap;

// A figure on the bakery map. It runs its own queue of actions one at a time: actions that end
// at once chain inside one call, steps and timed clips go on when their tween ends. Its look is
// one looping clip of its library, chosen by name and facing, mirrored for (0, -1) and (0, 1).
class Character : public GameObject, public GameActionReceiver {
 public:
  using ActionQueue = std::deque<GameActionPtr>;
  static constexpr double CLIP_FPS = 6;
  static constexpr double DEPTH_OFFSET = 0.3;
  static constexpr double ICON_POP_TIME = 0.5;

  explicit Character(std::shared_ptr<CharacterVO> vo);
  ~Character() override;

  const std::shared_ptr<CharacterVO>& vo() const { return vo_; }
  UserMap* usermap() const { return usermap_; }
  const std::string& type() const override { return vo_->type(); }
  bool isGrid() const override { return false; }
  double viewDepth() const override { return GameObject::viewDepth() + DEPTH_OFFSET; }
  void startGauge(const std::string& caption = "") override;

  void dispose() override;
  // Both are ignored while the figure has no queue (hidden or disposed).
  virtual void putActionInFront(GameActionPtr action);
  void pushAction(GameActionPtr action) override;
  // A new empty queue (a hidden figure takes actions again); a running step or timed clip still ends.
  virtual void clearQueue();
  virtual double secPerStep() const;
  void resetLookatDirection();
  virtual void hideCharacter();
  // Replaces the icon over the figure; null only removes the old one.
  void drawOverheadIcon(std::shared_ptr<platform::DisplayObject> icon);
  // The pieces around the figure moved by `shift` (the bakery grew): the figure goes along, a step
  // under way included.
  void moveWithFurniture(const IntegerPair& shift);
  // The grid changed under the figure's walk: the steps not yet taken are dropped, and the walk is
  // planned again from the tile the figure is on, or lands on.
  void replanWalk();

  const std::optional<ActionQueue>& actionQueue() const { return actionQueue_; }
  std::optional<ActionQueue>& actionQueue() { return actionQueue_; }
  bool busy() const { return actionExist_; }
  const std::string& prevAniName() const { return prevAniName_; }
  bool animationOnGoing() const { return animationOnGoing_; }
  const std::optional<IntegerPair>& prevDirection() const { return prevDirection_; }
  const std::shared_ptr<platform::DisplayObject>& overlay() const { return overlay_; }
  const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }
  bool mirrored() const;

 protected:
  virtual void moveToFurniture(const Furniture& furniture);
  virtual void moveTo(const IntegerPair& tile);
  virtual void stepForward(const IntegerPair& direction);
  virtual void playAnimationForDirection(const std::string& pose, const IntegerPair& direction);
  void updatePositionValue();
  virtual void onTouch(platform::TouchEvent&) {}
  virtual void playCharacterAnimation(const std::string& pose, int seconds);
  virtual void cancelAnimation();
  virtual void handleNextAction();
  // An action the base does not know; the base goes on with the next one. A subclass that takes
  // an action over runs the next one itself when the action is done.
  virtual void handleDefaultCases(const GameAction& action);
  void notIndicated() override;
  void removeNotIndicatedEffect() override;
  void onRemovedFromStage() override;
  const GameActionPtr& prevAction() const { return prevAction_; }

  // Puts up the clip of that name (without direction suffix) unless it is already on show.
  void putUpClip(const std::string& name);
  void mirror();
  // A tween of the seconds (0 or less: until cancelled) that calls `done` at its end.
  void startTimedTween(double seconds, std::function<void()> done);

 private:
  void run(const GameAction& action);
  // The walk the action being run planned: the steps (and look) it put in front of the queue.
  void beginWalk(std::vector<GameActionPtr> planned);
  void tweenStepTo(platform::Point target, double seconds);
  void playSound(const GameAction::Params& params);
  void stopTweens();
  void releaseClip();
  std::shared_ptr<Character> self();

  std::shared_ptr<CharacterVO> vo_;
  UserMap* usermap_;
  std::optional<ActionQueue> actionQueue_{ActionQueue{}};
  bool actionExist_ = false;
  GameActionPtr prevAction_;
  std::optional<IntegerPair> prevDirection_;
  std::string prevAniName_;
  bool animationOnGoing_ = false;
  std::unique_ptr<TextureHold> clipTexture_;
  std::shared_ptr<platform::MovieClip> clip_;
  std::shared_ptr<platform::Tween> moveTween_;
  platform::Point stepTarget_;
  std::shared_ptr<platform::Tween> timeTween_;
  std::shared_ptr<platform::DisplayObject> overlay_;
  // The action that planned the walk under way, and what it queued.
  struct Walk {
    GameActionPtr planner;
    std::vector<GameActionPtr> planned;
  };
  std::optional<Walk> walk_;
};

// A figure of the intro scene: it never takes the tutorial's dimming.
class EventCharacter : public Character {
 public:
  using Character::Character;

 protected:
  void notIndicated() override {}
};

}  // namespace velku
