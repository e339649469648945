/*
 * Fills the "unlockLister" list with one panel per recipe, in the order given, and redraws once at
 * the end. A layout without that list shows no panels.
 */
#include "view/ui/levelup/BreadUnlockPopup.h"

#include "data/vo/BreadGroupVO.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/levelup/LvUpRewardDP.h"

namespace velku {

BreadUnlockPopup::BreadUnlockPopup(const std::vector<std::shared_ptr<BreadGroupVO>>& breads) : TapToClosePopup(LAYOUT) {
  const auto lister = std::dynamic_pointer_cast<UIScrollLister>(findChildByID("unlockLister"));
  if (!lister) return;
  for (const auto& bread : breads) lister->addItem(std::make_shared<PurpleLvUpRewardDP>(bread));
  lister->redrawList();
}

}  // namespace velku
