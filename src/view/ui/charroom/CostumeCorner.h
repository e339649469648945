#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/vo/CostumeVO.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

class AbstractUIComp;
class CostumeDP;
class UIScrollLister;

// The costume tab of the character room drawn last: its list of costume panels, the preview of a
// costume and the three bonus labels. Wearing and resetting change the worn costume at once (the
// map redrawn, the choice saved); trying on changes only the preview.
class CostumeCorner {
 public:
  static constexpr const char* WEAR_SOUND = "effect_sound_33.mp3";

  // `onPanelTap` runs on every tap of a panel (the room's counters).
  CostumeCorner(std::function<void()> onPanelTap, CostumePtr resetCostume);
  CostumeCorner(const CostumeCorner&) = delete;
  CostumeCorner& operator=(const CostumeCorner&) = delete;

  // Empties the list bound so far and binds those of a costume tab's view.
  void bind(const AbstractUIComp& view);
  // The owned costumes, the worn one chosen; the shop's costumes, owned ones too.
  void drawOwned();
  void drawShop();
  // Back to the costume worn when the room opened.
  void reset();

  const std::vector<std::shared_ptr<CostumeDP>>& panels() const { return panels_; }
  const HeldPicture& preview() const { return preview_; }
  void release();

 private:
  void startList();
  void addPanel(const std::shared_ptr<CostumeDP>& panel, bool forShop);
  void wear(const CostumePtr& costume);
  void tryOn(const CostumePtr& costume);
  void refreshPanels() const;
  // The preview of `shown` and the bonuses of `bonuses`.
  void show(const CostumeVO& shown, const CostumeVO& bonuses);
  void finishList() const;

  std::function<void()> onPanelTap_;
  CostumePtr resetCostume_;
  std::weak_ptr<UIScrollLister> list_;
  std::weak_ptr<AbstractUIComp> deco_, coin_, exp_, holder_;
  std::vector<std::shared_ptr<CostumeDP>> panels_;
  HeldPicture preview_;
};

}  // namespace velku
