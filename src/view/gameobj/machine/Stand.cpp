/*
 * Runs a stand's cycle: bread arrives, sells over time, sells out and is paid for when tapped. The
 * selling time follows from the pieces left, so updateSellTime restarts the timer from the current
 * count, and soldOut is the common end for the timer, an empty count and an immediate finish.
 * Collecting only starts a batch with the takings; takeSellReward is what empties the stand. State
 * changes come before redrawing and before recalculating the notification shared by all stands.
 */
#include "view/gameobj/machine/Stand.h"

#include "batch/ItemLists.h"
#include "batch/production/StandBatches.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/TimeManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/character/PlayerCharacterReactionType.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/ItemCode.h"
#include "data/vo/CostumeVO.h"
#include "data/vo/ValueConversion.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "service/PushContext.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/Clerk.h"
#include "view/gameobj/character/PlayerCharacter.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/machine/MachinePush.h"
#include "view/gameobj/machine/MachineRecords.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"

#include "view/ui/production/MachinePopups.h"

namespace velku {

namespace {

constexpr const char* HARVEST_CAPTION = "#GAUGE_MSG_000010";
constexpr double ARRIVAL_TIME = 0.5;
constexpr float ARRIVAL_DROP = 50;

std::string gameState() { return GameStateManager::getInstance().state(); }

constexpr int CHEER_SECONDS = 5;

GameActionPtr cheer() {
  return std::make_shared<GameAction>(CharacterActionConstant::ANIMATION,
                                      GameAction::Params{CharacterAnimationConstants::HAPPY, CHEER_SECONDS});
}

// The player character drops what it was doing to cheer.
void playerCheers(const UserMap& map) {
  const auto host = std::dynamic_pointer_cast<Character>(map.player());
  if (!host) return;
  host->clearQueue();
  host->pushAction(cheer());
}

// The clerk of the first counter cheers once it is done with what it does.
void clerkCheers(const UserMap& map) {
  const auto counters = map.overLayer()->findSubObjectsByType(GameObjectType::CASHER);
  if (counters.empty()) return;
  if (const auto& clerk = static_cast<const Casher&>(*counters.front()).clerk()) clerk->pushAction(cheer());
}

}  // namespace

Stand::Stand(GameObjectPtr vo) : Machine(std::move(vo)) {}

std::shared_ptr<Stand> Stand::self() { return std::static_pointer_cast<Stand>(sharedFromThis()); }

const std::string& Stand::logTag() const { return LogTag::STAND_STATE; }

// In play an idle stand lets taps through, as onTap has nothing to do for it. While decorating it
// can be touched in whatever state, and on a visit only when it takes help. Other game states
// leave the setting as it was.
void Stand::updateTouchableState() {
  const std::string now = gameState();
  if (now == GameStateConstants::IN_GAME_STATE)
    setTouchable(state() != StandStateConstants::STAND_BY);
  else if (now == GameStateConstants::DECORATE_STATE)
    setTouchable(true);
  else if (now == GameStateConstants::VISIT_FRIEND)
    setTouchable(takesHelp());
}

void Stand::onTap() {
  if (state() == StandStateConstants::SELLING) {
    if (progressPopup_.expired() && StandLeftTimePopup::instance() == nullptr)
      openMachinePopup(StandLeftTimePopup::LAYOUT, [this] { return std::make_shared<StandLeftTimePopup>(self()); },
                       &progressPopup_);
  }
  else if (state() == StandStateConstants::SOLD_OUT)
    collectTakings();
}

void Stand::collectTakings() {
  if (!bread_) return;
  const CostumePtr costume = ItemDataManager::getInstance().wearingCloth();
  // The takings cover the whole batch, not the count left, and the costume's bonus is added once
  // per collection: a price of 3, an outcome of 40 and a bonus of 5 give 125 gold. Without a
  // costume the bonus is 0.
  const ItemPtr gold = ItemVO::makeAmount(ItemCode::GOLD, bread_->sellPrice() * bread_->outcome() + (costume ? costume->goldStat() : 0));
  const ItemPtr experience = ItemVO::makeAmount(ItemCode::EXPERIENCE, bread_->sellExp() + (costume ? costume->expStat() : 0));
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::BREAD, bread_);
  ItemLists::set(*param, BatchParameterType::GAIN, {gold, experience});
  ItemLists::set(*param, BatchParameterType::POPOUT, {gold, experience});
  param->set(BatchParameterType::TARGET, std::shared_ptr<GameObject>(self()));
  param->set(BatchParameterType::GAUGE_TEXT, TextDataManager::getInstance().getText(HARVEST_CAPTION));
  // The callback owns the stand, so it can still ask for its map when the batch ends.
  std::make_shared<StandHarvestBatch>(self())->startBatch(param, [self = self()](BatchParamPtr) {
    if (self->userMap() != nullptr) PlayerCharacter::playReactionOn(*self->userMap(), PlayerCharacterReactionType::HARVEST_STAND);
  });
}

// The bread and the selling state must be set before updateSellTime, which returns at once without
// them. Bread with no pieces sells out straight away.
void Stand::startSelling(BreadPtr bread) {
  stopTimers();
  bread_ = std::move(bread);
  setState(StandStateConstants::SELLING);
  if (const auto drop = showEffect("breaddrop.png", false)) {
    if (furnitureImg()) drop->setX(furnitureImg()->width() * 0.7f);
    drop->setY(drop->height() * 0.3f);
  }
  setStartTime(TimeManager::getInstance().currentTime());
  updateSellTime();
}

// Call this after the bread's count has changed, so that the timer matches it. With 6 s a piece,
// 10 pieces run for 60 s; once the count is 7, a new call starts a fresh timer of 42 s. In other
// states it does nothing.
void Stand::updateSellTime() {
  if (state() != StandStateConstants::SELLING || !bread_) return;
  stopTimers();
  if (bread_->cnt() <= 0) return soldOut();
  // The record measures the pieces left from this restart.
  setStartTime(TimeManager::getInstance().currentTime());
  startWorkTimer(static_cast<double>(bread_->sellTime()) * bread_->cnt(), 0, [this] { soldOut(); });
  calcStandPushTime();
}

// The state is set first because the redraw and the notification both read it. The player's cheer
// replaces its queued actions, while the clerk's waits behind them.
void Stand::soldOut() {
  setState(StandStateConstants::SOLD_OUT);
  stopTimers();
  drawOverlayForState();
  SoundPlayer::playSound(SOLD_OUT_SOUND);
  if (userMap() != nullptr) playerCheers(*userMap());
  calcStandPushTime();
  if (userMap() != nullptr) clerkCheers(*userMap());
}

void Stand::completeImmediately() { soldOut(); }

// Leaves the notification alone: a sold-out stand is not counted in it anyway. cleanUpStand adds
// the recalculation, as a stand cleared while still selling may be the one it was scheduled for.
void Stand::takeSellReward() {
  stopTimers();
  setState(StandStateConstants::STAND_BY);
  drawOverlayForState();
  bread_.reset();
}

void Stand::cleanUpStand() {
  takeSellReward();
  calcStandPushTime();
}

void Stand::calcStandPushTime() {
  MachinePush::recalculate(GameObjectType::STAND, StandStateConstants::SELLING, PushContext::STAND_COMPLETE_PUSH,
                           [](const Machine&) { return TextDataManager::getInstance().getText(PUSH_TEXT); });
}

// Mirrors the oven's lift: the picture is drawn at its resting place first to learn its y, then
// moved up and made transparent, and falls back into place. A rest at y 20 starts from -30.
void Stand::drawBreadEffect() {
  drawOverlayForState();
  const auto shown = overlay();
  if (!shown) return;
  const float restY = shown->y();
  shown->setY(restY - ARRIVAL_DROP);
  shown->setAlpha(0);
  platform::Juggler::main().tween(shown, ARRIVAL_TIME, platform::TweenOptions().to("y", restY).to("alpha", 1));
}

nlohmann::json Stand::saveData() const {
  nlohmann::json record = baseRecord(state());
  if (bread_) MachineRecords::writeBread(record, *bread_);
  writeHelper(record);
  return record;
}

// Restores in a fixed order: old timers off, bread read, state settled, work resumed, then name,
// touch and picture. The last three must follow resumeWork, which may already have sold the stand
// out.
void Stand::setSaveData(const nlohmann::json& record) {
  if (!record.is_object()) return;
  stopTimers();
  readBaseRecord(record);
  std::string state = vo::readText(record, "state");
  const bool holdsBread = state == StandStateConstants::SELLING || state == StandStateConstants::SOLD_OUT;
  bread_ = holdsBread ? MachineRecords::readBread(record) : nullptr;
  // Selling or sold-out records without readable bread, and unknown state names, become an idle
  // stand, so the code below can use the bread of a selling stand unchecked.
  if ((holdsBread && !bread_) || (!holdsBread && state != StandStateConstants::STAND_BY)) {
    Logger::writeLog(LogTag::STAND_STATE, "unusable stand record " + record.dump() + ": the stand stands by");
    state = StandStateConstants::STAND_BY;
  }
  assignState(state);
  if (state == StandStateConstants::SELLING) {
    // A stand restored with no pieces left is sold out at once.
    const double total = bread_->cnt() > 0 ? static_cast<double>(bread_->sellTime()) * bread_->cnt() : 0;
    // The total counts the pieces saved: 4 pieces at 5 s make 20 s, so a record 8 s old has 12 s
    // left and one 30 s old sells out now.
    resumeWork(record, total, [this] { soldOut(); });
  }
  updateName();
  updateTouchableState();
  drawOverlayForState();
}

// A helper's picture goes before all else. On a friend's map the bread shows only while the stand
// takes help. A state with nothing to show clears the overlay, so no picture of an earlier state
// lingers.
void Stand::drawOverlayForState() {
  if (drawHelperPicture()) return;
  if (onFriendMap())
    drawOverlay(takesHelp() && bread_ ? std::make_shared<StandSellingBreadOverlay>(*bread_) : nullptr);
  else if (state() == StandStateConstants::SELLING && bread_)
    drawOverlay(std::make_shared<StandSellingBreadOverlay>(*bread_));
  else if (state() == StandStateConstants::SOLD_OUT)
    drawOverlay(std::make_shared<GameObjectOverlay>(SWFDomains::EFFECTS, "selling_complete_ani.png"));
  else
    drawOverlay(nullptr);
}

}  // namespace velku
