#pragma once

#include <memory>
#include <string>
#include <vector>

#include "view/ui/AbstractUIComp.h"

namespace velku {

// One tab of a tab menu: its own children, then its "active" and "inactive" looks above them, one
// of which shows.
class UITabComp : public AbstractUIComp {
 public:
  explicit UITabComp(UINode node);

  bool active() const { return active_; }
  void setActive(bool active);
  const std::shared_ptr<AbstractUIComp>& activeSprite() const { return activeSprite_; }
  const std::shared_ptr<AbstractUIComp>& inactiveSprite() const { return inactiveSprite_; }

 protected:
  void onDispose() override;

 private:
  std::shared_ptr<AbstractUIComp> activeSprite_;
  std::shared_ptr<AbstractUIComp> inactiveSprite_;
  bool active_ = false;
};

// A tab bar built from the node's "tabs"; the first tab is current at the start. Making another
// tab current by a tap, or any tab by writing currentActive, dispatches UITabEvent::TAB_CHANGED.
class UITabMenu : public AbstractUIComp {
 public:
  explicit UITabMenu(UINode node);

  const std::shared_ptr<UITabComp>& currentActive() const { return current_; }
  // Dispatches TAB_CHANGED even when the tab was current already.
  void setCurrentActive(const std::shared_ptr<UITabComp>& tab);
  std::shared_ptr<UITabComp> findTabByID(const std::string& id) const;
  // Puts the tab below every child of the menu; the first tab added becomes current.
  void addTab(const std::shared_ptr<UITabComp>& tab);
  const std::vector<std::shared_ptr<UITabComp>>& tabs() const { return tabs_; }

 protected:
  void onDispose() override;

 private:
  void onTabTapped(const std::shared_ptr<UITabComp>& tab);

  std::vector<std::shared_ptr<UITabComp>> tabs_;
  std::shared_ptr<UITabComp> current_;
};

}  // namespace velku
