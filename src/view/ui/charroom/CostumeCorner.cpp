/*
 * Fills a costume tab and keeps its panels, preview and bonus labels in step with the player's
 * taps. The room calls bind() and then one of the draw methods, which rebuild the panels through
 * startList, addPanel and finishList. A panel's SELECTED event then leads to wear() in the owned
 * list or tryOn() in the shop. The chosen panel is a static of CostumeDP, shared with the panels
 * themselves, so a change to it or to the worn costume is followed by refreshPanels().
 */
#include "view/ui/charroom/CostumeCorner.h"

#include "data/ItemDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/event/DPEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/charroom/CostumeDP.h"

namespace velku {

namespace {

void write(const std::weak_ptr<AbstractUIComp>& field, int value) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(field.lock())) label->setText(std::to_string(value));
}

bool owns(const CostumeVO& costume) {
  const ItemPtr stock = ItemDataManager::getInstance().findItemByCode(costume.code());
  return stock && stock->cnt() > 0;
}

}  // namespace

CostumeCorner::CostumeCorner(std::function<void()> onPanelTap, CostumePtr resetCostume)
    : onPanelTap_(std::move(onPanelTap)), resetCostume_(std::move(resetCostume)) {}

// The old list is emptied before its pointer is replaced. The controls are held weakly because the
// view owns them; one that is missing or gone is skipped later.
void CostumeCorner::bind(const AbstractUIComp& view) {
  if (const auto list = list_.lock()) list->removeItems();
  list_ = std::dynamic_pointer_cast<UIScrollLister>(view.findChildByID("costumeLister"));
  deco_ = view.findChildByID("decoStatTf");
  coin_ = view.findChildByID("coinStatTf");
  exp_ = view.findChildByID("expStatTf");
  holder_ = view.findChildByID("previewHolder");
}

void CostumeCorner::startList() {
  panels_.clear();
  if (const auto list = list_.lock()) list->removeItems();
  // The chosen panel is a raw pointer, so it is cleared together with the panels it could point
  // to.
  CostumeDP::setSelected(nullptr);
}

void CostumeCorner::addPanel(const std::shared_ptr<CostumeDP>& panel, bool forShop) {
  // The listener captures the costume and not the panel, which would otherwise hold a shared
  // pointer to itself through its own listener.
  panel->addEventListener(DPEvent::SELECTED, [this, forShop, costume = panel->costume()](platform::Event&) {
    forShop ? tryOn(costume) : wear(costume);
  });
  panels_.push_back(panel);
  if (const auto list = list_.lock()) list->addItem(panel);
}

void CostumeCorner::drawOwned() {
  startList();
  ItemDataManager& items = ItemDataManager::getInstance();
  const CostumePtr worn = items.wearingCloth();
  for (const CostumePtr& costume : items.costumes()) {
    if (!owns(*costume)) continue;
    auto panel = std::make_shared<CostumeDP>(costume, onPanelTap_, false);
    if (worn && costume->code() == worn->code()) CostumeDP::setSelected(panel.get());
    addPanel(panel, false);
  }
  // startList() cleared the choice, so this is the worn costume's panel, or null when that costume
  // has no stock and so got no panel.
  const CostumeDP* chosen = CostumeDP::selected();
  if (worn) show(*worn, chosen ? *chosen->costume() : *worn);
  finishList();
}

void CostumeCorner::drawShop() {
  startList();
  ItemDataManager& items = ItemDataManager::getInstance();
  for (const CostumePtr& costume : items.costumes())
    if (costume->isForSale()) addPanel(std::make_shared<CostumeDP>(costume, onPanelTap_, true), true);
  if (const CostumePtr worn = items.wearingCloth()) show(*worn, *worn);
  finishList();
}

void CostumeCorner::finishList() const {
  if (const auto list = list_.lock()) list->redrawList();
}

void CostumeCorner::wear(const CostumePtr& costume) {
  // The worn costume is stored before the refresh, because the panels read it back to set their
  // equip marks.
  ItemDataManager::getInstance().setWearingCloth(costume);
  refreshPanels();
  show(*costume, *costume);
  SoundPlayer::playSound(WEAR_SOUND);
}

// The preview takes the tapped costume, while the labels take the chosen panel's bonuses, or the
// tapped costume's when none is chosen.
void CostumeCorner::tryOn(const CostumePtr& costume) {
  refreshPanels();
  const CostumeDP* chosen = CostumeDP::selected();
  show(*costume, chosen ? *chosen->costume() : *costume);
}

void CostumeCorner::reset() {
  // resetCostume_ is fixed at construction; when it is null the reset does nothing.
  if (!resetCostume_) return;
  ItemDataManager::getInstance().setWearingCloth(resetCostume_);
  refreshPanels();
  show(*resetCostume_, *resetCostume_);
}

void CostumeCorner::refreshPanels() const {
  for (const auto& panel : panels_) panel->update();
}

void CostumeCorner::show(const CostumeVO& shown, const CostumeVO& bonuses) {
  // The previous picture goes first, so it does not stay behind when the new one cannot be shown.
  preview_.release();
  if (const auto holder = holder_.lock()) {
    if (preview_.show(*holder, SWFDomains::SHOP_ITEM_DP, "preview_" + shown.code() + ".png"))
      preview_.image()->setTouchable(false);
  }
  write(deco_, bonuses.decoStat());
  write(coin_, bonuses.goldStat());
  write(exp_, bonuses.expStat());
}

void CostumeCorner::release() {
  preview_.release();
  panels_.clear();
}

}  // namespace velku
