/*
 * Runs the fever leader, which walks laps between the spawners and the entrance, gathers ordinary
 * customers it touches into a chain and sends them in to shop at the end of each lap. spawn starts
 * the clock and the walk to the entrance; startFever is a separate call that queues the laps.
 * endFever is reached after the last lap or once the clock has run out, and endUpFever follows
 * when the reward batch completes. followers_ holds the leader itself in slot 0, so loops over the
 * chain start at 1.
 */
#include "view/gameobj/character/FeverCustomer.h"

#include "batch/fever/EndFeverBatch.h"
#include "data/asset/SoundPlayer.h"
#include "data/character/CharacterTypeConstants.h"
#include "data/constants/GameConstants.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/VisitHelpers.h"
#include "view/gameobj/layer/Layer.h"
#include "view/ui/RootUI.h"

namespace velku {

namespace {

using Action = CharacterActionConstant;
using visit::action;
using visit::call;

// One slot shared by the whole class. It is weak, so it does not keep a leader alive, and
// getInstance gives null once the leader is gone.
std::weak_ptr<FeverCustomer>& current() {
  static std::weak_ptr<FeverCustomer> leader;
  return leader;
}

// The laps go out to spawner 1, 0, 1, 0, 1 and back to the entrance each time.
std::size_t lapSpawner(int lap) { return lap % 2 == 0 ? 1 : 0; }

}  // namespace

std::shared_ptr<FeverCustomer> FeverCustomer::getInstance() { return current().lock(); }

double FeverCustomer::secPerStep() const { return GameConstants::FEVER_SEC_PER_STEP; }

std::vector<std::shared_ptr<Customer>> FeverCustomer::followers() const {
  std::vector<std::shared_ptr<Customer>> chain;
  // Destroyed followers are left out, which closes the gap: with leader, A and B in the list and A
  // gone, B comes right behind the leader.
  for (const auto& each : followers_)
    if (auto follower = each.lock()) chain.push_back(std::move(follower));
  return chain;
}

void FeverCustomer::resetFollowers() {
  followers_.assign(1, std::static_pointer_cast<Customer>(sharedFromThis()));
}

void FeverCustomer::spawn() {
  current() = std::static_pointer_cast<FeverCustomer>(sharedFromThis());
  setVisible(true);
  clearQueue();
  resetFollowers();
  timeout_ = ended_ = false;
  stopTimer();
  std::weak_ptr<FeverCustomer> weak = current();
  // The time counts from spawn, so the walk to the entrance uses part of it. The callback just
  // raises a flag that handleNextAction reads, so it does not cut into an action under way.
  timer_ = platform::Juggler::main().delayedCall(
      [weak] {
        if (const auto leader = weak.lock()) {
          leader->timer_ = 0;
          leader->timeout_ = true;
        }
      },
      FEVER_SECONDS);
  if (usermap() != nullptr) pushAction(action(Action::MOVE_TO, {usermap()->entrance()}));
}

void FeverCustomer::startFever() {
  resetFollowers();
  clearQueue();
  SoundPlayer::stopSound(MUSIC_CHANNEL);
  SoundPlayer::playSound(FEVER_MUSIC, true, FEVER_CHANNEL);
  if (usermap() != nullptr) {
    for (int lap = 0; lap < LAPS; ++lap) {
      pushAction(action(Action::MOVE_TO, {usermap()->spawners()[lapSpawner(lap)]}));
      pushAction(action(Action::MOVE_TO, {usermap()->entrance()}));
      // Queued behind the return to the entrance, so the customers gathered on a lap are released
      // there and the next lap starts with the leader alone.
      pushAction(call([this] { makeFollowersEnter(); }));
    }
  }
  pushAction(call([this] { endFever(); }));
  Logger::writeLog(LogTag::FEVER, "fever started");
}

void FeverCustomer::stepForward(const IntegerPair& direction) {
  Customer::stepForward(direction);
  // Steps taken outside fever gather nobody.
  if (!GameConstants::IS_FEVER) return;
  collectFollowers();
  // Each follower takes one step toward the one in front of it.
  const auto chain = followers();
  // With leader, A and B in the chain, A follows the leader and B follows A. A customer gathered
  // on this very step is already included, its follow queued behind its walk to the tile the
  // leader is leaving.
  for (std::size_t i = 1; i < chain.size(); ++i)
    chain[i]->pushAction(action(Action::FOLLOW_CHARACTER, {std::static_pointer_cast<Character>(chain[i - 1])}));
}

void FeverCustomer::collectFollowers() {
  if (usermap() == nullptr) return;
  const Layer& layer = *usermap()->overLayer();
  const platform::Rectangle mine = getBounds(&layer);
  // The position is still the tile being left: it changes when the step ends.
  const IntegerPair leaving = position();
  for (const auto& child : layer.subObjects()) {
    auto customer = std::dynamic_pointer_cast<Customer>(child);
    if (!customer || customer.get() == this || customer->type() != CharacterTypeConstants::NORMAL ||
        !customer->visible() || customer->followedZendro())
      continue;
    // Both rectangles are in the layer's coordinates, which makes them comparable.
    if (customer->getBounds(&layer).intersection(mine).isEmpty()) continue;
    // The flag keeps the customer from being gathered a second time on the next step.
    customer->setFollowedZendro(true);
    customer->clearQueue();
    customer->pushAction(action(Action::MOVE_TO, {leaving}));
    followers_.push_back(customer);
  }
}

void FeverCustomer::makeFollowersEnter() {
  const auto chain = followers();
  for (std::size_t i = 1; i < chain.size(); ++i) {
    chain[i]->clearQueue();
    chain[i]->reserveInShopActions();
    // With the flag set after the visit is queued, collectFollowers passes over this customer on
    // the following laps.
    chain[i]->setFollowedZendro(true);
  }
  resetFollowers();
}

void FeverCustomer::handleNextAction() {
  if (timeout_ && !ended_) {
    timeout_ = false;
    // Drops the laps that remain together with the endFever queued behind them, which is why
    // endFever is called directly below.
    clearQueue();
    Customer::handleNextAction();
    endFever();
    return;
  }
  Customer::handleNextAction();
}

void FeverCustomer::endFever() {
  // Both the lap queue and the clock can lead here; the guard lets one spawn start a single reward
  // batch.
  if (ended_) return;
  ended_ = true;
  timeout_ = false;
  stopTimer();
  SoundPlayer::stopAllSound();
  SoundPlayer::stopSound(FEVER_CHANNEL);
  SoundPlayer::playSound(MUSIC, true, MUSIC_CHANNEL);
  const FeverReward reward = FeverReward::of(GameConstants::FEVER_COMBO, visit::draw());
  std::weak_ptr<FeverCustomer> weak = std::static_pointer_cast<FeverCustomer>(sharedFromThis());
  std::make_shared<EndFeverBatch>()->startBatch(EndFeverBatch::params(reward), [weak](BatchParamPtr) {
    // The batch may complete inside the action that ended the fever: leave after it.
    platform::Juggler::main().delayedCall(
        [weak] {
          if (const auto leader = weak.lock()) leader->endUpFever();
        },
        0);
  });
}

void FeverCustomer::endUpFever() {
  cancelAnimation();
  clearQueue();
  if (usermap() != nullptr) pushAction(action(Action::MOVE_TO, {usermap()->spawners()[0]}));
  // Queued behind the walk out, so getInstance still finds the leader while it leaves. The
  // comparison keeps it from clearing the slot of a newer leader.
  pushAction(call([this] {
    if (current().lock().get() == this) current().reset();
  }));
  pushAction(action(Action::DISPOSE));
  const auto chain = followers();
  // Customers gathered since the last return to the entrance are still in the chain and are sent
  // home.
  for (std::size_t i = 1; i < chain.size(); ++i) chain[i]->goHome();
  resetFollowers();
  Logger::writeLog(LogTag::FEVER, "fever ended");
  RootUI::getInstance().showLayer(UILayerConstants::BASE_UI_LAYER);
}

void FeverCustomer::stopTimer() {
  if (timer_ != 0) platform::Juggler::main().removeByID(timer_);
  // Zero stands for no timer. The clock's callback also sets it when it fires, so a spent id is
  // not removed later.
  timer_ = 0;
}

void FeverCustomer::dispose() {
  // Covers a leader disposed of before its queued walk out has cleared the slot.
  if (current().lock().get() == this) current().reset();
  stopTimer();
  Customer::dispose();
}

}  // namespace velku
