/*
 * Holds the acts of the called customers, who litter, empty stands or pay prizes for taps. Each
 * spawn resets the figure, queues the walk to the entrance and starts the queue; a choose or check
 * step then appends the next stretch and either queues itself again or ends with the way out. Time
 * limits only set a flag that the next check reads. Stands are picked when a stretch is planned,
 * so the acts done on arrival test the stand once more.
 */
#include "view/gameobj/character/RegularCustomerKinds.h"

#include <cmath>

#include "batch/ItemLists.h"
#include "batch/shop/CustomerTouchRewardBatch.h"
#include "data/constants/BatchParameterType.h"
#include "platform/display/Touch.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/VisitHelpers.h"
#include "view/gameobj/furniture/Furniture.h"
#include "view/gameobj/machine/Stand.h"

namespace velku {

namespace {

using Action = CharacterActionConstant;
using Pose = CharacterAnimationConstants;

using visit::action;
using visit::call;

GameActionPtr walkTo(const std::shared_ptr<Furniture>& piece) { return action(Action::MOVE_TO_FURNITURE, {piece}); }
// Converts the pointer so that the action carries the same pointer type as a walk to any other
// piece.
GameActionPtr walkTo(const std::shared_ptr<Stand>& stand) { return walkTo(std::static_pointer_cast<Furniture>(stand)); }

// Sets the flag through a weak link when the seconds have run on the animation clock.
template <class Figure>
platform::JugglerId timeLimit(Figure& figure, double seconds, bool Figure::*flag) {
  // The timer must not keep the figure alive, and it may fire after the figure is gone.
  const std::weak_ptr<Figure> weak = std::static_pointer_cast<Figure>(figure.sharedFromThis());
  return platform::Juggler::main().delayedCall(
      [weak, flag] {
        if (const auto alive = weak.lock()) (*alive).*flag = true;
      },
      seconds);
}

}  // namespace

// --- throw trash

RegularThrowTrashCustomer::RegularThrowTrashCustomer(std::shared_ptr<CharacterVO> vo) : RegularCustomer(std::move(vo)) {}

RegularThrowTrashCustomer::~RegularThrowTrashCustomer() { platform::Juggler::main().removeByID(timeLimit_); }

void RegularThrowTrashCustomer::spawn() {
  RegularCustomer::spawn();
  dropsLeft_ = record<RegularThrowTrashCustomerVO>().trashCnt();
  if (usermap() == nullptr) return;
  append(action(Action::MOVE_TO, {usermap()->entrance()}));
  // Reset here because the same figure may be spawned again after it has gone out.
  isTimeOver_ = goingOut_ = false;
  // A timer left from an earlier visit would otherwise end the new one too soon.
  platform::Juggler::main().removeByID(timeLimit_);
  timeLimit_ = timeLimit(*this, TIME_LIMIT_SECONDS, &RegularThrowTrashCustomer::isTimeOver_);
  furnitures_ = furnitures();
  append(call([this] { check(); }));
  startIfIdle();
}

void RegularThrowTrashCustomer::check() {
  if (isTimeOver_ || dropsLeft_ < 0 || furnitures_.empty()) {
    // A drop puts a check in front while another waits at the end, so more than one can be queued.
    // This keeps a later one from clearing the walk out that the first has planned.
    if (goingOut_) return;
    goingOut_ = true;
    clearQueue();
    return queueLeave();
  }
  append(walkTo(visit::pick(furnitures_)));
  // The drop comes before that walk at the latest.
  const std::size_t waiting = actionQueue()->size();
  // The walk just appended makes the size at least 1, so there is always a place to choose. With
  // three actions waiting the places are 0 to 2, and 2 is right before the walk.
  actionQueue()->insert(actionQueue()->begin() + static_cast<std::ptrdiff_t>(visit::index(waiting)),
                        call([this] { dropTrash(); }));
  append(call([this] { check(); }));
}

void RegularThrowTrashCustomer::dropTrash() {
  Customer::dropTrash();
  --dropsLeft_;
  // What is put in front last runs first: the anger pose plays, and then the check runs.
  putActionInFront(call([this] { check(); }));
  putActionInFront(pose(Pose::ANGER, POSE_SECONDS));
}

// --- take-out much

int RegularTakeoutMuchCustomer::countAfterTakeout(int count, double elapsed, double total, double effect) {
  // Keeps the division below from a zero total; the count stays as it was.
  if (total <= 0) return count;
  // Scales the count by the time still left and by the part the customer leaves behind, rounded
  // down: 100 pieces, 30 of 120 seconds gone and an effect of 0.25 give 100 * 0.75 * 0.75 = 56.25,
  // so 56.
  return static_cast<int>(std::floor(count * (1 - elapsed / total) * (1 - effect)));
}

void RegularTakeoutMuchCustomer::spawn() {
  RegularCustomer::spawn();
  if (usermap() == nullptr) return;
  append(action(Action::MOVE_TO, {usermap()->entrance()}));
  append(call([this] { choose(); }));
  startIfIdle();
}

void RegularTakeoutMuchCustomer::choose() {
  const auto stands = sellingStands();
  const auto counters = cashers();
  if (stands.empty() || counters.empty()) return goOutWithComment(Pose::STAND, true);
  stand_ = visit::pick(stands);
  append(walkTo(stand_));
  // Queued behind the walk, so the count and the sale time are read on arrival and not when the
  // stand is picked.
  append(call([this] { takeOut(stand_); }));
  append(pose(Pose::LOOK, POSE_SECONDS));
  append(walkTo(visit::pick(counters)));
  append(pose(Pose::STAND, POSE_SECONDS));
  queueLeave();
}

void RegularTakeoutMuchCustomer::takeOut(const std::shared_ptr<Stand>& stand) {
  // The stand may have stopped selling during the walk. The pose, the counter and the way out are
  // still waiting then, so they are cleared and the comment and its own way out take their place.
  if (!standFilter(*stand)) return goOutWithComment(Pose::STAND, true);
  // A stand without a run has no share to take from.
  if (stand->totalTime() <= 0) return;
  const double effect = record<RegularTakeoutMuchCustomerVO>().effect();
  changeStand(stand, countAfterTakeout(stand->bread()->cnt(), stand->currentTime(), stand->totalTime(), effect));
}

// --- eat much

void RegularEatMuchCustomer::spawn() {
  RegularCustomer::spawn();
  visitsLeft_ = record<RegularEatMuchCustomerVO>().times();
  if (usermap() == nullptr) return;
  append(action(Action::MOVE_TO, {usermap()->entrance()}));
  append(call([this] { choose(); }));
  startIfIdle();
}

// Plans one visit per call. With 2 visits allowed, the third call finds 0 left and goes out with
// the comment.
void RegularEatMuchCustomer::choose() {
  const auto stands = sellingStands();
  const auto counters = cashers();
  // Nothing needs clearing, since this call is the last action of each round.
  if (stands.empty() || counters.empty() || visitsLeft_ <= 0) return goOutWithComment(Pose::DISAPPOINTMENT, false);
  --visitsLeft_;
  stand_ = visit::pick(stands);
  append(walkTo(stand_));
  append(pose(Pose::HAPPY, POSE_SECONDS));
  const double effect = record<RegularEatMuchCustomerVO>().effect();
  // Runs at once while the walk is only queued, so the stock falls as the round is planned. An
  // effect of 0.5 turns 25 into floor(12.5) = 12.
  changeStand(stand_, static_cast<int>(std::floor(stand_->bread()->cnt() * (1 - effect))));
  append(walkTo(visit::pick(counters)));
  append(pose(Pose::LOOK, POSE_SECONDS));
  append(call([this] { choose(); }));
}

// --- draw poster

void RegularDrawPosterCustomer::spawn() {
  RegularCustomer::spawn();
  if (usermap() == nullptr) return;
  append(action(Action::MOVE_TO, {usermap()->entrance()}));
  append(call([this] { choose(); }));
  startIfIdle();
}

void RegularDrawPosterCustomer::choose() {
  const auto stands = sellingStands();
  // A shop without a counter is turned down as well, although this act has no walk to one.
  if (stands.empty() || cashers().empty()) return goOutWithComment(Pose::SPECIAL, true);
  stand_ = visit::pick(stands);
  append(walkTo(stand_));
  append(call([this] { draw(stand_); }));
  append(pose(Pose::SPECIAL, POSE_SECONDS));
  queueLeave();
}

void RegularDrawPosterCustomer::draw(const std::shared_ptr<Stand>& stand) {
  // Tests again on arrival, since the sale may have ended on the way; clearing drops the pose and
  // the way out that still wait.
  if (!standFilter(*stand)) return goOutWithComment(Pose::SPECIAL, true);
  changeStand(stand, 0);
}

// --- touch

RegularTouchCustomer::RegularTouchCustomer(std::shared_ptr<CharacterVO> vo)
    : RegularCustomer(std::move(vo)), touchesLeft_(record<RegularTouchCustomerVO>().touchCnt()) {}

RegularTouchCustomer::~RegularTouchCustomer() { stopTimeLimit(); }

int RegularTouchCustomer::prizeCount(int cntMin, int cntMax, double draw) {
  // For 2 to 5 a draw of 0.5 gives 2 + floor(1.5) = 3. Equal bounds always give that one number.
  return cntMin + static_cast<int>(std::floor(draw * (cntMax - cntMin)));
}

void RegularTouchCustomer::spawn() {
  RegularCustomer::spawn();
  if (usermap() == nullptr) return;
  append(action(Action::MOVE_TO, {usermap()->entrance()}));
  isTimeOver_ = false;
  stopTimeLimit();
  timeLimit_ = timeLimit(*this, TIME_LIMIT_SECONDS, &RegularTouchCustomer::isTimeOver_);
  furnitures_ = furnitures();
  // Called directly, as nothing is running yet; its steps line up behind the walk to the entrance.
  check();
  startIfIdle();
}

void RegularTouchCustomer::stopTimeLimit() {
  platform::Juggler::main().removeByID(timeLimit_);
  // Forgetting the id keeps a later stop from asking for a timer that is already gone.
  timeLimit_ = 0;
}

// The flag is read only between rounds, so a walk and pose already queued are finished before the
// figure leaves.
void RegularTouchCustomer::check() {
  if (isTimeOver_ || furnitures_.empty()) return queueLeave();
  append(walkTo(visit::pick(furnitures_)));
  append(pose(Pose::STAND, POSE_SECONDS));
  append(call([this] { check(); }));
}

void RegularTouchCustomer::stepForward(const IntegerPair& direction) {
  RegularCustomer::stepForward(direction);
  // The pose goes ahead of whatever is waiting, so it interrupts the plan without replacing it.
  if (visit::draw() < SPECIAL_STEP_PROB) putActionInFront(action(Action::ANIMATION, {Pose::SPECIAL, SPECIAL_STEP_SECONDS}));
}

void RegularTouchCustomer::onTouch(platform::TouchEvent& event) {
  if (gaugeOnProgress()) return;
  // Touch stays off until the payment has answered. touchesLeft_ falls only then, so a second tap
  // in between could start a payment beyond the allowed number. The ways out that pay nothing
  // switch touch on again themselves.
  setTouchable(false);
  const bool tapped = event.getTouch(this, platform::TouchPhase::ENDED) != nullptr && event.touches().size() == 1;
  if (!tapped || touchesLeft_ <= 0) return setTouchable(true);
  payPrize();
}

void RegularTouchCustomer::payPrize() {
  const auto& regular = record<RegularTouchCustomerVO>();
  const RandomRewardPtr prize = regular.touchReward().randomReward(regular.favorLevel());
  const ItemPtr item =
      prize ? ItemVO::makeAmount(prize->rewardCode(), prizeCount(prize->rewardCntMin(), prize->rewardCntMax(), visit::draw()))
            : nullptr;
  // A table without a prize for the level pays nothing and uses no tap.
  if (!item) return setTouchable(true);
  putActionInFront(action(Action::ANIMATION, {Pose::SPECIAL, POSE_SECONDS}));
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::TARGET, std::static_pointer_cast<GameObject>(sharedFromThis()));
  ItemLists::set(*param, BatchParameterType::GAIN, {item});
  ItemLists::set(*param, BatchParameterType::POPOUT, {item});
  param->set(BatchParameterType::ACTION_DESC, regular.code());
  // The callback holds a strong reference, so the figure is still there when the answer comes.
  std::make_shared<CustomerTouchRewardBatch>()->startBatch(
      param, [self = std::static_pointer_cast<RegularTouchCustomer>(sharedFromThis())](BatchParamPtr done) {
        // An answer without a result counts as unpaid.
        self->onPrizePaid(done->getOr(BatchParameterType::RESULT, false));
      });
}

void RegularTouchCustomer::onPrizePaid(bool paid) {
  cancelAnimation();
  // The count falls only for a paid prize, so a failed payment costs no tap. With 3 taps allowed,
  // the third paid one sends the figure out.
  if (paid && --touchesLeft_ == 0) {
    // The figure is leaving already, so the limit has nothing left to end. The check waiting in
    // the queue must go as well, or it would plan another round.
    stopTimeLimit();
    // The waiting plan goes; the pose of the tap plays out before the walk.
    if (actionQueue()) actionQueue()->clear();
    queueLeave();
    startIfIdle();
  }
  // Touch comes back even after the last prize; onTouch then turns taps away because touchesLeft_
  // is 0.
  setTouchable(true);
}

}  // namespace velku
