/*
 * Takes an order for material, waits out its build time and hands over the result on a tap. onTap
 * picks the step from the state. requestMaterialOrder and harvest check stock and limit and then
 * start a batch, while startDelivering, afterComplete, harvestMaterial and cleanUpMaterial make
 * the changes of state. material_ must be set while delivering, delivered or sick, because the
 * timer, the harvest and the saved record read it. A loaded record whose time has run out goes
 * through the same completion as a live delivery.
 */
#include "view/gameobj/machine/Freezer.h"

#include "batch/ItemLists.h"
#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/production/MaterialBatches.h"
#include "batch/ui/ShowPopupTask.h"
#include "data/ItemDataManager.h"
#include "data/QuestDataManager.h"
#include "data/TextDataManager.h"
#include "data/TimeManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/constants/ItemCode.h"
#include "data/event/DPEvent.h"
#include "data/event/PopupEvent.h"
#include "data/vo/ValueConversion.h"
#include "service/PushContext.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/machine/MachinePush.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/production/MachinePopups.h"
#include "view/ui/production/MaterialOrderPopup.h"
#include "view/ui/production/ProductCache.h"

namespace velku {

namespace {

constexpr const char* ORDER_CAPTION = "#GAUGE_MSG_000007";
constexpr const char* HARVEST_CAPTION = "#GAUGE_MSG_000004";
constexpr const char* CLEAR_CAPTION = "#GAUGE_MSG_000005";
constexpr const char* PACKAGE_KEY = "material_over";

std::string text(const std::string& key) { return TextDataManager::getInstance().getText(key); }

bool tutorial() { return QuestDataManager::getInstance().isTutorial(); }

// An item the data manager does not find counts as zero, so any positive price in it is a
// shortage.
int stockOf(const std::string& code) {
  const ItemPtr item = ItemDataManager::getInstance().findItemByCode(code);
  return item ? item->cnt() : 0;
}

// Null when "material" is absent or not text, or when its code does not lead to a material order;
// setSaveData then falls back to stand by.
MaterialOrderPtr orderOf(const nlohmann::json& record) {
  const auto code = record.find("material");
  if (code == record.end() || !code->is_string()) return nullptr;
  return std::dynamic_pointer_cast<MaterialOrderVO>(ItemDataManager::getInstance().findItemByCode(*code));
}

}  // namespace

Freezer::Freezer(GameObjectPtr vo) : Machine(std::move(vo)) {}

std::shared_ptr<Freezer> Freezer::self() { return std::static_pointer_cast<Freezer>(sharedFromThis()); }

const std::string& Freezer::logTag() const { return LogTag::FREEZER_STATE; }

IntegerPair Freezer::initPosition() const {
  if (tutorial()) return Furniture::initPosition();
  const UserMap* map = userMap();
  // With a start of 3 the result is (4, 4), one cell in from the corner of the playable square;
  // without a map it is (1, 1).
  const int s = map != nullptr ? map->startPoint().x : 0;
  return IntegerPair(s + 1, s + 1);
}

void Freezer::onTap() {
  if (state() == FreezerStateConstants::STAND_BY)
    orderAgainOrChoose();
  else if (state() == FreezerStateConstants::DELIVERING)
    openProgressPopup();
  else if (state() == FreezerStateConstants::DELIVERED)
    harvest();
  else if (state() == FreezerStateConstants::GONE_SICK)
    openMachinePopup(MaterialTimeOverPopup::LAYOUT, [this] { return std::make_shared<MaterialTimeOverPopup>(self()); });
}

void Freezer::openProgressPopup() {
  // popup_ is weak, so it expires with the popup and needs no reset. The order screen uses the
  // same member, so either one blocks the other here.
  if (!popup_.expired() || MaterialOrderProcessPopup::instance() != nullptr) return;
  openMachinePopup(MaterialOrderProcessPopup::LAYOUT, [this] { return std::make_shared<MaterialOrderProcessPopup>(self()); },
                   &popup_);
}

void Freezer::orderAgainOrChoose() {
  // startDelivering fills this cache for all freezers. A cached product of another kind fails the
  // cast and leads to the order screen, just as an empty cache does.
  if (auto cached = std::dynamic_pointer_cast<MaterialOrderVO>(ProductCacheManager::getInstance().cachedProduct()))
    return requestMaterialOrder(cached);
  showMaterialOrderPopup();
}

void Freezer::showMaterialOrderPopup() {
  if (!popup_.expired() || MaterialOrderPopup::instance() != nullptr) return;
  openMachinePopup(
      MaterialOrderPopup::LAYOUT,
      [this] {
        std::vector<MaterialOrderPtr> forSale;
        for (const auto& order : ItemDataManager::getInstance().materials())
          if (order->isForSale()) forSale.push_back(order);
        auto screen = std::make_shared<MaterialOrderPopup>(std::move(forSale));
        // The weak pointer keeps the screen's listener from holding the freezer alive; a choice
        // made after the freezer is gone is dropped.
        screen->addEventListener(DPEvent::SELECTED, [weak = std::weak_ptr<Freezer>(self())](platform::Event& event) {
          const auto order = std::dynamic_pointer_cast<MaterialOrderVO>(static_cast<DPEvent&>(event).vo());
          if (auto freezer = weak.lock(); freezer && order) freezer->requestMaterialOrder(order);
        });
        return screen;
      },
      &popup_);
}

void Freezer::requestMaterialOrder(const MaterialOrderPtr& m) {
  const ItemPtr price = m->price();
  auto param = std::make_shared<BatchParam>();
  // A price equal to the stock passes: with 50 asked and 50 held the order goes on, with 49 held
  // it ends in the error report and no order batch starts. An order without a price skips this
  // check and carries no COST.
  if (price && price->cnt() > stockOf(price->code())) {
    param->set(BatchParameterType::RESULT, false);
    param->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::NOT_ENOUGH_ITEM, price->code()));
    auto report = std::make_shared<BatchProcessManager>();
    report->addBatchProcess(std::make_shared<HandleErrorTask>());
    return report->startBatch(param);
  }
  if (price) param->set(BatchParameterType::COST, ItemVO::makeAmount(price->code(), price->cnt()));
  param->set(BatchParameterType::MATERIAL, m);
  param->set(BatchParameterType::TARGET, std::shared_ptr<GameObject>(self()));
  param->set(BatchParameterType::GAUGE_TEXT, text(ORDER_CAPTION));
  std::make_shared<MaterialOrderBatch>(self())->startBatch(param);
}

void Freezer::harvest() {
  if (!material_) return;
  const ItemPtr material = ItemVO::makeAmount(ItemCode::MATERIAL, material_->outcome());
  const ItemPtr experience = ItemVO::makeAmount(ItemCode::EXPERIENCE, material_->buildExp());
  const UserMap* map = userMap();
  const int limit = map != nullptr ? map->overLayer()->materialLimitSum() : 0;
  // The limit itself may be reached: with a limit of 100 and 80 in stock, an outcome of 20 is
  // harvested and 21 brings up the question. Without a map the limit is 0, so any positive outcome
  // asks.
  if (limit < stockOf(ItemCode::MATERIAL) + material_->outcome()) return askToClear();
  auto param = std::make_shared<BatchParam>();
  ItemLists::set(*param, BatchParameterType::GAIN, {material, experience});
  ItemLists::set(*param, BatchParameterType::POPOUT, {experience, material});
  param->set(BatchParameterType::TARGET, std::shared_ptr<GameObject>(self()));
  param->set(BatchParameterType::GAUGE_TEXT, text(HARVEST_CAPTION));
  std::make_shared<MaterialHarvestBatch>(self())->startBatch(param);
}

void Freezer::askToClear() {
  if (ChoiceToastPopup::instance() != nullptr) return;
  auto ask = std::make_shared<ChoiceToastPopup>(text(OVER_LIMIT_TEXT));
  // Attached before the batch shows the popup, so an answer cannot arrive unheard. Without a yes
  // nothing is cleared here, and the delivered freezer can be tapped again.
  ask->addEventListener(PopupEvent::SELECTED_YES, [weak = std::weak_ptr<Freezer>(self())](platform::Event&) {
    auto freezer = weak.lock();
    if (!freezer) return;
    auto param = std::make_shared<BatchParam>();
    param->set(BatchParameterType::GAUGE_TEXT, text(CLEAR_CAPTION));
    param->set(BatchParameterType::TARGET, std::shared_ptr<GameObject>(freezer));
    std::make_shared<MaterialClearBatch>(freezer)->startBatch(param);
  });
  auto question = std::make_shared<BatchProcessManager>();
  question->addBatchProcess(std::make_shared<ShowPopupTask>(ask, true));
  question->addBatchProcess(std::make_shared<PushPackageItemTask>(PACKAGE_KEY));
  question->startBatch();
}

// Old timers go first: startWorkTimer replaces timer_ without stopping the tween it pointed to,
// and a leftover one would complete the new order too early.
void Freezer::startDelivering(MaterialOrderPtr m) {
  stopTimers();
  SoundPlayer::playSound(ORDER_SOUND);
  material_ = std::move(m);
  // The tutorial runs no timer, so its delivery waits for a call such as completeImmediatly.
  if (!tutorial()) startWorkTimer(material_->buildTime(), 0, [this] { afterComplete(); });
  setState(FreezerStateConstants::DELIVERING);
  drawOverlayForState();
  calcFreezerPushTime();
  setStartTime(TimeManager::getInstance().currentTime());
  // This must follow setState, so that this freezer no longer counts as idle. With two idle
  // freezers, the first order is remembered for a tap on the second; the second order finds none
  // idle and clears the cache.
  ProductCacheManager::getInstance().setCachedProduct(kindHasIdle() ? material_ : nullptr);
}

// Common end of a delivery, whether the timer ran out, a resumed record was already due or a
// caller finished it early. In the early case stopTimers keeps the old timer from firing later and
// marking a harvested freezer as delivered. The start time then holds the moment of completion.
void Freezer::afterComplete() {
  setState(FreezerStateConstants::DELIVERED);
  stopTimers();
  SoundPlayer::playSound(DONE_SOUND);
  calcFreezerPushTime();
  drawOverlayForState();
  setStartTime(TimeManager::getInstance().currentTime());
}

void Freezer::completeImmediatly() { afterComplete(); }

// Spoiled material is still held in material_, so it can be harvested once delivered again. The
// state is not checked here; the caller must do that.
void Freezer::reviveMaterial() { afterComplete(); }

// Leaves material_ set, so its values stay readable until harvestMaterialPostAction drops it. A
// record saved in between still names the material, but loading it as stand by ignores the code.
void Freezer::harvestMaterial() {
  stopTimers();
  setState(FreezerStateConstants::STAND_BY);
  drawOverlayForState();
  SoundPlayer::playSound(HARVEST_SOUND);
}

void Freezer::harvestMaterialPostAction() { material_.reset(); }

// Gives nothing out, and drops state and material together instead of in the two steps of a
// harvest.
void Freezer::cleanUpMaterial() {
  stopTimers();
  setState(FreezerStateConstants::STAND_BY);
  drawOverlayForState();
  material_.reset();
  calcFreezerPushTime();
}

void Freezer::calcFreezerPushTime() {
  MachinePush::recalculate(GameObjectType::FREEZER, FreezerStateConstants::DELIVERING,
                           PushContext::FREEZER_COMPLETE_PUSH, [](const Machine& winner) {
                             // The cast needs the winner to be a freezer, the type passed above.
                             const auto& freezer = static_cast<const Freezer&>(winner);
                             return (freezer.material() ? freezer.material()->name() : std::string()) + " " +
                                    text(PUSH_TEXT);
                           });
}

// The remaining time is not stored: loading works it out from the start time and the order's build
// time.
nlohmann::json Freezer::saveData() const {
  nlohmann::json record = baseRecord(state());
  if (material_) record["material"] = material_->code();
  writeHelper(record);
  return record;
}

// Machine also calls this on a live freezer, on activation and rollback, so running timers are
// stopped before the record is applied. Input that is not an object changes nothing, timers
// included.
void Freezer::setSaveData(const nlohmann::json& record) {
  if (!record.is_object()) return;
  stopTimers();
  readBaseRecord(record);
  std::string state = vo::readText(record, "state");
  const bool holdsMaterial = state == FreezerStateConstants::DELIVERING || state == FreezerStateConstants::DELIVERED ||
                             state == FreezerStateConstants::GONE_SICK;
  material_ = holdsMaterial ? orderOf(record) : nullptr;
  // Both a delivering record with an unknown material code and a state outside the four become
  // stand by. Past this check material_ is set in each holding state, which the build time lookup
  // below relies on.
  if ((holdsMaterial && !material_) || (!holdsMaterial && state != FreezerStateConstants::STAND_BY)) {
    Logger::writeLog(LogTag::FREEZER_STATE, "unusable freezer record " + record.dump() + ": the freezer stands by");
    state = FreezerStateConstants::STAND_BY;
  }
  // Must precede resumeWork, which runs afterComplete at once when the time is up; assigned later,
  // the saved state would overwrite delivered.
  assignState(state);
  if (state == FreezerStateConstants::DELIVERING && !tutorial())
    resumeWork(record, material_->buildTime(), [this] { afterComplete(); });
  updateName();
  drawOverlayForState();
}

void Freezer::drawOverlayForState() {
  if (drawHelperPicture()) return;
  static const std::map<std::string, const char*> pictures{{FreezerStateConstants::STAND_BY, "dough_ready_ani.png"},
                                                           {FreezerStateConstants::DELIVERING, "dough_making_ani.png"},
                                                           {FreezerStateConstants::DELIVERED, "dough_complete_ani.png"},
                                                           {FreezerStateConstants::GONE_SICK, "sick_dough_ani.png"}};
  // Visitors get the same working picture for a running and a finished delivery, and only while
  // they may still help; idle and spoiled freezers show them no overlay.
  if (onFriendMap()) {
    const bool working = state() == FreezerStateConstants::DELIVERING || state() == FreezerStateConstants::DELIVERED;
    drawOverlay(working && friendMayHelp(FriendHelpVO::FREEZER)
                    ? std::make_shared<GameObjectOverlay>(SWFDomains::EFFECTS, pictures.at(FreezerStateConstants::DELIVERING))
                    : nullptr);
    showEffect("");
    return;
  }
  const auto picture = pictures.find(state());
  // A state without a picture keeps the overlay and effect it has.
  if (picture == pictures.end()) return;
  drawOverlay(std::make_shared<GameObjectOverlay>(SWFDomains::EFFECTS, picture->second));
  showEffect(state() == FreezerStateConstants::DELIVERED ? "endtwinkle.png" : "");
}

}  // namespace velku
