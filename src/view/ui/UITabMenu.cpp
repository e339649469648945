/*
 * Builds a tab bar from layout nodes and keeps exactly one tab's look switched on as taps arrive.
 * Each tab reports a finished touch through a listener set in addTab, which leads to onTabTapped
 * and from there to setCurrentActive. That last step rewrites the looks, stores the current tab
 * and then sends the change event, so outside writers and taps share one path.
 */
#include "view/ui/UITabMenu.h"

#include "data/event/UICompEvent.h"
#include "data/event/UITabEvent.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "view/ui/UICompFactory.h"

namespace velku {

namespace {

// A look that is missing from the node is logged with the tab's id, yet the factory is still
// called with it.
std::shared_ptr<AbstractUIComp> makeLook(const UINode& tab, const std::string& key) {
  auto look = ui_node::member(tab, key);
  if (!look->is_object())
    platform::logError(LogTag::USER_INTERFACE, "tab " + ui_node::text(*tab, "id") + " has no \"" + key + "\" look");
  return UICompFactory::makeComp(look);
}

}  // namespace

UITabComp::UITabComp(UINode node)
    : AbstractUIComp(std::move(node)),
      activeSprite_(makeLook(this->node(), "active")),
      inactiveSprite_(makeLook(this->node(), "inactive")) {
  addChild(activeSprite_);
  addChild(inactiveSprite_);
  setActive(false);
}

// The null checks matter once onDispose has dropped both looks: a late call then changes just the
// flag.
void UITabComp::setActive(bool active) {
  active_ = active;
  if (activeSprite_) activeSprite_->setVisible(active);
  if (inactiveSprite_) inactiveSprite_->setVisible(!active);
}

void UITabComp::onDispose() {
  activeSprite_.reset();
  inactiveSprite_.reset();
  AbstractUIComp::onDispose();
}

UITabMenu::UITabMenu(UINode node) : AbstractUIComp(std::move(node)) {
  const auto& tabs = vo::field(uiConfig(), "tabs");
  if (!tabs.is_array()) return;
  for (const auto& tabNode : tabs) addTab(std::make_shared<UITabComp>(ui_node::within(this->node(), tabNode)));
}

// Inserting at index 0 puts later tabs beneath earlier ones: A, B, C are drawn with A on top,
// while tabs_ keeps the order A, B, C.
void UITabMenu::addTab(const std::shared_ptr<UITabComp>& tab) {
  addChildAt(tab, 0);
  if (!current_) current_ = tab;
  tab->setActive(current_ == tab);
  tabs_.push_back(tab);
  // The listener is stored on the tab itself, so a strong pointer in the capture would form a
  // cycle and keep the tab alive.
  tab->addEventListener(UICompEvent::SELECTED, [this, weakTab = std::weak_ptr<UITabComp>(tab)](platform::Event& event) {
    const auto* touches = static_cast<UICompEvent&>(event).touchEvent();
    auto tapped = weakTab.lock();
    if (tapped && touches && touches->getTouch(tapped.get(), platform::TouchPhase::ENDED)) onTabTapped(tapped);
  });
}

void UITabMenu::onTabTapped(const std::shared_ptr<UITabComp>& tab) {
  if (tab == current_) return;
  setCurrentActive(tab);
}

// A null tab leaves all looks inactive and still sends the event. current_ is written before the
// dispatch because listeners read currentActive() to learn the new tab.
void UITabMenu::setCurrentActive(const std::shared_ptr<UITabComp>& tab) {
  for (const auto& each : tabs_) each->setActive(false);
  if (tab) tab->setActive(true);
  current_ = tab;
  UITabEvent changed(UITabEvent::TAB_CHANGED);
  dispatchEvent(changed);
}

std::shared_ptr<UITabComp> UITabMenu::findTabByID(const std::string& id) const {
  for (const auto& tab : tabs_)
    if (tab->name() == id) return tab;
  return nullptr;
}

void UITabMenu::onDispose() {
  AbstractUIComp::onDispose();
  tabs_.clear();
  current_.reset();
}

}  // namespace velku
