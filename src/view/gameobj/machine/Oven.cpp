/*
 * Runs the oven's cycle from standing by through baking to done and back. A tap is dispatched by
 * state; a bake or harvest request fills a batch parameter and hands it to a batch object that
 * holds this oven, while startBaking, afterComplete and harvestBread make the actual state
 * changes. Those changes share one work timer, the held bread, the overlay picture and the
 * notification for all ovens, so the state is set before the picture is drawn or the notification
 * recalculated. Saved records pass through the same states and may finish a bake on loading.
 */
#include "view/gameobj/machine/Oven.h"

#include "batch/ItemLists.h"
#include "batch/error/HandleErrorTask.h"
#include "batch/production/OvenBatches.h"
#include "batch/quest/QuestBatches.h"
#include "data/ExtraDataHashKey.h"
#include "data/ExtraDataManager.h"
#include "data/ItemDataManager.h"
#include "data/QuestDataManager.h"
#include "data/TextDataManager.h"
#include "data/TimeManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/character/PlayerCharacterReactionType.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/constants/ItemCode.h"
#include "data/constants/QuestState.h"
#include "data/event/DPEvent.h"
#include "data/event/PopupEvent.h"
#include "data/vo/BreadGroupVO.h"
#include "data/vo/ValueConversion.h"
#include "platform/anim/Juggler.h"
#include "service/PushContext.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/PlayerCharacter.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/machine/MachinePush.h"
#include "view/gameobj/machine/MachineRecords.h"
#include "view/gameobj/machine/Stand.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/production/BreadSelectPopup.h"
#include "view/ui/production/MachinePopups.h"
#include "view/ui/production/ProductCache.h"

namespace velku {

namespace {

constexpr const char* PREMIUM = "premium";
constexpr const char* NOT_ENOUGH_MATERIAL_TEXT = "#ERR_MSG_000014";
constexpr const char* BAKE_CAPTION = "#GAUGE_MSG_000009";
constexpr const char* HARVEST_CAPTION = "#GAUGE_MSG_000008";
constexpr double LIFT_TIME = 0.5;
constexpr float LIFT = 50;

std::string text(const std::string& key) { return TextDataManager::getInstance().getText(key); }

bool tutorial() { return QuestDataManager::getInstance().isTutorial(); }

std::shared_ptr<GameObjectOverlay> effectOverlay(const char* picture) {
  return std::make_shared<GameObjectOverlay>(SWFDomains::EFFECTS, picture);
}

void showToast(const std::string& message) {
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ToastPopup>(message));
}

}  // namespace

Oven::Oven(GameObjectPtr vo) : Machine(std::move(vo)) {}

std::shared_ptr<Oven> Oven::self() { return std::static_pointer_cast<Oven>(sharedFromThis()); }

const std::string& Oven::logTag() const { return LogTag::OVEN_STATE; }

// During the tutorial the oven starts one tile further along x: with a start point of 10 it is
// (12, 11) instead of (11, 11). Without a map the start counts as 0.
IntegerPair Oven::initPosition() const {
  const UserMap* map = userMap();
  const int s = map != nullptr ? map->startPoint().x : 0;
  return tutorial() ? IntegerPair(s + 2, s + 1) : IntegerPair(s + 1, s + 1);
}

void Oven::onTap() {
  if (state() == OvenStateConstants::STAND_BY) {
    bakeAgainOrChoose();
  } else if (state() == OvenStateConstants::BAKING) {
    // Both checks are needed: the weak pointer covers the popup this oven asked for, the instance
    // check one opened from elsewhere.
    if (progressPopup_.expired() && BreadBakeProcessPopup::instance() == nullptr)
      openMachinePopup(BreadBakeProcessPopup::LAYOUT, [this] { return std::make_shared<BreadBakeProcessPopup>(self()); },
                       &progressPopup_);
  } else if (state() == OvenStateConstants::BAKE_DONE) {
    harvestToFreeStand();
  } else if (state() == OvenStateConstants::OVER_BAKE) {
    openMachinePopup(BreadBurnoutPopup::LAYOUT, [this] { return std::make_shared<BreadBurnoutPopup>(self()); });
  }
}

// A remembered product that is no bread recipe, or a recipe without a current row, falls through
// to the choice screen.
void Oven::bakeAgainOrChoose() {
  // The recipe's row of its level now, never its premium variant.
  if (const auto recipe = std::dynamic_pointer_cast<BreadGroupVO>(ProductCacheManager::getInstance().cachedProduct()))
    if (const BreadPtr row = recipe->currentBread()) return requestBreadBaking(row);
  showBreadSelectPopup();
}

void Oven::showBreadSelectPopup(const std::string& initTab) {
  if (BreadSelectPopup::instance() != nullptr) return;
  const std::weak_ptr<Oven> oven = self();
  openMachinePopup(BreadSelectPopup::LAYOUT, [&initTab, oven] {
    auto popup = std::make_shared<BreadSelectPopup>(initTab);
    // The listener holds the oven weakly, so an open popup does not keep a removed oven alive, and
    // a choice made after that does nothing.
    popup->addEventListener(DPEvent::SELECTED, [oven](platform::Event& event) {
      const auto chosen = std::dynamic_pointer_cast<BreadVO>(static_cast<DPEvent&>(event).vo());
      if (const auto alive = oven.lock(); alive && chosen) alive->requestBreadBaking(chosen);
    });
    return popup;
  });
}

// Picks the first stand in layer order that holds no bread and has no gauge running; the gauge
// check leaves out a stand that is still empty but already busy. The oven keeps its bread and
// state here, since only harvestBread clears them.
void Oven::harvestToFreeStand() {
  // The weak pointer expires when the batch is destroyed, so further taps during a harvest start
  // no second one for the same bread.
  if (!harvest_.expired()) return;
  const UserMap* map = userMap();
  if (map == nullptr) return;
  std::shared_ptr<Stand> free;
  for (const auto& object : map->overLayer()->findSubObjectsByType(GameObjectType::STAND)) {
    auto stand = std::dynamic_pointer_cast<Stand>(object);
    if (stand && !stand->bread() && !stand->gaugeOnProgress()) {
      free = std::move(stand);
      break;
    }
  }
  if (!free) {
    if (ToastPopup::instance() == nullptr) showToast(text(NO_FREE_STAND_TEXT));
    return;
  }
  const ItemPtr experience = ItemVO::makeAmount(ItemCode::EXPERIENCE, bread_->buildExp());
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::BREAD, bread_);
  ItemLists::set(*param, BatchParameterType::GAIN, {experience});
  // The same experience item is listed twice, once as the gain and once as what pops out.
  ItemLists::set(*param, BatchParameterType::POPOUT, {experience});
  param->set(BatchParameterType::TARGET, std::shared_ptr<GameObject>(self()));
  param->set(BatchParameterType::GAUGE_TEXT, text(HARVEST_CAPTION));
  const auto harvest = std::make_shared<BreadHarvestBatch>(self(), free);
  harvest_ = harvest;
  harvest->startBatch(param);
}

// Only prepares and starts the batch; the oven's state does not change until startBaking is
// called. The player's reaction plays before the cost is checked, so it also shows when the bake
// is refused.
void Oven::requestBreadBaking(const BreadPtr& row) {
  if (userMap() != nullptr) PlayerCharacter::playReactionOn(*userMap(), PlayerCharacterReactionType::BAKE_BREAD);
  BreadPtr bread = row->clone();
  // The row is copied before its count is set to a full batch, because the row handed in may be
  // the recipe's own.
  bread->setCnt(bread->outcome());
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::BREAD, bread);
  param->set(BatchParameterType::TARGET, std::shared_ptr<GameObject>(self()));
  param->set(BatchParameterType::GAUGE_TEXT, text(BAKE_CAPTION));
  ItemDataManager& items = ItemDataManager::getInstance();
  // Premium bread is paid in cash alone and returns here, so the material check below never
  // applies to it.
  if (bread->type() == PREMIUM) {
    if (!HurryPrice::affordable(PREMIUM_CASH)) return HurryPrice::reportNotEnoughCash();
    param->set(BatchParameterType::COST, ItemVO::makeAmount(ItemCode::CASH, PREMIUM_CASH));
    return std::make_shared<PremiumBreadBakeBatch>(self())->startBatch(param);
  }
  const ItemPtr material = items.findItemByCode(ItemCode::MATERIAL);
  // Stock equal to the cost is enough: a cost of 30 passes with 30 in stock and fails with 29. A
  // missing material item counts as not enough, and the toast then shows the item code for want of
  // a name.
  if (!material || bread->buildCost() > material->cnt()) {
    const std::string name = material ? material->name() : ItemCode::MATERIAL;
    return showToast(TextDataManager::getInstance().getText(NOT_ENOUGH_MATERIAL_TEXT, {{"{1}", name}}));
  }
  param->set(BatchParameterType::COST, ItemVO::makeAmount(ItemCode::MATERIAL, bread->buildCost()));
  std::make_shared<BreadBakeBatch>(self())->startBatch(param);
}

// Takes over the bread and begins the bake. The timer and the state must both be in place before
// calcOvenPushTime, which counts only ovens in the baking state and reads their remaining time
// from the timer.
void Oven::startBaking(BreadPtr bread) {
  stopTimers();
  bread_ = std::move(bread);
  // In the tutorial no timer runs, so the bake lasts until completeImmediatly or reviveBread ends
  // it.
  if (!tutorial()) startWorkTimer(bread_->buildTime(), 0, [this] { afterComplete(); });
  setState(OvenStateConstants::BAKING);
  drawOverlayForState();
  calcOvenPushTime();
  SoundPlayer::playSound(BAKE_SOUND);
  setStartTime(TimeManager::getInstance().currentTime());
  // The state has already left standing by, so this oven does not count as idle. With two idle
  // ovens the first bake remembers its recipe and a tap on the second repeats it at once; that
  // second bake leaves none idle and clears the memory.
  ProductCacheManager::getInstance().setCachedProduct(kindHasIdle() ? bread_->breadGroup() : nullptr);
}

// Shared end of a bake, reached by the timer, by completeImmediatly and by reviveBread. The state
// changes before the notification is recalculated, so this oven drops out and the notification
// moves to another baking oven or is cancelled.
void Oven::afterComplete() {
  setState(OvenStateConstants::BAKE_DONE);
  stopTimers();
  calcOvenPushTime();
  drawOverlayForState();
  SoundPlayer::playSound(DONE_SOUND);
}

void Oven::completeImmediatly() { afterComplete(); }

void Oven::reviveBread() { afterComplete(); }

// Does not redraw: the bread's picture stays up so that drawBreadEffect can lift it off and then
// draw the picture of the new state.
void Oven::harvestBread() {
  stopTimers();
  bread_.reset();
  setState(OvenStateConstants::STAND_BY);
}

// Unlike harvestBread this redraws at once and recalculates the notification, since the bread
// thrown away may still have been baking.
void Oven::cleanUpBread() {
  stopTimers();
  setState(OvenStateConstants::STAND_BY);
  drawOverlayForState();
  bread_.reset();
  calcOvenPushTime();
}

void Oven::drawBreadEffect() {
  const auto shown = overlay();
  if (!shown) return drawOverlayForState();
  // The tween's target is the picture, not the oven, so stopTimers does not cut it short. A
  // picture at y 20 rises to -30 while fading out. The end callback holds the oven weakly in case
  // it is gone by then.
  platform::Juggler::main().tween(shown, LIFT_TIME,
                                  platform::TweenOptions()
                                      .to("y", shown->y() - LIFT)
                                      .to("alpha", 0)
                                      .onComplete([weak = std::weak_ptr<Oven>(self())] {
                                        if (auto oven = weak.lock()) oven->drawOverlayForState();
                                      }));
}

void Oven::calcOvenPushTime() {
  MachinePush::recalculate(GameObjectType::OVEN, OvenStateConstants::BAKING, PushContext::OVEN_COMPLETE_PUSH,
                           [](const Machine& winner) {
                             // The cast relies on each machine of type OVEN being an Oven, as
                             // recalculate passes on only machines of the kind asked for.
                             const auto& oven = static_cast<const Oven&>(winner);
                             return (oven.bread() ? oven.bread()->name() : std::string()) + " " + text(PUSH_TEXT);
                           });
}

nlohmann::json Oven::saveData() const {
  nlohmann::json record =
      baseRecord(state() == OvenStateConstants::UNCONTROLLABLE ? OvenStateConstants::STAND_BY : state());
  if (bread_) MachineRecords::writeBread(record, *bread_);
  return record;
}

// Replaces whatever the oven was doing with the record. Running timers are stopped first,
// otherwise the end of an earlier bake could strike the restored state. A record that is not an
// object leaves everything as it was.
void Oven::setSaveData(const nlohmann::json& record) {
  if (!record.is_object()) return;
  stopTimers();
  readBaseRecord(record);
  std::string state = vo::readText(record, "state");
  if (state == OvenStateConstants::UNCONTROLLABLE) state = OvenStateConstants::STAND_BY;
  const bool holdsBread =
      state == OvenStateConstants::BAKING || state == OvenStateConstants::BAKE_DONE || state == OvenStateConstants::OVER_BAKE;
  bread_ = holdsBread ? MachineRecords::readBread(record) : nullptr;
  // Two kinds of record are refused: a state that needs bread whose recipe cannot be read, such as
  // "baking" with an unknown code, and a state name not known here. The oven then stands by with
  // no bread, so a baking oven has its bread for the timer below.
  if ((holdsBread && !bread_) || (!holdsBread && state != OvenStateConstants::STAND_BY)) {
    Logger::writeLog(LogTag::OVEN_STATE, "unusable oven record " + record.dump() + ": the oven stands by");
    state = OvenStateConstants::STAND_BY;
  }
  assignState(state);
  if (state == OvenStateConstants::BAKING && !tutorial())
    resumeWork(record, bread_->buildTime(), [this] { afterComplete(); });
  // Name and picture come last because resumeWork may already have finished the bake: a record 70
  // s old with a build time of 60 s ends in afterComplete, and these lines must then show the done
  // state.
  updateName();
  drawOverlayForState();
}

// Returning true only means the question was put up; the tap is used up whatever the answer. The
// tutorial, a quest without a friend record and a quest no longer triggered leave the tap to the
// oven's state.
bool Oven::answerWaitingQuest() {
  if (!quest_ || !quest_->friendRecord() || quest_->state() != QuestState::TRIGGERED || tutorial()) return false;
  auto question = std::make_shared<ChoiceToastPopup>(text(FRIEND_QUEST_QUESTION));
  const std::weak_ptr<Oven> oven = self();
  // The quest is captured by value, so the answer applies to the quest asked about even if a
  // redraw has since changed quest_.
  question->addEventListener(PopupEvent::SELECTED_YES, [oven, quest = quest_](platform::Event&) {
    std::make_shared<ReceiveQuestBatch>(quest)->startBatch(std::make_shared<BatchParam>(), [oven](BatchParamPtr) {
      if (const auto alive = oven.lock()) alive->drawOverlayForState();
    });
  });
  question->addEventListener(PopupEvent::SELECTED_NO, [oven, code = quest_->code()](platform::Event&) {
    auto& quests = QuestDataManager::getInstance();
    quests.rejectQuest(code);
    quests.reserveFriendQuestPush();
    if (const auto alive = oven.lock()) {
      // Dropping the quest before redrawing matters on a friend's map, where drawing does not look
      // it up again.
      alive->quest_.reset();
      alive->drawOverlayForState();
    }
  });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, question);
  return true;
}

// A switch that is missing or not a boolean counts as off.
bool Oven::showsWaitingQuest() const {
  const nlohmann::json& on = ExtraDataManager::getInstance().getKey(ExtraDataHashKey::FRIEND_QUEST_ONOFF);
  return quest_ && quest_->state() == QuestState::TRIGGERED && on.is_boolean() && on.get<bool>() && !tutorial();
}

// The order of the checks is the priority of the pictures: a helper's face, then a friend with a
// waiting quest, then the oven's own state. Only drawing in the own bakery refreshes quest_, which
// answerWaitingQuest later relies on.
void Oven::drawOverlayForState() {
  if (!onFriendMap()) quest_ = QuestDataManager::getInstance().findOngoingFriendQuest();
  if (drawHelperPicture()) return;
  if (!onFriendMap() && showsWaitingQuest()) return drawFriendPicture(quest_->friendRecord().get());
  if (onFriendMap()) {
    // On a friend's map the picture depends on whether the visitor may help, so an oven that is
    // burnt or stands by shows none.
    drawOverlay(takesHelp() && friendMayHelp(FriendHelpVO::OVEN) ? std::make_shared<OvenHelpOverlay>() : nullptr);
    showEffect("");
  } else if (state() == OvenStateConstants::STAND_BY) {
    drawOverlay(effectOverlay("dough_ready_ani.png"));
    showEffect("");
  } else if (state() == OvenStateConstants::BAKING) {
    drawOverlay(effectOverlay("makingbread.png"));
    showEffect("");
  } else if (state() == OvenStateConstants::BAKE_DONE && bread_) {
    drawOverlay(std::make_shared<OvenBakedBreadOverlay>(*bread_));
    showEffect("endtwinkle.png");
  } else if (state() == OvenStateConstants::OVER_BAKE) {
    drawOverlay(effectOverlay("burneffect.png"));
    showEffect("");
  }
}

}  // namespace velku
