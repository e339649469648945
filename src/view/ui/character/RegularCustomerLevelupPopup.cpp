/*
 * Fills the popup's one label with the customer's name between two looked-up texts; a layout
 * without that label leaves the popup as it is.
 */
#include "view/ui/character/RegularCustomerLevelupPopup.h"

#include "data/TextDataManager.h"
#include "view/ui/UILabel.h"

namespace velku {

RegularCustomerLevelupPopup::RegularCustomerLevelupPopup(const RegularCustomerVO& regular) : TapToClosePopup(LAYOUT) {
  const TextDataManager& texts = TextDataManager::getInstance();
  if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID("descTf1")))
    label->setText(texts.getText(HEAD) + regular.name() + texts.getText(TAIL));
}

}  // namespace velku
