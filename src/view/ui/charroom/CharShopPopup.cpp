/*
 * Runs the character room from opening to closing. The constructor binds the album and the costume
 * corner to their tabs' controls and picks the first tab; after that onTabChanged fills the tab
 * that becomes current, with one costume corner rebound between the two costume tabs. Buttons
 * arrive in onClick and a chosen regular in call(). Leaving goes through hide(), which may have to
 * wait for a costume batch before close() removes the popup. During that wait batchRunning_ blocks
 * the box buttons, closing_ blocks a second hide, and alive_ tells the batch callback whether the
 * room still exists.
 */
#include "view/ui/charroom/CharShopPopup.h"

#include "batch/costume/CostumeBatches.h"
#include "batch/customer/CallRegularCustomerBatch.h"
#include "data/ItemDataManager.h"
#include "data/MilestoneConst.h"
#include "data/TextDataManager.h"
#include "data/TimeManager.h"
#include "data/UserDataManager.h"
#include "data/character/CharacterDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/constants/ItemCode.h"
#include "data/event/DPEvent.h"
#include "data/event/UICompEvent.h"
#include "data/event/UITabEvent.h"
#include "data/vo/UserVO.h"
#include "platform/display/DisplayEvent.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/charroom/CustomerDP.h"
#include "view/ui/charroom/ShortageReport.h"
#include "view/ui/lottery/LotteryPopup.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

// A code with no item counts as a stock of 0, so callers can compare and print the result without
// a null check.
int stockOf(const std::string& code) {
  const ItemPtr item = ItemDataManager::getInstance().findItemByCode(code);
  return item ? item->cnt() : 0;
}

// The bound itself counts as waited: with `seconds` at 60, 60 elapsed seconds pass and 59 do not.
bool waited(const char* milestone, int seconds) {
  return TimeManager::getInstance().calcTimeFromMilestoneToSec(milestone) >= seconds;
}

void toast(const std::string& key) {
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                         std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(key)));
}

}  // namespace

CharShopPopup::CharShopPopup(std::vector<RegularCustomerPtr> regulars, const std::string& firstTab)
    : AbstractPopup(LAYOUT),
      regulars_(std::move(regulars)),
      costumes_([this] { update(); }, ItemDataManager::getInstance().wearingCloth()),
      album_([this] { hide(); }) {
  // No shared_ptr owns the room yet while its constructor runs, so instance_ can only be set
  // later, when the room reaches the stage.
  addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event& event) {
    if (isOwn(event)) instance_ = std::static_pointer_cast<CharShopPopup>(sharedFromThis());
  });
  addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE, [this](platform::Event& event) {
    if (isOwn(event)) forget();
  });
  // The close-time check finds the recipes unlocked by what the room adds.
  if (const UserPtr& user = UserDataManager::getInstance().user()) user->setPrevDecoPts(user->maxDecoPts());
  const auto tabs = tabMenu();
  if (tabs) tabs->addEventListener(UITabEvent::TAB_CHANGED, [this](platform::Event&) { onTabChanged(); });
  album_.bind(std::dynamic_pointer_cast<UIScrollLister>(inTab(CharShopTabConstants::EPISODE, "chapterList")),
              std::dynamic_pointer_cast<UIScrollLister>(inTab(CharShopTabConstants::EPISODE, "episodeList")));
  if (const auto view = inTab(CharShopTabConstants::COSTUME_SHOP, "costumeLister"))
    if (const auto* shopView = dynamic_cast<const AbstractUIComp*>(view->parent())) costumes_.bind(*shopView);
  // The tab listener and both bindings come before this choice, so a change event raised by it
  // finds them ready. If firstTab names no tab, the menu keeps the one it has.
  if (const auto first = tabs ? tabs->findTabByID(firstTab) : nullptr) tabs->setCurrentActive(first);
  update();
}

CharShopPopup::~CharShopPopup() = default;

// Records that are not a RegularCustomerVO are left out.
std::vector<RegularCustomerPtr> CharShopPopup::storeRegulars() {
  std::vector<RegularCustomerPtr> regulars;
  for (const auto& record : CharacterDataManager::getInstance().regularCustomers())
    if (auto regular = std::dynamic_pointer_cast<RegularCustomerVO>(record)) regulars.push_back(std::move(regular));
  return regulars;
}

std::shared_ptr<UITabMenu> CharShopPopup::tabMenu() const {
  return std::dynamic_pointer_cast<UITabMenu>(findChildByID("tabmenu"));
}

// Searches the tab's active sprite first and the tab itself second. The result is null when the
// menu, the tab or the control is absent, so callers must test it.
std::shared_ptr<AbstractUIComp> CharShopPopup::inTab(const std::string& tab, const std::string& id) const {
  const auto tabs = tabMenu();
  const auto found = tabs ? tabs->findTabByID(tab) : nullptr;
  if (!found) return nullptr;
  if (const auto& view = found->activeSprite(); view && view->findChildByID(id)) return view->findChildByID(id);
  return found->findChildByID(id);
}

std::string CharShopPopup::currentTab() const {
  const auto tabs = tabMenu();
  return tabs && tabs->currentActive() ? tabs->currentActive()->name() : std::string();
}

void CharShopPopup::onTabChanged() {
  const std::string tab = currentTab();
  if (tab == CharShopTabConstants::COSTUME || tab == CharShopTabConstants::COSTUME_SHOP) {
    const auto list = inTab(tab, "costumeLister");
    const auto* view = list ? dynamic_cast<const AbstractUIComp*>(list->parent()) : nullptr;
    if (!view) return;
    // Both costume tabs name their list "costumeLister", so the corner must be pointed at this
    // tab's view before drawing, or it would fill the list bound earlier.
    costumes_.bind(*view);
    tab == CharShopTabConstants::COSTUME ? costumes_.drawOwned() : costumes_.drawShop();
  } else if (tab == CharShopTabConstants::REGULAR) {
    drawRegulars();
  } else if (tab == CharShopTabConstants::EPISODE) {
    album_.draw();
  }
}

// This is also the tap callback of the costume panels, so it reads the stocks afresh each time and
// does nothing once the room is disposed.
void CharShopPopup::update(const std::any&) {
  if (isDisposed()) return;
  const std::pair<const char*, int> counters[] = {{"counttext1", stockOf(ItemCode::HEART)},
                                                  {"counttext2", stockOf(ItemCode::GOLD)},
                                                  {"counttext3", ItemDataManager::getInstance().cashCnt()}};
  for (const auto& [id, count] : counters)
    if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(id))) label->setText(std::to_string(count));
}

void CharShopPopup::drawRegulars() {
  const auto list = std::dynamic_pointer_cast<UIScrollLister>(inTab(CharShopTabConstants::REGULAR, "customerLister"));
  if (!list) return;
  list->removeItems();
  // The records are read again for each draw, so new panels start from the regulars' present
  // cooldowns.
  for (const RegularCustomerPtr& regular : storeRegulars()) {
    auto panel = std::make_shared<CustomerDP>(regular);
    panel->addEventListener(DPEvent::SELECTED, [this, regular](platform::Event&) { call(regular); });
    list->addItem(panel);
  }
  list->redrawList();
}

void CharShopPopup::call(RegularCustomerPtr regular) {
  const ItemPtr cost = regular->cost();
  // A price equal to the stock can be paid: 30 hearts cover a price of 30 but not 31. A regular
  // without a cost is not free; it is refused as a shortage with an empty code.
  if (!cost || cost->cnt() > stockOf(cost->code())) return reportShortage(cost ? cost->code() : std::string());
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::COST, cost);
  std::make_shared<CallRegularCustomerBatch>(regular)->startBatch(param);
  hide();
}

void CharShopPopup::onClick(UICompEvent& event) {
  AbstractPopup::onClick(event);
  // Disposal is tested after the base class has handled the click, in case that handling closed
  // the room.
  if (!isTouchEnd(event) || isDisposed()) return;
  const std::string name = targetName(event);
  if (name == "reformbtn") {
    costumes_.reset();
  } else if (name == "heartbox") {
    tapHeartBox();
  } else if (name == "goldbox") {
    tapGoldBox();
  }
}

void CharShopPopup::tapHeartBox() {
  // The flag is true only while the closing costume batch is pending, so a box cannot be tapped
  // while the room is on its way out.
  if (batchRunning_) return;
  if (!waited(MilestoneConst::HEART_FEED, GameConstants::HEART_FEED_COOLTIME)) return toast(HeartBoxButton::COOLDOWN_TEXT);
  back();
  heartBox_.tap();
}

void CharShopPopup::tapGoldBox() {
  if (batchRunning_) return;
  if (!waited(MilestoneConst::GOLD_ADMOBS, GameConstants::ADMOBS_COOLTIME)) return toast(HeartBoxButton::COOLDOWN_TEXT);
  back();
}

void CharShopPopup::hide() {
  // closing_ is not cleared again, so repeated calls lead to one batch and one removal at most.
  if (closing_) return;
  closing_ = true;
  ItemDataManager& items = ItemDataManager::getInstance();
  if (!items.hasChangedCostume()) return close();
  // The left-top bar raises and saves the decoration high-water mark first.
  RootUI::getInstance().update();
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::COSTUME, items.wearingCloth());
  batchRunning_ = true;
  // The batch can outlive the room, and its callback holds a bare `this`; the weak token is tested
  // first, before a member is touched.
  std::weak_ptr<bool> alive = alive_;
  std::make_shared<WearCostumeBatch>()->startBatch(param, [this, alive](BatchParamPtr) {
    if (!alive.lock()) return;
    batchRunning_ = false;
    close();
  });
}

// Calls the base class's hide() directly, because the room's own would return at once on closing_.
void CharShopPopup::close() {
  // Removal may drop the room's last holder.
  const auto keep = sharedFromThis();
  AbstractPopup::hide();
}

void CharShopPopup::moveToGacha() {
  // If the costume batch is still pending when hide() returns, the lottery is added while the room
  // is still there.
  hide();
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<LotteryPopup>());
}

void CharShopPopup::forget() {
  // The pointer is cleared only if it still names this room, so a room that leaves late does not
  // erase a newer one.
  if (instance_.lock().get() == this) instance_.reset();
}

void CharShopPopup::onDispose() {
  forget();
  // Dropping the only strong reference to the token makes a pending costume batch callback return
  // early.
  alive_.reset();
  album_.release();
  costumes_.release();
  AbstractPopup::onDispose();
}

}  // namespace velku
