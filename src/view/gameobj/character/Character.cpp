/*
 * Drives a figure on the bakery map through a queue of actions, one at a time. handleNextAction
 * takes the front action and run carries it out; instant actions move on at once, while steps and
 * timed animations move on when their tween completes. A move is planned into single steps that go
 * to the front of the queue and are remembered in walk_, so the walk can be planned again when the
 * map changes. The drawn place leads: the cell is worked out from it after each step and before
 * each plan. actionExist_ tells whether something is running, so that new actions only wait.
 */
#include "view/gameobj/character/Character.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

#include "data/asset/SoundPlayer.h"
#include "data/asset/TextureDataManager.h"
#include "data/asset/TextureHold.h"
#include "data/constants/GameConstants.h"
#include "data/event/CustomerEvent.h"
#include "platform/anim/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/PositionUtil.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/ActionParams.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/PathFinder.h"
#include "view/gameobj/furniture/Furniture.h"
#include "view/gameobj/progress/GameObjectProgressGauge.h"

namespace velku {

namespace {

using Action = CharacterActionConstant;
using Pose = CharacterAnimationConstants;
namespace params = action_params;

// Until cancelled: the largest 32-bit number of seconds.
constexpr double UNTIL_CANCELLED = INT_MAX;

// How many arguments each kind needs at least.
const std::unordered_map<std::string, std::size_t>& requiredParams() {
  // These are lower bounds; further arguments are optional. A kind that is not listed, such as
  // DISPOSE, passes with none.
  static const std::unordered_map<std::string, std::size_t> counts = {
      {Action::MOVE_TO, 1},           {Action::MOVE_TO_FURNITURE, 1},   {Action::STEP_TO_DIRECTION, 1},
      {Action::LOOK_DIRECTION, 1},    {Action::LOOK_FURNITURE, 1},      {Action::MOVE_TO_IMMEDIATELY, 1},
      {Action::FOLLOW_CHARACTER, 1},  {Action::PLAY_SOUND, 1},          {Action::STOP_SOUND, 1},
      {Action::CALL_FUNC, 1},         {Action::ANIMATION, 2},           {Action::ANIMATION_TO_CURRENT_DIR, 2}};
  return counts;
}

bool hasEnoughParams(const GameAction& action) {
  const auto it = requiredParams().find(action.action());
  return it == requiredParams().end() || action.params().size() >= it->second;
}

// The clip toward a unit direction: its suffix and whether it is mirrored; none for other vectors.
struct Facing {
  const std::string& suffix;
  bool mirrored;
};

// Two clips serve four directions, the other two being mirror images: (1, 0) shows the forward
// clip as drawn and (0, 1) the same clip mirrored.
std::optional<Facing> facingOf(const IntegerPair& direction) {
  if (direction == IntegerPair(-1, 0)) return Facing{Pose::BACKWARD, false};
  if (direction == IntegerPair(1, 0)) return Facing{Pose::FORWARD, false};
  if (direction == IntegerPair(0, -1)) return Facing{Pose::BACKWARD, true};
  if (direction == IntegerPair(0, 1)) return Facing{Pose::FORWARD, true};
  return std::nullopt;
}

std::string describe(const GameAction& action) {
  std::string text = action.action();
  for (const auto& param : action.params()) text += " " + params::describe(param);
  return text;
}

// The direction travels as coordinate text, which run turns back into a pair through params::pair.
GameActionPtr stepAction(const IntegerPair& direction) {
  return std::make_shared<GameAction>(Action::STEP_TO_DIRECTION, GameAction::Params{direction.toCoordString()});
}

}  // namespace

// The map is looked up once, here, and held as a plain pointer. A figure made before any GameMap
// exists keeps null, and its moves then plan nothing and pass on to the next action.
Character::Character(std::shared_ptr<CharacterVO> vo)
    : GameObject(IntegerPair(1, 1)),
      vo_(std::move(vo)),
      usermap_(GameMap::existing() != nullptr ? GameMap::existing()->userMap().get() : nullptr) {
  addEventListener(platform::TouchEvent::TOUCH,
                   [this](platform::Event& event) { onTouch(static_cast<platform::TouchEvent&>(event)); });
}

// A figure dropped without being hidden or disposed (its bakery laid anew off the stage, where no
// removal disposes it) leaves no clip on the clock.
Character::~Character() {
  // The tween callbacks hold a bare this, so they have to leave the clock before the figure goes.
  stopTweens();
  if (clip_) platform::Juggler::main().remove(clip_.get());
}

std::shared_ptr<Character> Character::self() { return std::static_pointer_cast<Character>(sharedFromThis()); }

void Character::startGauge(const std::string& caption) {
  GameObject::startGauge(caption);
  gauge()->setX(wrapper()->x() - gauge()->width() * 0.5f);
  gauge()->setY(wrapper()->y() - gauge()->width() * 0.5f);
}

// Ignored while there is no queue, that is after hideCharacter or dispose. Behind a running
// action, two calls come out in reverse: A and then B put in front run as B, A.
void Character::putActionInFront(GameActionPtr action) {
  if (!actionQueue_) return;
  actionQueue_->push_front(std::move(action));
  if (!actionExist_) handleNextAction();
}

void Character::pushAction(GameActionPtr action) {
  if (!actionQueue_) return;
  actionQueue_->push_back(std::move(action));
  if (!actionExist_) handleNextAction();
}

// Gives the figure a fresh queue, also after hideCharacter dropped the old one. Running tweens are
// not stopped: their completion calls handleNextAction, which picks up whatever was queued
// meanwhile.
void Character::clearQueue() {
  actionQueue_.emplace();
  walk_.reset();
  playAnimationForDirection(Pose::STAND, prevDirection_.value_or(IntegerPair(1, 0)));
  if (!animationOnGoing_) actionExist_ = false;
}

// Read at the start of each step, so a change of fever alters the next step and not the one under
// way.
double Character::secPerStep() const {
  return GameConstants::IS_FEVER ? GameConstants::FEVER_SEC_PER_STEP : GameConstants::SEC_PER_STEP;
}

// Instant actions call back into this method from run, so a row of them nests on the stack until a
// step, a timed animation or the end of the queue returns.
void Character::handleNextAction() {
  if (!actionQueue_ || actionQueue_->empty()) {
    actionExist_ = false;
    if (prevDirection_) playAnimationForDirection(Pose::STAND, *prevDirection_);
    return;
  }
  const auto keep = self();  // an action may take the figure off the map
  actionExist_ = true;
  // prevAction_ owns the action that run works on by reference, and a nested handleNextAction
  // replaces it. Code in run must therefore not use the action or its arguments after moving on.
  prevAction_ = actionQueue_->front();
  actionQueue_->pop_front();
  Logger::writeLog(LogTag::CHARACTER_ACTION, vo_->code() + " at " + position().toCoordString() + ": " + describe(*prevAction_));
  run(*prevAction_);
}

// Each path has to lead to handleNextAction, at once or through a tween, or the queue stands still
// with actionExist_ set. DISPOSE is the exception, since it drops the queue.
void Character::run(const GameAction& action) {
  const auto& name = action.action();
  const auto& args = action.params();
  if (!hasEnoughParams(action)) {
    Logger::writeLog(LogTag::CHARACTER_ACTION, "Not enough parameter: " + describe(action));
    return handleNextAction();
  }
  if (name == Action::MOVE_TO) return moveTo(params::pair(args[0]));
  if (name == Action::MOVE_TO_FURNITURE) {
    if (const auto piece = params::object<Furniture>(args[0])) return moveToFurniture(*piece);
    return handleNextAction();
  }
  if (name == Action::STEP_TO_DIRECTION) return stepForward(params::pair(args[0]));
  if (name == Action::ANIMATION) {
    // The clip name is used as given, without a direction suffix. With a length of 0 or less the
    // clip stays up until cancelAnimation is called.
    startTimedTween(params::number(args[1]), [this] { cancelAnimation(); });
    putUpClip(params::text(args[0]));
    return;
  }
  if (name == Action::ANIMATION_TO_CURRENT_DIR) {
    return playCharacterAnimation(params::text(args[0]), static_cast<int>(params::number(args[1])));
  }
  if (name == Action::DISPOSE) return hideCharacter();
  if (name == Action::LOOK_DIRECTION) {
    playAnimationForDirection(Pose::STAND, params::pair(args[0]));
  } else if (name == Action::LOOK_FURNITURE) {
    if (const auto piece = params::object<Furniture>(args[0])) {
      // A piece at (5, 3) seen from (5, 4) gives (0, -1), the mirrored backward clip. For a piece
      // that is not directly beside the figure the difference is no unit direction, so no other
      // clip is put up.
      IntegerPair toward = piece->position();
      playAnimationForDirection(Pose::STAND, toward.sub(position()));
    }
  } else if (name == Action::MOVE_TO_IMMEDIATELY) {
    // A piece is jumped onto where it stands by then.
    const auto piece = params::object<Furniture>(args[0]);
    const IntegerPair tile = piece ? piece->position() : params::pair(args[0]);
    // Cell and drawn place are set together, because the next updatePositionValue works the cell
    // out from x and y again.
    placeAt(tile);
    const platform::Point point = PositionUtil::getTileDisplayCoord(tile);
    setX(point.x);
    setY(point.y);
  } else if (name == Action::PLAY_SOUND) {
    playSound(args);
  } else if (name == Action::STOP_SOUND) {
    SoundPlayer::stopSound(params::text(args[0]));
  } else if (name == Action::CALL_FUNC) {
    if (const auto call = params::function(args[0])) call();
  } else {
    return handleDefaultCases(action);
  }
  handleNextAction();
}

void Character::playSound(const GameAction::Params& args) {
  // Only args[0] is required. When the fifth argument reads as true, the sound under args[2] is
  // stopped first; the same text is then handed to playSound. The queue does not wait for the
  // sound to end.
  if (args.size() >= 5 && params::flag(args[4])) SoundPlayer::stopSound(params::text(args[2]));
  const std::function<void()> done = args.size() > 3 ? params::function(args[3]) : nullptr;
  const bool played = SoundPlayer::playSound(params::text(args[0]), args.size() > 1 && params::flag(args[1]),
                                             args.size() > 2 ? params::text(args[2]) : std::string(), done);
  // A refused sound never ends, so whoever waits for its end is told now.
  if (!played && done) done();
}

// A kind that run does not know is skipped, so it cannot hold up the actions behind it.
void Character::handleDefaultCases(const GameAction&) { handleNextAction(); }

// Puts the route's steps ahead of everything already queued: a route of (1, 0), (1, 0), (0, 1)
// becomes three step actions, and the first starts right away. Without a route nothing is added
// and the next queued action runs from where the figure stands.
void Character::moveTo(const IntegerPair& tile) {
  updatePositionValue();
  if (usermap_ != nullptr) {
    if (const Route route = PathFinder::astarToPoint(*usermap_, position(), tile)) {
      std::vector<GameActionPtr> steps;
      steps.reserve(route->size());
      for (const auto& step : *route) steps.push_back(stepAction(step));
      beginWalk(std::move(steps));
    }
  }
  handleNextAction();
}

// Works like moveTo, but heads for the piece's interaction points and ends by turning to the
// piece. That last action holds a shared pointer, so the piece lives at least until the figure has
// looked at it.
void Character::moveToFurniture(const Furniture& furniture) {
  updatePositionValue();
  if (usermap_ != nullptr) {
    if (const Route route = PathFinder::astar(*usermap_, position(), furniture.interactionPoints())) {
      std::vector<GameActionPtr> front;
      for (const auto& step : *route) front.push_back(stepAction(step));
      front.push_back(std::make_shared<GameAction>(
          Action::LOOK_FURNITURE,
          GameAction::Params{std::static_pointer_cast<Furniture>(GameObject::shared(const_cast<Furniture*>(&furniture)))}));
      beginWalk(std::move(front));
    }
  }
  handleNextAction();
}

// Must run before handleNextAction, while prevAction_ is still the move that planned the walk.
// Queue and walk_ share the same action pointers, by which replanWalk later tells the walk's steps
// from other actions.
void Character::beginWalk(std::vector<GameActionPtr> planned) {
  actionQueue_->insert(actionQueue_->begin(), planned.begin(), planned.end());
  walk_ = Walk{prevAction_, std::move(planned)};
}

// The walking clip is named by the direction suffix alone. The cell stays the old one until the
// step's tween completes.
void Character::stepForward(const IntegerPair& direction) {
  const platform::Point offset = PositionUtil::getTileDisplayCoord(direction);
  prevDirection_ = direction;
  // mirror only flips the sign, so the scale is made positive first; otherwise a second step
  // toward (0, 1) would turn the clip back.
  resetLookatDirection();
  if (const auto facing = facingOf(direction)) {
    putUpClip(facing->suffix);
    if (facing->mirrored) mirror();
  }
  tweenStepTo({x() + offset.x, y() + offset.y}, secPerStep());
}

void Character::tweenStepTo(platform::Point target, double seconds) {
  stepTarget_ = target;
  moveTween_ = platform::Juggler::main().tween(self(), seconds,
                                               platform::TweenOptions()
                                                   .to("x", target.x)
                                                   .to("y", target.y)
                                                   .onComplete([this] {
                                                     // Cleared before handleNextAction, which may start
                                                     // the next step and store its tween here. The cell
                                                     // is updated before it too, so that the next action
                                                     // sees where the step ended.
                                                     moveTween_.reset();
                                                     animationOnGoing_ = false;
                                                     updatePositionValue();
                                                     handleNextAction();
                                                   }));
}

// Shifts the figure by whole cells along with the pieces, even in the middle of a step.
void Character::moveWithFurniture(const IntegerPair& shift) {
  const platform::Point offset = PositionUtil::getTileDisplayCoord(shift);
  placeAt(position().clone().add(shift));
  setX(x() + offset.x);
  setY(y() + offset.y);
  if (!moveTween_) return;
  // The step goes on from the moved point for the time it had left.
  const double left = std::max(0.0, moveTween_->totalTime() - moveTween_->currentTime());
  // The old tween still pulls toward the unshifted target, so a new one replaces it. A step of 0.5
  // seconds that has run for 0.2 goes on for 0.3.
  platform::Juggler::main().remove(moveTween_.get());
  tweenStepTo({stepTarget_.x + offset.x, stepTarget_.y + offset.y}, left);
}

// Swaps the rest of a walk for the move that planned it, which then searches a route on the
// changed map. With step S1 running and F, S2, S3, X queued, where S2 and S3 belong to the walk,
// the planner M gives F, M, X. A walk that is already over is just forgotten.
void Character::replanWalk() {
  if (!walk_ || !actionQueue_) return;
  const Walk walk = std::move(*walk_);
  walk_.reset();
  const auto planned = [&walk](const GameActionPtr& action) {
    return std::find(walk.planned.begin(), walk.planned.end(), action) != walk.planned.end();
  };
  const auto next = std::find_if(actionQueue_->begin(), actionQueue_->end(), planned);
  const bool stepping = moveTween_ != nullptr && planned(prevAction_);
  if (next == actionQueue_->end() && !stepping) return;
  // The planner takes the place of the first step left; with none left, it comes next.
  const auto place = next == actionQueue_->end() ? 0 : next - actionQueue_->begin();
  // The actions before place are not part of the walk, so the index still holds after the erase.
  std::erase_if(*actionQueue_, planned);
  actionQueue_->insert(actionQueue_->begin() + place, walk.planner);
}

void Character::playAnimationForDirection(const std::string& pose, const IntegerPair& direction) {
  resetLookatDirection();
  // The direction is remembered even when it is no unit direction and no clip is chosen for it;
  // later standing poses start from this value.
  prevDirection_ = direction;
  const auto facing = facingOf(direction);
  if (!facing) return;
  putUpClip(pose + "_" + facing->suffix);
  if (facing->mirrored) mirror();
}

void Character::playCharacterAnimation(const std::string& pose, int seconds) {
  startTimedTween(seconds, [this] { handleNextAction(); });
  playAnimationForDirection(pose, prevDirection_.value_or(IntegerPair(1, 0)));
}

// A tween without target values serves as a plain timer. Its handle is cleared before done runs,
// since done may start the next timed action and store a new one.
void Character::startTimedTween(double seconds, std::function<void()> done) {
  timeTween_ = platform::Juggler::main().tween(self(), seconds > 0 ? seconds : UNTIL_CANCELLED,
                                               platform::TweenOptions().onComplete([this, done = std::move(done)] {
                                                 timeTween_.reset();
                                                 done();
                                               }));
}

// Ends a timed animation early and is also what its timer calls at the end. A step under way is
// cut off between cells; the next move works out the cell from the drawn place.
void Character::cancelAnimation() {
  stopTweens();
  animationOnGoing_ = false;
  handleNextAction();
}

void Character::updatePositionValue() { placeAt(PositionUtil::getTileIdx({x(), y()})); }

void Character::resetLookatDirection() {
  if (clip_) clip_->setScaleX(std::abs(clip_->scaleX()));
}

void Character::mirror() {
  if (clip_) clip_->setScaleX(-clip_->scaleX());
}

bool Character::mirrored() const { return clip_ && clip_->scaleX() < 0; }

// Asking for the clip already up keeps it and its current frame, so a walk in one direction does
// not restart its animation at each step.
void Character::putUpClip(const std::string& name) {
  if (!clipTexture_ || name != prevAniName_) {
    prevAniName_ = name;
    releaseClip();
    const std::string textureName = vo_->textureName();
    const std::string file = textureName + "_" + name + ".png";
    // A texture name "baker" and a clip name "wave" give the file "baker_wave.png".
    clipTexture_ = std::make_unique<TextureHold>(textureName, file);
    std::vector<std::shared_ptr<platform::Texture>> frames;
    if (const auto atlas = clipTexture_->atlas()) {
      frames = atlas->getTextures();
    } else if (const auto still = clipTexture_->texture()) {
      frames.push_back(still);
    }
    clip_ = std::make_shared<platform::MovieClip>(std::move(frames), CLIP_FPS);
    // The pivot in the middle lets mirror flip the clip in place. For a width of 80 and an origin
    // x of 30, x becomes 40 - 30 = 10, so the left edge lies at -30 either way.
    clip_->setPivotX(clip_->width() * 0.5f);
    const platform::Point origin = TextureDataManager::getInstance().characterOrigin(textureName, name);
    clip_->setX(clip_->pivotX() - origin.x);
    clip_->setY(-origin.y);
    if (overlay_) overlay_->setX(clip_->x());
    checkIndication();
    animationOnGoing_ = true;
  }
  platform::Juggler::main().add(clip_);
  wrapper()->addChild(clip_);
}

void Character::releaseClip() {
  if (clip_) {
    // The clip goes before the texture hold that its frames came from.
    platform::Juggler::main().remove(clip_.get());
    clip_->removeFromParent();
    clip_.reset();
  }
  clipTexture_.reset();
}

// Replaces the icon over the figure; null just takes the current one away.
void Character::drawOverheadIcon(std::shared_ptr<platform::DisplayObject> icon) {
  if (overlay_) {
    platform::Juggler::main().removeTweens(overlay_);
    overlay_->removeFromParent(true);
  }
  overlay_ = std::move(icon);
  if (!overlay_) return;
  overlay_->setPivotX(overlay_->width() * 0.5f);
  overlay_->setPivotY(overlay_->height() * 0.5f);
  overlay_->setX(clip_ ? clip_->x() : 0);
  // The icon is not yet in the wrapper, so its own height does not count. With a wrapper height of
  // 100 and an icon height of 40, y is -100 - 20 + 10 = -110, and the full-size icon reaches 10
  // into the figure's height.
  overlay_->setY(-wrapper()->height() - overlay_->pivotY() + 10);
  overlay_->setScale(0.5f);
  platform::Juggler::main().tween(overlay_, ICON_POP_TIME, platform::TweenOptions().to("scale", 1).transition("easeOutBounce"));
  wrapper()->addChild(overlay_);
}

// Does not move the queue on; a caller that wants the figure to continue calls handleNextAction
// afterwards, as cancelAnimation does.
void Character::stopTweens() {
  if (moveTween_) platform::Juggler::main().remove(moveTween_.get());
  if (timeTween_) platform::Juggler::main().remove(timeTween_.get());
  moveTween_.reset();
  timeTween_.reset();
}

void Character::hideCharacter() {
  // The queue is removed, not just emptied, so pushed actions are ignored until clearQueue makes a
  // new one.
  actionQueue_.reset();
  walk_.reset();
  stopTweens();
  // Nothing runs any more: a later clearQueue gives back a figure that takes actions at once.
  actionExist_ = false;
  animationOnGoing_ = false;
  drawOverheadIcon(nullptr);
  releaseClip();
  prevAniName_.clear();
  setVisible(false);
  // Sent last, when the figure is fully reset, so a listener can already give it a new queue.
  CustomerEvent disposed(CustomerEvent::DISPOSED);
  dispatchEvent(disposed);
}

// A figure that is not to be released on removal keeps its queue, tweens and listeners and can go
// on once it is put back.
void Character::onRemovedFromStage() {
  if (!releaseWhenRemoved()) return;
  removeEventListeners();
  dispose();
}

// Clears much the same state as hideCharacter but sends no DISPOSED event. The base class comes
// last, after the clip and icon have been taken out of the wrapper.
void Character::dispose() {
  actionQueue_.reset();
  walk_.reset();
  stopTweens();
  releaseClip();
  drawOverheadIcon(nullptr);
  prevAniName_.clear();
  GameObject::dispose();
}

void Character::notIndicated() {
  GameObject::notIndicated();
  if (clip_) clip_->setColor(GameConstants::TUTORIAL_FADE_COLOR);
}

void Character::removeNotIndicatedEffect() {
  GameObject::removeNotIndicatedEffect();
  if (clip_) clip_->setColor(GameConstants::TUTORIAL_NOT_INDICATED);
}

}  // namespace velku
