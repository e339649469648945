#pragma once

#include <memory>

#include "data/vo/BreadGroupVO.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/production/ProductPicture.h"

namespace velku {

// A friend-helped study of the catalogue recipe succeeded: the recipe goes one level up (at most
// to the top) when the popup is built and the "bread" slot is saved. On the stage the new level's
// star grows in and a recipe reaching level 4 reveals its next recipe. Any tap closes it.
class RecipeStudySuccessPopup : public TapToClosePopup {
 public:
  static constexpr const char* LAYOUT = "recipe_study_success_config.json";
  static constexpr double STAR_DELAY = 2.0;
  static constexpr double STAR_GROW_TIME = 0.5;

  explicit RecipeStudySuccessPopup(BreadGroupPtr recipe, bool noEffect = false);

  const BreadGroupPtr& recipe() const { return recipe_; }

 protected:
  void onDispose() override;

 private:
  void onStage();

  BreadGroupPtr recipe_;
  ProductPicture picture_;
};

}  // namespace velku
