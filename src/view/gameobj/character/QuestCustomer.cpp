/*
 * Runs the visit of a figure that carries a quest chapter. spawn queues the walk to the entrance
 * and starts the timer, then checkTimeAndWander adds one stop at a time and queues itself again
 * until the time is over. Both the timer and a tap only raise isTimeOver_, so the figure leaves at
 * its next check and not in the middle of a stop.
 */
#include "view/gameobj/character/QuestCustomer.h"

#include "batch/queue/ActionQueue.h"
#include "batch/queue/GameSysActionConstants.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/QuestState.h"
#include "data/vo/ScenarioVO.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/VisitHelpers.h"
#include "view/gameobj/furniture/Furniture.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"

namespace velku {

namespace {

using Action = CharacterActionConstant;
using Pose = CharacterAnimationConstants;

using visit::action;

}  // namespace

QuestCustomer::QuestCustomer(std::shared_ptr<CharacterVO> vo) : Customer(std::move(vo)) {
  addEventListener(platform::TouchEvent::TOUCH,
                   [this](platform::Event& event) { onClick(static_cast<platform::TouchEvent&>(event)); });
}

void QuestCustomer::spawn() {
  setVisible(true);
  playAnimationForDirection(Pose::STAND, IntegerPair(1, 0));
  drawOverheadIcon(std::make_shared<GameObjectOverlay>(SWFDomains::USER_INTERFACE, SYMBOL));
  // Drops the plan of an earlier visit before the new one is queued. Without a map the figure then
  // just stands there with its icon.
  clearQueue();
  if (usermap() == nullptr) return;
  pushAction(action(Action::MOVE_TO, {usermap()->entrance()}));
  isTimeOver_ = false;
  // The list is taken once per visit, so a piece placed later is not visited.
  furnitures_.clear();
  for (const auto& child : usermap()->overLayer()->subObjects())
    if (auto piece = std::dynamic_pointer_cast<Furniture>(child)) furnitures_.push_back(std::move(piece));
  // The timer runs on when the figure hides; it then only marks a hidden figure.
  tween_ = platform::Juggler::main().tween(
      std::static_pointer_cast<QuestCustomer>(sharedFromThis()), VISIT_SECONDS,
      platform::TweenOptions().onComplete([weak = std::weak_ptr<QuestCustomer>(
                                               std::static_pointer_cast<QuestCustomer>(sharedFromThis()))] {
        if (const auto figure = weak.lock()) figure->setTimeOver();
      }));
  checkTimeAndWander();
}

// The call at the end of each round stands behind the walk and the pose. If the minute runs out
// during the walk, the figure still arrives and stands its 3 s before it turns to leave.
void QuestCustomer::checkTimeAndWander() {
  Logger::writeLog(LogTag::CHARACTER_ACTION,
                   "Character[" + vo()->code() + "] : current time = " + std::to_string(tween_ ? tween_->currentTime() : 0));
  // In a shop without furniture the figure goes to the entrance and straight out again.
  if (isTimeOver_ || furnitures_.empty()) {
    pushAction(action(Action::MOVE_TO, {visit::spawnCell(*usermap())}));
    pushAction(action(Action::DISPOSE));
    return;
  }
  pushAction(action(Action::MOVE_TO_FURNITURE, {visit::pick(furnitures_)}));
  pushAction(action(Action::ANIMATION_TO_CURRENT_DIR, {Pose::STAND, STAY_SECONDS}));
  pushAction(visit::call([this] { checkTimeAndWander(); }));
}

void QuestCustomer::onClick(platform::TouchEvent& event) {
  if (!scenario_ || event.getTouch(this, platform::TouchPhase::ENDED) == nullptr) return;
  // A chapter that has not been opened has no quest to start.
  const QuestPtr quest = scenario_->currentQuest();
  if (!quest) return;
  quest->setState(QuestState::TRIGGERED);
  quest->setIsNew(true);
  quest->setIsOpeningPlayed(true);
  // The scene goes to the game's shared queue, not to the figure's own, so it does not line up
  // behind the walks waiting there.
  velku::ActionQueue::getInstance().pushAction(
      std::make_shared<GameAction>(GameSysActionConstants::PLAY_NOVEL, GameAction::Params{quest->openingScript()}));
  // With the scenario gone, a further tap on the departing figure ends at the first test of
  // onClick.
  scenario_.reset();
  setTimeOver();
  drawOverheadIcon(nullptr);
}

}  // namespace velku
