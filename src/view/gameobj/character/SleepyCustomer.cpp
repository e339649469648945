/*
 * Plays one visit of a customer that falls asleep after its meal, as a queue of actions. spawn()
 * queues the walk to a stand, to a counter and back to the street; when the queue reaches
 * FIND_SEAT_AND_EAT, the meal and the nap are inserted ahead of the way out. isSleeping_ marks the
 * nap and is what lets a tap start the wake-up chore. When that chore completes, whatever is left
 * of the queue is replaced by leaving the table and the map.
 */
#include "view/gameobj/character/SleepyCustomer.h"

#include "batch/shop/BasicShopManagementBatch.h"
#include "data/ExtraDataHashKey.h"
#include "data/ExtraDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/constants/ItemCode.h"
#include "data/constants/QuestTargetKey.h"
#include "data/vo/BreadVO.h"
#include "platform/display/Touch.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/VisitHelpers.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/machine/Stand.h"

namespace velku {

namespace {

using Action = CharacterActionConstant;
using Pose = CharacterAnimationConstants;

using visit::action;
using visit::call;
using visit::pick;

}  // namespace

SleepyCustomer::SleepyCustomer(std::shared_ptr<CharacterVO> vo) : Customer(std::move(vo)) {}

int SleepyCustomer::wakeUpReward() { return ExtraDataManager::getInstance().intValue(ExtraDataHashKey::WAKE_UP_REWARD); }

// Without both a stand holding bread and a counter, only the last two steps are queued: the figure
// walks to a street cell and is disposed of.
void SleepyCustomer::spawn() {
  isSleeping_ = false;
  if (usermap() == nullptr) return;
  std::vector<std::shared_ptr<Stand>> stands;
  std::vector<std::shared_ptr<Furniture>> cashers;
  for (const auto& child : usermap()->overLayer()->subObjects()) {
    auto stand = std::dynamic_pointer_cast<Stand>(child);
    // Any stand that holds bread, sold out or not.
    if (stand && stand->bread()) stands.push_back(std::move(stand));
    if (auto counter = std::dynamic_pointer_cast<Casher>(child)) cashers.push_back(std::move(counter));
  }
  if (!stands.empty() && !cashers.empty()) {
    pushAction(action(Action::MOVE_TO, {usermap()->entrance()}));
    pushAction(call([this] { firstCustomer(); }));
    const auto stand = pick(stands);
    bread_ = stand->bread();
    pushAction(action(Action::MOVE_TO_FURNITURE, {std::static_pointer_cast<Furniture>(stand)}));
    // Read again on arrival, because the stand's bread may have changed during the walk. If it is
    // null by then, findSeatAndEat() inserts nothing and the customer goes home.
    pushAction(call([this, stand] { bread_ = stand->bread(); }));
    pushAction(action(Action::ANIMATION_TO_CURRENT_DIR, {Pose::LOOK, LOOK_SECONDS}));
    pushAction(action(Action::MOVE_TO_FURNITURE, {pick(cashers)}));
    pushAction(action(Action::ANIMATION_TO_CURRENT_DIR, {Pose::STAND, PAY_SECONDS}));
    pushAction(action(Action::FIND_SEAT_AND_EAT));
  }
  pushAction(action(Action::MOVE_TO, {visit::spawnCell(*usermap())}));
  pushAction(action(Action::DISPOSE));
}

void SleepyCustomer::handleDefaultCases(const GameAction& action) {
  if (action.action() == Action::DROP_TRASH) {
    dropTrash();
  } else if (action.action() == Action::FIND_SEAT_AND_EAT) {
    findSeatAndEat();
  }
  // Both actions above finish at once, with no walk or animation to wait for, so the queue has to
  // be moved on from here or the visit would stop at this step.
  handleNextAction();
}

void SleepyCustomer::findSeatAndEat() {
  if (usermap() == nullptr || !bread_) return;
  std::vector<std::shared_ptr<Table>> free;
  for (const auto& child : usermap()->overLayer()->subObjects()) {
    auto table = std::dynamic_pointer_cast<Table>(child);
    // An empty plate rules a table out even when nobody sits there, so a table left by a sleeper
    // is not offered here again until its plate is gone.
    if (table && table->chair() && !table->customer() && !table->emptyPlate()) free.push_back(std::move(table));
  }
  if (free.empty()) return;
  const auto seat = pick(free);
  setTable(seat);
  // The table is reserved before the walk begins, so that another search does not pick it while
  // this customer is still on the way.
  seat->setCustomer(std::static_pointer_cast<GameObject>(sharedFromThis()));
  ActionQueue plan = {action(Action::MOVE_TO_FURNITURE, {std::static_pointer_cast<Furniture>(seat->chair())}),
                      action(Action::MOVE_TO_IMMEDIATELY, {std::static_pointer_cast<Furniture>(seat->chair())}),
                      action(Action::LOOK_FURNITURE, {std::static_pointer_cast<Furniture>(seat)}),
                      call([seat, bread = bread_] { seat->placeBread(*bread); }),
                      action(Action::ANIMATION_TO_CURRENT_DIR, {Pose::EAT, EAT_SECONDS})};
  // The chance is drawn while the meal is planned, not after it; the drop itself then runs between
  // eating and the empty plate.
  if (visit::draw() < GameConstants::TRASH_PROB) plan.push_back(action(Action::DROP_TRASH));
  plan.insert(plan.end(), {call([seat] { seat->placeEmptyPlate(); }),
                           call([this] { startSleep(); }),
                           action(Action::ANIMATION_TO_CURRENT_DIR, {Pose::SLEEP, DOZE_SECONDS}),
                           call([this] { isSleeping_ = false; }),
                           call([this] { leaveSleepyTable(); })});
  // Inserted at the front, so the meal and nap run before the walk to the street that spawn()
  // queued.
  actionQueue()->insert(actionQueue()->begin(), plan.begin(), plan.end());
}

void SleepyCustomer::leaveSleepyTable() {
  // May run twice in one visit, once at the end of the nap and once after a wake-up; the second
  // call finds no table and does nothing.
  if (!table()) return;
  table()->setCustomer(nullptr);
  setTable(nullptr);
}

void SleepyCustomer::onTouch(platform::TouchEvent& event) {
  if (!isSleeping_ || event.touches().size() != 1 || event.getTouch(this, platform::TouchPhase::ENDED) == nullptr) return;
  static const BasicShopManagementBatch::Chore wakeUp{WAKE_UP_DESC, WAKE_UP_CAPTION, QuestTargetKey::GUEST_WAKE};
  // Blocks further taps while the chore runs, so one nap cannot start it twice; onWakeUpComplete()
  // lifts the block.
  setTouchable(false);
  // The completion callback holds a shared pointer, so the customer outlives the chore even if its
  // nap ends and it is taken off the map first.
  BasicShopManagementBatch::start(
      std::static_pointer_cast<GameObject>(sharedFromThis()), {ItemVO::makeAmount(ItemCode::GOLD, wakeUpReward())}, wakeUp,
      [] {}, [self = std::static_pointer_cast<SleepyCustomer>(sharedFromThis())](BatchParamPtr) { self->onWakeUpComplete(); });
}

void SleepyCustomer::onWakeUpComplete() {
  setTouchable(true);
  isSleeping_ = false;
  // A customer taken off the map meanwhile stays off.
  if (!actionQueue() || usermap() == nullptr) return;
  // The dropped steps include the one that frees the table, so it has to be queued again below, or
  // the table would stay reserved.
  clearQueue();
  cancelAnimation();
  pushAction(call([this] { leaveSleepyTable(); }));
  pushAction(action(Action::MOVE_TO, {visit::spawnCell(*usermap())}));
  pushAction(action(Action::DISPOSE));
}

}  // namespace velku
