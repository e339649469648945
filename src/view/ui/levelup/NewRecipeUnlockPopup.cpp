/*
 * Joins the headline and the message into one label, with the name of the recipe's current bread
 * in place of "{1}". The recipe must have a current bread.
 */
#include "view/ui/levelup/NewRecipeUnlockPopup.h"

#include "data/TextDataManager.h"
#include "data/vo/BreadGroupVO.h"
#include "view/ui/UILabel.h"

namespace velku {

NewRecipeUnlockPopup::NewRecipeUnlockPopup(const BreadGroupVO& recipe) : TapToClosePopup(LAYOUT) {
  const TextDataManager& texts = TextDataManager::getInstance();
  if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID("descTf1")))
    label->setText(texts.getText(HEADLINE) + texts.getText(MESSAGE, {{"{1}", recipe.currentBread()->name()}}));
}

}  // namespace velku
