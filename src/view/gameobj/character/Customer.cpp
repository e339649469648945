/*
 * Plays a customer's visit to the shop as a queue of actions. spawn queues the walk in, the look
 * for a stand and the way out; checkStand, findSeatAndEat and inShopAction then each insert their
 * own steps in front, so the way out stays last. A tap on an open offer starts a batch, whose
 * callback replaces what is left of the visit. bread_, table_ and the two offer flags carry the
 * state between steps, and one global flag limits drink chances to a single customer. Whatever
 * ends a visit early has to give back the table and that flag.
 */
#include "view/gameobj/character/Customer.h"

#include <climits>

#include "batch/ItemLists.h"
#include "batch/drink/ServeDrinkBatch.h"
#include "batch/shop/TakeoutBatch.h"
#include "data/ExtraDataManager.h"
#include "data/ItemDataManager.h"
#include "data/LevelTableManager.h"
#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/character/PlayerCharacterReactionType.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/constants/ItemCode.h"
#include "data/drink/DrinkDataManager.h"
#include "data/vo/BreadVO.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/ActionParams.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/PathFinder.h"
#include "view/gameobj/character/PlayerCharacter.h"
#include "view/gameobj/character/StreetDrop.h"
#include "view/gameobj/character/VisitHelpers.h"
#include "view/gameobj/etc/ComboTextComponent.h"
#include "view/gameobj/etc/FeverStickerObject.h"
#include "view/gameobj/etc/TrashObject.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/machine/Stand.h"
#include "view/gameobj/overlay/CommentOverlay.h"
#include "view/gameobj/overlay/DrinkOverlay.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"

namespace velku {

namespace {

using Action = CharacterActionConstant;
using Pose = CharacterAnimationConstants;

using visit::action;
using visit::call;
using visit::draw;
using visit::pick;

}  // namespace

Customer::Customer(std::shared_ptr<CharacterVO> vo) : Character(std::move(vo)) {}

bool Customer::standFilter(const GameObject& object) {
  const auto* stand = dynamic_cast<const Stand*>(&object);
  return stand != nullptr && stand->bread() != nullptr && stand->state() == StandStateConstants::SELLING;
}

// Works on draws passed in, so the same draws give the same result. A drink and a take-out exclude
// each other, while trash is drawn independently. With all draws 0 and probabilities above 0, a
// normal visit yields drink then trash, and a fever visit takeout then trash.
std::vector<std::string> Customer::inShopActions(bool fever, double drinkDraw, double takeoutDraw, double trashDraw) {
  std::vector<std::string> actions;
  if (fever) {
    actions.push_back(Action::TAKEOUT);
  } else if (drinkDraw < GameConstants::DRINK_PROB) {
    actions.push_back(Action::REQUEST_DRINK);
  } else if (takeoutDraw < GameConstants::TAKEOUT_PROB) {
    actions.push_back(Action::TAKEOUT);
  }
  if (trashDraw < GameConstants::TRASH_PROB) actions.push_back(Action::DROP_TRASH);
  return actions;
}

bool Customer::winsSticker(int stickersHeld, int decoPts, int maxDecoPts, double draw) {
  if (stickersHeld >= GameConstants::MAX_FEVER_STICKER) return false;
  // The cast keeps the fraction: 30 of 120 points gives 0.25, where integer division would give 0.
  // A cap of 0 counts as ratio 0. The tests below are strict, so a ratio exactly on a threshold
  // falls into the lower class.
  const double ratio = maxDecoPts > 0 ? static_cast<double>(decoPts) / maxDecoPts : 0;
  if (ratio > GameConstants::GOOD_STORE_RATIO) return draw < GameConstants::GOOD_STORE_FEVER_PROB;
  if (ratio > GameConstants::NORMAL_STORE_RATIO) return draw < GameConstants::NORMAL_STORE_FEVER_PROB;
  return draw < GameConstants::BAD_STORE_FEVER_PROB;
}

// Clears what an earlier visit left behind before the new plan is queued, as the same figure can
// be spawned again.
void Customer::spawn() {
  setVisible(true);
  followedZendro_ = isTakeout_ = isThirsty_ = false;
  bread_.reset();
  table_.reset();
  reserveInShopActions();
}

// Picks the other end of the street: from cells[0] the way out is cells[1], from anywhere else it
// is cells[0]. The map must have at least two spawner cells.
IntegerPair Customer::exitCell() const {
  const auto& cells = usermap()->spawners();
  return position() == cells[0] ? cells[1] : cells[0];
}

void Customer::reserveInShopActions() {
  updatePositionValue();
  playAnimationForDirection(Pose::STAND, IntegerPair(1, 0));
  // Comes before the pushes because a hidden figure has no queue and would ignore them.
  clearQueue();
  if (usermap() == nullptr) return;
  pushAction(action(Action::MOVE_TO, {usermap()->entrance()}));
  pushAction(call([this] { followedZendro_ = true; }));
  pushAction(action(Action::CHECK_STAND));
  // The exit is worked out now, while the figure is still on its spawn cell, and not when the walk
  // starts. A customer spawned on cells[0] thus leaves by cells[1].
  pushAction(action(Action::MOVE_TO, {exitCell()}));
  pushAction(action(Action::DISPOSE));
}

void Customer::goHome() {
  isTakeout_ = isThirsty_ = false;
  drawOverheadIcon(nullptr);
  clearQueue();
  // Must precede leaveTable, which lets go of table_.
  if (table_) table_->clearTable();
  leaveTable();
  if (usermap() == nullptr) return;
  pushAction(action(Action::MOVE_TO, {exitCell()}));
  pushAction(action(Action::DISPOSE));
}

// The steps below finish within the call and at most put new actions in front, so the next action
// is run right after them. Following is the exception: it may start a step that takes time, so it
// sees to the next action itself, and running it here as well would advance the queue twice.
void Customer::handleDefaultCases(const GameAction& action) {
  const auto& name = action.action();
  if (name == Action::FOLLOW_CHARACTER) return followCharacter(action);
  if (name == Action::CHECK_STAND) {
    checkStand();
  } else if (name == Action::FIND_SEAT_AND_EAT) {
    findSeatAndEat();
  } else if (name == Action::IN_SHOP_ACTION) {
    inShopAction();
  } else if (name == Action::TAKEOUT) {
    openTakeout();
  } else if (name == Action::REQUEST_DRINK) {
    requestDrink();
  } else if (name == Action::DROP_TRASH) {
    dropTrash();
  }
  handleNextAction();
}

void Customer::followCharacter(const GameAction& action) {
  const auto leader = action_params::object<Character>(action.params()[0]);
  if (!leader || leader->parentObject() == nullptr) return goHome();
  updatePositionValue();
  if (leader->position() == position() || usermap() == nullptr) return handleNextAction();
  // The route is planned anew for each action and only its first step is taken, so the figure
  // adapts to a leader that keeps moving. Without a route it goes on with its queue.
  const Route route = PathFinder::astarToPoint(*usermap(), position(), leader->position());
  if (!route || route->empty()) return handleNextAction();
  stepForward(route->front());
}

// If no stand is selling or there is no counter, nothing is inserted and the queue goes on to the
// way out, so the customer leaves without buying.
void Customer::checkStand() {
  if (usermap() == nullptr) return;
  std::vector<std::shared_ptr<Stand>> stands;
  std::vector<std::shared_ptr<Furniture>> cashers;
  for (const auto& child : usermap()->overLayer()->subObjects()) {
    // standFilter has already established the type, so the static cast holds.
    if (standFilter(*child)) stands.push_back(std::static_pointer_cast<Stand>(child));
    if (auto counter = std::dynamic_pointer_cast<Casher>(child)) cashers.push_back(counter);
  }
  if (stands.empty() || cashers.empty()) return;
  const auto& stand = pick(stands);
  const auto& counter = pick(cashers);
  // Remembered for later steps: the meal puts this bread on the table, and a take-out looks for a
  // stand that holds it.
  bread_ = stand->bread();
  const ActionQueue plan = {
      call([this] { firstCustomer(); }),
      action(Action::MOVE_TO_FURNITURE, {std::static_pointer_cast<Furniture>(stand)}),
      action(Action::ANIMATION_TO_CURRENT_DIR, {Pose::LOOK, LOOK_SECONDS}),
      action(Action::MOVE_TO_FURNITURE, {counter}),
      action(Action::ANIMATION_TO_CURRENT_DIR, {Pose::STAND, PAY_SECONDS}),
      action(Action::FIND_SEAT_AND_EAT)};
  // Inserted as a block in front, which keeps the plan's order and leaves the exit walk and the
  // disposal behind it.
  actionQueue()->insert(actionQueue()->begin(), plan.begin(), plan.end());
}

void Customer::firstCustomer() {
  if (!isFirstCustomer) return;
  isFirstCustomer = false;
  if (usermap() != nullptr) PlayerCharacter::playReactionOn(*usermap(), PlayerCharacterReactionType::WELCOME);
}

// A table is free when it has a chair, no customer and no empty plate. With none free the customer
// simply goes on to the exit.
void Customer::findSeatAndEat() {
  if (usermap() == nullptr) return;
  std::vector<std::shared_ptr<Table>> free;
  for (const auto& child : usermap()->overLayer()->subObjects()) {
    auto table = std::dynamic_pointer_cast<Table>(child);
    if (table && table->chair() && !table->customer() && !table->emptyPlate()) free.push_back(table);
  }
  if (free.empty()) return;
  table_ = pick(free);
  // The table is claimed before the walk starts; otherwise another customer could choose it while
  // this one is still on the way.
  table_->setCustomer(std::static_pointer_cast<GameObject>(sharedFromThis()));
  // The sticker is decided here, when the table is claimed, from the points and stickers held at
  // that moment; the drop itself follows after the meal.
  const bool sticker = drawSticker();
  // The eating sound plays under the character's code, the same name stopChannel uses to silence
  // it.
  const std::string channel = vo()->code();
  ActionQueue plan = {
      action(Action::MOVE_TO_FURNITURE, {std::static_pointer_cast<Furniture>(table_->chair())}),
      action(Action::MOVE_TO_IMMEDIATELY, {std::static_pointer_cast<Furniture>(table_->chair())}),
      action(Action::LOOK_FURNITURE, {std::static_pointer_cast<Furniture>(table_)}),
      call([table = table_, bread = bread_] {
        if (bread) table->placeBread(*bread);
      }),
      action(Action::PLAY_SOUND, {EATING_SOUND, true, channel}),
      action(Action::IN_SHOP_ACTION),
      action(Action::ANIMATION_TO_CURRENT_DIR, {Pose::EAT, EAT_SECONDS})};
  if (sticker) plan.push_back(call([this] { dropSticker(); }));
  // leaveTable empties table_, so the plate step after it works on its own captured pointer.
  plan.insert(plan.end(), {
      call([this] { endTakeoutChance(); }),
      call([this] { leaveTable(); }),
      call([table = table_] { table->placeEmptyPlate(); }),
      action(Action::STOP_SOUND, {channel})});
  // When IN_SHOP_ACTION runs, its draws land ahead of the eating animation. A draw of takeout and
  // trash makes the queue run takeout, trash, eat, so the offer stays open during the meal and
  // endTakeoutChance closes it afterwards.
  actionQueue()->insert(actionQueue()->begin(), plan.begin(), plan.end());
}

// The caller must have checked that there is a map. No sticker item counts as 0 held, and a map
// without an owner gives cap 0, hence the lowest chance.
bool Customer::drawSticker() const {
  const ItemPtr held = ItemDataManager::getInstance().findItemByCode(ItemCode::STICKER);
  const UserVO* owner = usermap()->owner();
  const int cap = owner != nullptr ? LevelTableManager::getInstance().maxDecoPts(*owner) : 0;
  return winsSticker(held ? held->cnt() : 0, usermap()->decoPtsSum(), cap, draw());
}

void Customer::dropSticker() {
  if (usermap() != nullptr) StreetDrop::place(*usermap(), std::make_shared<FeverStickerObject>());
}

void Customer::inShopAction() {
  const double drinkDraw = draw(), takeoutDraw = draw(), trashDraw = draw();
  const auto drawn = inShopActions(GameConstants::IS_FEVER, drinkDraw, takeoutDraw, trashDraw);
  ActionQueue front;
  for (const auto& name : drawn) front.push_back(action(name));
  // A single insert keeps the drawn order; pushing the actions to the front one by one would
  // reverse it.
  actionQueue()->insert(actionQueue()->begin(), front.begin(), front.end());
}

void Customer::openTakeout() {
  isTakeout_ = true;
  SoundPlayer::playSound(TAKEOUT_SOUND);
  drawOverheadIcon(std::make_shared<TakeoutOverlay>());
}

void Customer::dropTrash() {
  if (usermap() != nullptr) StreetDrop::place(*usermap(), std::make_shared<TrashObject>());
}

void Customer::onTouch(platform::TouchEvent& event) {
  const platform::Touch* ended = event.getTouch(this, platform::TouchPhase::ENDED);
  // isTakeout_ stays set until the take-out is complete, so while the gauge runs this test is what
  // turns further taps away. Touches with more than one finger are ignored.
  if (gaugeOnProgress() || ended == nullptr || event.touches().size() != 1) return;
  if (isThirsty_) {
    startDrinkGame();
  } else if (isTakeout_) {
    startTakeout({ended->globalX(), ended->globalY()});
  }
}

// Compares bread codes, not objects, so the first stand in layer order with the same kind of bread
// will do, even if it is not the one visited. Unlike standFilter it does not look at the stand's
// state.
std::shared_ptr<Stand> Customer::standOfBread() const {
  if (!bread_ || usermap() == nullptr) return nullptr;
  for (const auto& child : usermap()->overLayer()->subObjects()) {
    auto stand = std::dynamic_pointer_cast<Stand>(child);
    if (stand && stand->bread() && stand->bread()->code() == bread_->code()) return stand;
  }
  return nullptr;
}

void Customer::startTakeout(platform::Point touchedAt) {
  stopChannel();
  SoundPlayer::playSound(TAKEOUT_TOUCH_SOUND);
  if (GameConstants::IS_FEVER) {
    SoundPlayer::playSound(FEVER_TAKEOUT_SOUND);
    Logger::writeLog(LogTag::FEVER, std::to_string(GameConstants::FEVER_COMBO) + " Combo");
    ComboTextComponent::showAt(touchedAt);
  }
  // Without a stand that still holds the bread the take-out pays all the same and takes nothing.
  const std::shared_ptr<Stand> stand = standOfBread();
  const ItemPtr gold =
      ItemVO::makeAmount(ItemCode::GOLD, ExtraDataManager::getInstance().intValue(ExtraDataHashKey::TAKEOUT_REWARD));
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::TARGET, std::static_pointer_cast<GameObject>(sharedFromThis()));
  ItemLists::set(*param, BatchParameterType::GAIN, {gold});
  ItemLists::set(*param, BatchParameterType::POPOUT, {gold});
  param->set(BatchParameterType::ACTION_DESC, "TAKE_OUT");
  param->set(BatchParameterType::STAND, stand);
  param->set(BatchParameterType::GAUGE_TEXT, TextDataManager::getInstance().getText(TAKEOUT_GAUGE_TEXT));
  // The callback holds a shared pointer to the customer, which keeps the object alive until the
  // batch reports back, even if the figure has left the map by then.
  std::make_shared<TakeoutBatch>(stand, nullptr)->startBatch(
      param, [self = std::static_pointer_cast<Customer>(sharedFromThis())](BatchParamPtr) { self->onTakeoutComplete(); });
}

void Customer::onTakeoutComplete() {
  // Counted before the check below, so a take-out finished after its customer was removed still
  // adds to the combo. With the combo at 2, the tap logs "2 Combo" and completion makes it 3.
  if (GameConstants::IS_FEVER) ++GameConstants::FEVER_COMBO;
  // A customer taken off the map meanwhile stays off.
  if (!actionQueue() || usermap() == nullptr) return;
  updatePositionValue();
  // The queue is emptied before the animation is cancelled, so no step of the old visit is left to
  // follow it.
  clearQueue();
  cancelAnimation();
  pushAction(action(Action::MOVE_TO, {visit::spawnCell(*usermap())}));
  pushAction(action(Action::DISPOSE));
  endTakeoutChance();
}

void Customer::startGauge(const std::string& caption) {
  gaugeAction();
  Character::startGauge(caption);
}

void Customer::stopGauge() {
  stopGaugeAction();
  Character::stopGauge();
}

// Puts the clip now on show in front of the queue, with 0 seconds, and then cancels the running
// one. The order matters: the name has to be read and queued first, or the next step of the visit
// would be at the front. The rest of the visit stays queued behind.
void Customer::gaugeAction() {
  if (!actionQueue()) return;
  actionQueue()->push_front(action(Action::ANIMATION, {prevAniName(), 0}));
  cancelAnimation();
}

void Customer::stopGaugeAction() {
  if (actionQueue()) cancelAnimation();
}

void Customer::requestDrink() {
  // Only a customer with a drink of the catalogue to order opens a chance, and only one at a time.
  if (GameConstants::DOES_DRINKING_CUSTOMER_EXIST || DrinkDataManager::getInstance().servableOrders(vo()->drinks()).empty())
    return;
  GameConstants::DOES_DRINKING_CUSTOMER_EXIST = true;
  // Records that this customer set the global flag, so that only it will clear it.
  holdsDrinkLock_ = true;
  isThirsty_ = true;
  drawOverheadIcon(std::make_shared<DrinkOverlay>());
  const ActionQueue chance = {action(Action::ANIMATION_TO_CURRENT_DIR, {Pose::EAT, DRINK_CHANCE_SECONDS}),
                              call([this] { endDrinkChance(); })};
  // The chance lasts as long as this extra stretch of eating. If nobody taps, endDrinkChance
  // closes it and the ordinary meal follows; a tap clears the queue, and the closing call with it.
  actionQueue()->insert(actionQueue()->begin(), chance.begin(), chance.end());
}

void Customer::startDrinkGame() {
  // The chance is taken: the rest of the visit (a pending trash or sticker drop too) gives way to
  // eating until the game ends; the lock, the table and the eating sound stay.
  isThirsty_ = false;
  clearQueue();
  cancelAnimation();
  // The huge duration only fills the time until onDrinkComplete cancels it.
  pushAction(action(Action::ANIMATION_TO_CURRENT_DIR, {Pose::EAT, INT_MAX}));
  const auto orders = DrinkDataManager::getInstance().servableOrders(vo()->drinks());
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::DRINK_REQUESTED, std::make_shared<DrinkOrderVO>(pick(orders)));
  param->set(BatchParameterType::TARGET, std::static_pointer_cast<GameObject>(sharedFromThis()));
  std::make_shared<ServeDrinkBatch>()->startBatch(
      param, [self = std::static_pointer_cast<Customer>(sharedFromThis())](BatchParamPtr done) { self->onDrinkComplete(*done); });
}

// An unknown base code gives an empty string, which makes the caller leave the sound out.
std::string Customer::drinkSound(const std::string& baseCode) {
  if (baseCode == "QXDRBS0001") return "effect_sound_37.mp3";
  if (baseCode == "QXDRBS0002") return "effect_sound_36.mp3";
  if (baseCode == "QXDRBS0003") return "effect_sound_35.mp3";
  return "";
}

std::string Customer::drinkReactionPicture(int stars) {
  if (stars >= GameConstants::DRINK_SUCCESS) return "drink_success.png";
  if (stars == GameConstants::DRINK_NORMAL) return "drink_normal.png";
  return "drink_fail.png";
}

// The lock and the icon are dealt with before the check for a removed customer, so the drink
// chance becomes available again whatever happened to the figure.
void Customer::onDrinkComplete(const BatchParam& param) {
  releaseDrinkLock();
  drawOverheadIcon(nullptr);
  // A customer taken off the map meanwhile stays off.
  if (!actionQueue() || usermap() == nullptr) return;
  clearQueue();
  cancelAnimation();
  ActionQueue plan = {call([this] { endDrinkChance(); }), call([this] { endTakeoutChance(); })};
  // Without a satisfaction value the reaction is left out, and the customer just leaves its plate
  // and goes.
  if (const auto stars = param.get<int>(BatchParameterType::DRINK_SATISFACTION)) {
    const auto base = param.get<DrinkBaseVO>(BatchParameterType::DRINK_BASE);
    if (const std::string sound = drinkSound(base ? base->code() : ""); !sound.empty())
      plan.push_back(action(Action::PLAY_SOUND, {sound}));
    // The comments are ordered from the best result down: a score equal to DRINK_SUCCESS gives
    // index 0, one star less gives 1. A higher score would wrap round to a huge index, which the
    // bounds test below turns into no comment.
    const std::size_t comment = static_cast<std::size_t>(GameConstants::DRINK_SUCCESS - *stars);
    plan.insert(plan.end(), {
        call([this, picture = drinkReactionPicture(*stars)] {
          drawOverheadIcon(std::make_shared<GameObjectOverlay>(SWFDomains::EFFECTS, picture));
        }),
        action(Action::ANIMATION_TO_CURRENT_DIR, {Pose::EAT, DRINK_REACTION_SECONDS}),
        call([this, comment] {
          const auto& comments = vo()->comments();
          drawOverheadIcon(comment < comments.size() ? std::make_shared<CommentOverlay>(comments[comment]) : nullptr);
        }),
        action(Action::ANIMATION_TO_CURRENT_DIR, {Pose::EAT, DRINK_COMMENT_SECONDS}),
        call([this] { drawOverheadIcon(nullptr); })});
  }
  // Here the plate is placed through table_ itself, so this has to happen before leaveTable.
  plan.insert(plan.end(), {
      call([this] {
        if (table_) table_->placeEmptyPlate();
      }),
      call([this] { leaveTable(); }),
      action(Action::MOVE_TO, {usermap()->spawners()[0]}),
      action(Action::DISPOSE)});
  for (auto& each : plan) pushAction(std::move(each));
}

// Does nothing unless this customer holds the lock. Repeated calls are therefore harmless, and a
// customer that goes away cannot end a chance another one has open.
void Customer::releaseDrinkLock() {
  if (!holdsDrinkLock_) return;
  holdsDrinkLock_ = false;
  GameConstants::DOES_DRINKING_CUSTOMER_EXIST = false;
}

void Customer::endDrinkChance() {
  releaseDrinkLock();
  isThirsty_ = false;
  drawOverheadIcon(nullptr);
  Logger::writeLog(LogTag::SHOP_MANAGEMENT, "Customer[" + vo()->code() + "] : drink chance ended");
  stopChannel();
}

// Also runs at the end of a meal without any offer, and then still writes its log line.
void Customer::endTakeoutChance() {
  isTakeout_ = false;
  drawOverheadIcon(nullptr);
  Logger::writeLog(LogTag::SHOP_MANAGEMENT, "Customer[" + vo()->code() + "] : takeout chance ended");
  stopChannel();
}

// The sound is stopped before the table is looked at, so a customer without a table is silenced
// too. Clearing the table's customer makes it available to findSeatAndEat again, provided no empty
// plate is on it.
void Customer::leaveTable() {
  stopChannel();
  if (!table_) return;
  table_->setCustomer(nullptr);
  table_.reset();
}

void Customer::stopChannel() const { SoundPlayer::stopSound(vo()->code()); }

void Customer::hideCharacter() {
  // A visitor taken off mid-visit gives back the drink chance and its table.
  releaseDrinkLock();
  leaveTable();
  Character::hideCharacter();
}

// May follow hideCharacter: the lock and table steps find nothing left to give back the second
// time. They come before the base class disposes of the figure.
void Customer::dispose() {
  stopChannel();
  releaseDrinkLock();
  leaveTable();
  Character::dispose();
}

}  // namespace velku
