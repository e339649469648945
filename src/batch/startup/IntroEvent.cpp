/*
 * Plays the opening as three batches of actions, each batch queuing the callback that starts the
 * next. begin() leads to the naming, whose `done` calls walkToTheBakery(); the guide's arrival
 * then calls enterTheBakery(), which queues the finish hook. These callbacks hold the object
 * weakly, so its owner must keep it until the finish hook has run, or the opening stops without a
 * sign.
 */
#include "batch/startup/IntroEvent.h"

#include "batch/queue/ActionQueue.h"
#include "batch/queue/GameSysActionConstants.h"
#include "data/GameStateConstants.h"
#include "data/constants/GameConstants.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/character/CharacterActionConstant.h"

namespace velku {

namespace {

using K = GameSysActionConstants;
using Act = CharacterActionConstant;

constexpr int SCENE_PRIORITY = 3;
constexpr int AFTER_PRIORITY = 0;
const std::string WEST = "(-1,0)";

}  // namespace

IntroEvent::IntroEvent(Figures figures, IntegerPair bakeryStart, Hooks hooks)
    : figures_(std::move(figures)), bakeryStart_(bakeryStart), hooks_(std::move(hooks)) {}

void IntroEvent::push(const std::string& action, GameAction::Params params, int priority) {
  hooks_.push(std::make_shared<GameAction>(action, std::move(params), priority));
}

// Wraps a figure's action in a system action: the outer parameters are the figure, the action's
// name and the action's own parameters. The order thus takes its turn in the system queue, unlike
// the pushAction() calls in begin(), which go straight to the figures.
void IntroEvent::order(const Figure& figure, const std::string& action, GameAction::Params params, int priority) {
  push(K::PUSH_ACTION_TO_CHAR, {figure, action, std::move(params)}, priority);
}

void IntroEvent::begin() {
  for (const Figure& figure : {figures_.guide, figures_.hero, figures_.mother})
    figure->pushAction(std::make_shared<GameAction>(Act::LOOK_DIRECTION, GameAction::Params{WEST}));
  // Needs the object to be owned by a shared_ptr already; otherwise the weak pointer is empty and
  // the naming never opens.
  std::weak_ptr<IntroEvent> weak = weak_from_this();
  push(K::CHANGE_CAM_STATE, {CameraActionState::UNUSABLE}, SCENE_PRIORITY);
  push(K::PLAY_NOVEL, {std::string("TQuest1_01.txt")}, SCENE_PRIORITY);
  const ActionQueue::Function openNaming = [weak](const GameAction::Params&) {
    if (const auto self = weak.lock()) self->hooks_.openNaming([weak] {
        if (const auto intro = weak.lock()) intro->walkToTheBakery();
      });
  };
  push(K::CALL_FUNC, {openNaming, GameAction::Params{}}, SCENE_PRIORITY);
}

void IntroEvent::walkToTheBakery() {
  push(K::PLAY_NOVEL, {std::string("TQuest1_02.txt")}, SCENE_PRIORITY);
  push(K::CHANGE_GAME_STATE, {std::string(GameStateConstants::NOVEL_EVENT_STATE)}, SCENE_PRIORITY);
  // Each figure walks three tiles along its own row, the guide for example from (16,10) to
  // (13,10), and is then turned west again.
  const std::pair<const Figure*, const char*> walks[] = {
      {&figures_.guide, "(13,10)"}, {&figures_.hero, "(13,11)"}, {&figures_.mother, "(13,12)"}};
  for (const auto& [figure, tile] : walks) {
    order(*figure, Act::MOVE_TO, {std::string(tile)}, SCENE_PRIORITY);
    order(*figure, Act::LOOK_DIRECTION, {WEST}, SCENE_PRIORITY);
  }
  push(K::PLACE_CAM_ON_CENTER, {IntegerPair(26, 27), 2.0}, AFTER_PRIORITY);
  std::weak_ptr<IntroEvent> weak = weak_from_this();
  // Declared as std::function<void()> and not as a bare lambda, because the receiver finds it with
  // an any_cast to exactly that type.
  const std::function<void()> arrived = [weak] {
    if (const auto self = weak.lock()) self->enterTheBakery();
  };
  // Given to the guide after its walking orders, so it marks the guide's arrival; the hero and the
  // mother are not waited for.
  order(figures_.guide, Act::CALL_FUNC, {arrived}, AFTER_PRIORITY);
}

void IntroEvent::enterTheBakery() {
  std::weak_ptr<IntroEvent> weak = weak_from_this();
  push(K::PLAY_NOVEL, {std::string("TQuest1_2.txt")}, SCENE_PRIORITY);
  push(K::CHANGE_CAM_STATE, {CameraActionState::IDLE}, SCENE_PRIORITY);
  for (const Figure& figure : {figures_.guide, figures_.hero, figures_.mother})
    order(figure, Act::DISPOSE, {}, SCENE_PRIORITY);
  // `bakeryStart_` counts from the user map's corner, so that map's own start is added to get a
  // tile of the whole map: a start x of 4 becomes USER_MAP_START_X + 4.
  push(K::PLACE_CAM_ON_CENTER,
       {IntegerPair(GameConstants::USER_MAP_START_X + bakeryStart_.x, GameConstants::USER_MAP_START_Y + bakeryStart_.y), 1.0},
       SCENE_PRIORITY);
  push(K::CHANGE_GAME_STATE, {std::string(GameStateConstants::IN_GAME_STATE)}, AFTER_PRIORITY);
  const ActionQueue::Function finish = [weak](const GameAction::Params&) {
    if (const auto self = weak.lock()) self->hooks_.finish();
  };
  push(K::CALL_FUNC, {finish, GameAction::Params{}}, SCENE_PRIORITY);
}

}  // namespace velku
