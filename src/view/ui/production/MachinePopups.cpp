/*
 * Runs the popups a player gets on a busy or a spoiled machine. A progress popup uses a tween as
 * its clock: each tick reads the machine's times again, redraws gauge, price and label, and closes
 * the popup once the work is over. Hurrying and clearing don't change the machine here but start a
 * batch with a parameter naming it. The spoiled popups have no clock and offer a revival at a
 * fixed cash price or a clearing. The tutorial makes hurrying free and holds some of the popups
 * still.
 */
#include "view/ui/production/MachinePopups.h"

#include <algorithm>
#include <cmath>

#include "batch/BatchParam.h"
#include "batch/BatchProcessManager.h"
#include "batch/error/HandleErrorTask.h"
#include "batch/production/MaterialBatches.h"
#include "batch/production/OvenBatches.h"
#include "batch/production/StandBatches.h"
#include "data/ItemDataManager.h"
#include "data/QuestDataManager.h"
#include "data/StringFormatter.h"
#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/constants/ItemCode.h"
#include "data/event/PopupEvent.h"
#include "data/event/UICompEvent.h"
#include "platform/anim/Juggler.h"
#include "platform/core/Logger.h"
#include "platform/display/Image.h"
#include "util/LogTag.h"
#include "view/gameobj/machine/Freezer.h"
#include "view/gameobj/machine/Oven.h"
#include "view/gameobj/machine/Stand.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"
#include "view/ui/RootUI.h"
#include "view/ui/UIGauge.h"
#include "view/ui/UILabel.h"
#include "view/ui/UILayoutParser.h"

namespace velku {

namespace {

constexpr const char* HURRY_CAPTION = "#GAUGE_MSG_000011";
constexpr const char* CLEAR_CAPTION = "#GAUGE_MSG_000003";
constexpr const char* MATERIAL_CLEAR_CAPTION = "#GAUGE_MSG_000005";
constexpr const char* PIECES_UNIT = "#UNIT_000004";
// Where the machine's picture goes among the popup's children: above the card and the clear button.
constexpr int THIRD_CHILD = 2;

std::string text(const std::string& key) { return TextDataManager::getInstance().getText(key); }

bool tutorial() { return QuestDataManager::getInstance().isTutorial(); }

// A total of 75 out of 300 gives 0.25, and a machine without a total time gives 0 instead of a
// division by zero. The result isn't capped at 1.
double progressOf(double total, double current) { return total > 0 ? current / total : 0; }

// The label is searched inside the button, not in the whole popup; a layout without either is left
// as it is.
void setPriceLabel(const AbstractUIComp& popup, const std::string& cashButton, int price) {
  const auto button = popup.findChildByID(cashButton);
  if (const auto label = button ? std::dynamic_pointer_cast<UILabel>(button->findChildByID("priceTf")) : nullptr)
    label->setText(std::to_string(price));
}

// The caption is a text key and is translated here. Without one the parameter carries no gauge
// text at all.
BatchParamPtr targeting(const std::shared_ptr<GameObject>& machine, const char* caption = nullptr) {
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::TARGET, machine);
  if (caption != nullptr) param->set(BatchParameterType::GAUGE_TEXT, text(caption));
  return param;
}

// The price doesn't depend on time, unlike that of hurrying.
BatchParamPtr reviving(const std::shared_ptr<GameObject>& machine) {
  auto param = targeting(machine);
  param->set(BatchParameterType::COST, ItemVO::makeAmount(ItemCode::CASH, HurryPrice::REVIVE_CASH));
  return param;
}

}  // namespace

// One cash for each full 60 units of time left, rounded down but at least 1. With a total of 600
// and 450 elapsed, 150 / 60 = 2.5 gives 2; with 30 left, 0 becomes 1, as does a negative rest when
// the time has run over.
int HurryPrice::calcImmediatePrice(double totalTime, double currentTime) {
  return std::max(static_cast<int>(std::floor((totalTime - currentTime) / 60)), 1);
}

ItemPtr HurryPrice::cost(double totalTime, double currentTime) {
  return ItemVO::makeAmount(ItemCode::CASH, tutorial() ? 0 : calcImmediatePrice(totalTime, currentTime));
}

bool HurryPrice::affordable(int price) { return price <= ItemDataManager::getInstance().cashCnt(); }

// Hands a failed result to the error task in a batch of its own, so a shortage is reported without
// starting any work on the machine.
void HurryPrice::reportNotEnoughCash() {
  auto report = std::make_shared<BatchParam>();
  report->set(BatchParameterType::RESULT, false);
  report->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::NOT_ENOUGH_ITEM, ItemCode::CASH));
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<HandleErrorTask>());
  batch->startBatch(report);
}

// The layout is checked before make is called, so no popup is constructed for a missing one and
// the caller learns of it from the false result.
bool openMachinePopup(const char* layout, const std::function<std::shared_ptr<AbstractPopup>()>& make,
                      std::weak_ptr<AbstractPopup>* held) {
  if (!UILayoutParser::getPopupLayoutJson(layout)) {
    platform::logError(LogTag::USER_INTERFACE, std::string("no layout ") + layout + ": the machine's popup stays closed");
    return false;
  }
  auto popup = make();
  if (held != nullptr) {
    *held = popup;
    // The listener keeps the plain pointer, so what held points to must outlive the popup.
    popup->addEventListener(PopupEvent::HIDE_POPUP, [held](platform::Event&) { held->reset(); });
  }
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup);
  return true;
}

// ---- progress popups ----

MachineProgressPopup::MachineProgressPopup(const std::string& layout, std::string cashButton, std::string clearButton)
    : AbstractPopup(layout), cashButton_(std::move(cashButton)), clearButton_(std::move(clearButton)) {}

// The tween only supplies the ticks; refresh takes its values from the machine. A negative length
// is raised to 0. The callbacks hold this popup by plain pointer, so the tween must leave the
// juggler before the popup goes away.
void MachineProgressPopup::startCountdown(double length, bool run) {
  countdown_ = platform::Tween::create(countdownTarget_, std::max(length, 0.0),
                                       platform::TweenOptions()
                                           .onUpdate([this] { refresh(); })
                                           .onComplete([this] { close(); }));
  // A countdown that isn't run never calls refresh, so the popup keeps the values its constructor
  // wrote.
  if (run) platform::Juggler::main().add(countdown_);
}

void MachineProgressPopup::setLabel(const std::string& id, const std::string& text) const {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(id))) label->setText(text);
}

void MachineProgressPopup::setPrice(int price) const { setPriceLabel(*this, cashButton_, price); }

void MachineProgressPopup::showRecipe(const BreadPtr& bread) {
  const auto holder = findChildByID("dpHolder");
  if (const auto recipe = bread ? bread->breadGroup() : nullptr; recipe && holder) picture_.show(*holder, *recipe);
}

void MachineProgressPopup::setGauge(double ratio) {
  if (const auto bar = std::dynamic_pointer_cast<UIGauge>(findChildByID("timeGauge"))) bar->setRatio(ratio);
}

// Read back from the bar, so a layout without "timeGauge" always reports 0.
double MachineProgressPopup::gauge() const {
  const auto bar = std::dynamic_pointer_cast<UIGauge>(findChildByID("timeGauge"));
  return bar ? bar->ratio() : 0;
}

// The price is worked out anew at the tap, so it can be lower than one shown earlier. On a
// shortage the popup stays open and nothing starts; otherwise the cost joins the parameter before
// the batch gets it, and the popup closes after the start.
void MachineProgressPopup::hurryWith(double totalTime, double currentTime, const BatchParamPtr& param,
                                     const std::function<void(const BatchParamPtr&)>& start) {
  const ItemPtr cost = HurryPrice::cost(totalTime, currentTime);
  if (!HurryPrice::affordable(cost->cnt())) return HurryPrice::reportNotEnoughCash();
  param->set(BatchParameterType::COST, cost);
  start(param);
  close();
}

void MachineProgressPopup::close() {
  if (countdown_) platform::Juggler::main().remove(countdown_.get());
  // Closing can be asked for by a tick, by the tween's end and by a tap. The parent check lets
  // only the first one go back, so a popup beneath isn't closed by a repeated call.
  if (parent() != nullptr) back();
}

void MachineProgressPopup::onClick(UICompEvent& event) {
  if (!isTouchEnd(event)) return;
  const std::string name = targetName(event);
  if (name == cashButton_)
    hurry();
  else if (name == clearButton_)
    clear();
  else if (closesOnOtherTaps())
    close();
}

// Also covers a removal that didn't come through close, so the tween can't tick on a popup that
// has left the screen.
void MachineProgressPopup::onRemoved(platform::Event& event) {
  if (countdown_) platform::Juggler::main().remove(countdown_.get());
  picture_.release();
  forgetInstance();
  AbstractPopup::onRemoved(event);
}

BreadBakeProcessPopup::BreadBakeProcessPopup(std::shared_ptr<Oven> oven)
    : ProgressPopupOfKind(LAYOUT, "cashsellbtn", "makecanclebtn"), oven_(std::move(oven)) {
  setGauge(progressOf(oven_->totalTime(), oven_->currentTime()));
  if (oven_->bread()) setLabel("titleTf", oven_->bread()->name());
  // Stands until the first tick replaces it with the time left.
  setLabel("leftTimeTf", "0%");
  // Only the rest of the bake is counted: a build time of 300 with 120 elapsed gives 180. An oven
  // without bread gives 0.
  const double length = oven_->bread() ? oven_->bread()->buildTime() - oven_->currentTime() : 0;
  // In the tutorial the clock stands still, which keeps the price of 0 set below; refresh itself
  // makes no exception for the tutorial.
  startCountdown(length, !tutorial());
  setPrice(tutorial() ? 0 : HurryPrice::calcImmediatePrice(oven_->totalTime(), oven_->currentTime()));
  showRecipe(oven_->bread());
  checkIndication();
}

void BreadBakeProcessPopup::refresh() {
  const double total = oven_->totalTime();
  const double current = oven_->currentTime();
  setPrice(HurryPrice::calcImmediatePrice(total, current));
  setGauge(progressOf(total, current));
  setLabel("leftTimeTf", StringFormatter::formatTimeString(total - current));
  // A gauge of 0 closes the popup too, since progressOf gives 0 for an oven that has no total
  // time.
  if (gauge() == 0 || gauge() >= 1) close();
}

void BreadBakeProcessPopup::hurry() {
  auto param = targeting(oven_, HURRY_CAPTION);
  // The bread goes along here, while the stand and the freezer pass only themselves as target.
  param->set(BatchParameterType::BREAD, oven_->bread());
  hurryWith(oven_->totalTime(), oven_->currentTime(), param,
            [oven = oven_](const BatchParamPtr& p) { std::make_shared<BreadCompleteImmediatelyBatch>(oven)->startBatch(p); });
}

void BreadBakeProcessPopup::clear() {
  // In the tutorial the button does nothing and the popup stays open.
  if (tutorial()) return;
  std::make_shared<BreadClearBatch>(oven_)->startBatch(targeting(oven_, CLEAR_CAPTION));
  close();
}

bool BreadBakeProcessPopup::closesOnOtherTaps() const { return !tutorial(); }

StandLeftTimePopup::StandLeftTimePopup(std::shared_ptr<Stand> stand)
    : ProgressPopupOfKind(LAYOUT, "cashBtn", "clearBtn"), stand_(std::move(stand)) {
  const BreadPtr& bread = stand_->bread();
  // The sell time is per piece: 20 for each of 15 pieces with 60 elapsed leaves 240. This clock
  // runs in the tutorial too, so refresh has to set the price of 0 itself.
  startCountdown(bread ? bread->sellTime() * bread->cnt() - stand_->currentTime() : 0, true);
  setPrice(HurryPrice::calcImmediatePrice(stand_->totalTime(), stand_->currentTime()));
  showRecipe(bread);
  if (bread) setLabel("titleTf", bread->name());
}

void StandLeftTimePopup::refresh() {
  const double total = stand_->totalTime();
  const double current = stand_->currentTime();
  setPrice(tutorial() ? 0 : HurryPrice::calcImmediatePrice(total, current));
  const BreadPtr& bread = stand_->bread();
  // The bread can be sold out or taken away while the popup is open, so this comes before its
  // count is used.
  if (!bread || bread->cnt() == 0 || total <= current) return close();
  setGauge(progressOf(total, current));
  // Rounded up, so a piece counts until its time is fully over: 10 pieces at a gauge of 0.25 leave
  // 7.5, shown as 8. It reads the gauge, which must therefore be set first.
  const int pieces = static_cast<int>(std::ceil((1 - gauge()) * bread->cnt()));
  setLabel("leftBreadTf", std::to_string(pieces) + text(PIECES_UNIT));
}

void StandLeftTimePopup::hurry() {
  hurryWith(stand_->totalTime(), stand_->currentTime(), targeting(stand_, HURRY_CAPTION),
            [stand = stand_](const BatchParamPtr& p) { std::make_shared<StandCompleteImmediatelyBatch>(stand)->startBatch(p); });
}

void StandLeftTimePopup::clear() {
  std::make_shared<StandClearBatch>(stand_)->startBatch(targeting(stand_, CLEAR_CAPTION));
  close();
}

MaterialOrderProcessPopup::MaterialOrderProcessPopup(std::shared_ptr<Freezer> freezer)
    : ProgressPopupOfKind(LAYOUT, "cashBtn", "clearBtn"), freezer_(std::move(freezer)) {
  setGauge(progressOf(freezer_->totalTime(), freezer_->currentTime()));
  setLabel("timeTf", "0%");
  const double length = freezer_->material() ? freezer_->material()->buildTime() - freezer_->currentTime() : 0;
  startCountdown(length, !tutorial());
  // Only the tutorial needs a price here, as its clock doesn't run; otherwise the first tick fills
  // it in.
  if (tutorial()) setPrice(0);
  // Above the card and the clear button, beneath the other controls.
  if (freezer_->material() && picture_.show(*this, *freezer_->material(), THIRD_CHILD)) {
    // Placed from the layout's bounds, halfway across and 40% down: bounds of 400 by 300 at the
    // origin give (200, 120). The image is used only after show has succeeded.
    picture_.image()->setX(layoutBounds().x + layoutBounds().width * 0.5f);
    picture_.image()->setY(layoutBounds().y + layoutBounds().height * 0.4f);
  }
  checkIndication();
}

void MaterialOrderProcessPopup::refresh() {
  const double total = freezer_->totalTime();
  const double current = freezer_->currentTime();
  setGauge(progressOf(total, current));
  setPrice(tutorial() ? 0 : HurryPrice::calcImmediatePrice(total, current));
  setLabel("timeTf", StringFormatter::formatTimeString(total - current));
  // Unlike the oven's popup, a gauge of 0 keeps this one open.
  if (gauge() >= 1) close();
}

void MaterialOrderProcessPopup::hurry() {
  hurryWith(freezer_->totalTime(), freezer_->currentTime(), targeting(freezer_, HURRY_CAPTION),
            [freezer = freezer_](const BatchParamPtr& p) {
              std::make_shared<MaterialCompleteImmediatelyBatch>(freezer)->startBatch(p);
            });
}

void MaterialOrderProcessPopup::clear() {
  // In the tutorial the order is kept and the button merely closes the popup.
  if (!tutorial()) std::make_shared<MaterialClearBatch>(freezer_)->startBatch(targeting(freezer_, MATERIAL_CLEAR_CAPTION));
  close();
}

// ---- spoiled work ----

SpoiledWorkPopup::SpoiledWorkPopup(const std::string& layout) : AbstractPopup(layout) {
  setPriceLabel(*this, "cashBtn", HurryPrice::REVIVE_CASH);
}

void SpoiledWorkPopup::onClick(UICompEvent& event) {
  if (!isTouchEnd(event)) return;
  const std::string name = targetName(event);
  if (name == "cashBtn")
    revive();
  else if (name == "clearBtn")
    clear();
  // Any finished tap closes the popup, on a button or beside it, and after the chosen batch has
  // been started.
  back();
}

BreadBurnoutPopup::BreadBurnoutPopup(std::shared_ptr<Oven> oven) : SpoiledWorkPopup(LAYOUT), oven_(std::move(oven)) {
  // A looping clip above the card and the clear button, beneath the cash button and the title.
  auto burning = std::make_shared<GameObjectOverlay>(SWFDomains::EFFECTS, BURNING_CLIP);
  // Half the clip's own size is taken off to centre it: with bounds 400 wide at 0 and a clip 100
  // wide, x is 200 - 50 = 150. Vertically the centre lies 45% down.
  burning->setX(layoutBounds().x + layoutBounds().width * 0.5f - burning->width() * 0.5f);
  burning->setY(layoutBounds().y + layoutBounds().height * 0.45f - burning->height() * 0.5f);
  // Otherwise the clip could catch taps meant for the controls beneath it.
  burning->setTouchable(false);
  // The index is capped at the number of children, so a layout with fewer than two gets the clip
  // on top.
  addChildAt(burning, std::min(THIRD_CHILD, numChildren()));
}

void BreadBurnoutPopup::revive() { std::make_shared<BreadReviveBatch>(oven_)->startBatch(reviving(oven_)); }

// The same batch clears a running bake, but here it gets no gauge caption.
void BreadBurnoutPopup::clear() { std::make_shared<BreadClearBatch>(oven_)->startBatch(targeting(oven_)); }

MaterialTimeOverPopup::MaterialTimeOverPopup(std::shared_ptr<Freezer> freezer)
    : SpoiledWorkPopup(LAYOUT), freezer_(std::move(freezer)) {}

// The fixed revival price travels in the parameter; this popup doesn't compare it with the
// player's cash.
void MaterialTimeOverPopup::revive() { std::make_shared<MaterialReviveBatch>(freezer_)->startBatch(reviving(freezer_)); }

void MaterialTimeOverPopup::clear() { std::make_shared<MaterialClearBatch>(freezer_)->startBatch(targeting(freezer_)); }

}  // namespace velku
