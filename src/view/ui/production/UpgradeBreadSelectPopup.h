#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/vo/BreadGroupVO.h"
#include "view/ui/production/BreadPanels.h"
#include "view/ui/production/BreadSelectPopup.h"

namespace velku {

class BreadUpgradePopup;

// A study card: the recipe's name, its level in stars and its picture. Only its "upgradebtn"
// selects it.
class UpgradeBreadDP : public BreadPanel {
 public:
  static constexpr const char* LAYOUT = "bake_upgrade_dp_config.json";
  static inline const std::string UPGRADE_BUTTON = "upgradebtn";

  explicit UpgradeBreadDP(const BreadGroupPtr& recipe);
  void update(const std::any& param = {}) override;

 protected:
  void onTouchPhaseEnded(platform::TouchEvent& event) override;
};

// The list of recipes ready for study, by tab, with the hearts, cash and gold on every refresh and
// the baking material as it was on opening. A card's study button opens the study popup for a copy
// of its recipe, one at a time.
class UpgradeBreadSelectPopup : public RecipeTabPopup {
 public:
  static constexpr const char* LAYOUT = "recipe_upgrade_config.json";
  static inline const std::string NOTHING_READY_TEXT = "#UI_TEXT_000107";

  UpgradeBreadSelectPopup();
  ~UpgradeBreadSelectPopup() override;

  // The open list, or null.
  static UpgradeBreadSelectPopup* instance();
  // Every available recipe whose experience has reached its level's threshold and that has a row
  // to study for, in catalogue order.
  static std::vector<BreadGroupPtr> readyRecipes();

  // The study popup open over the list, if any.
  const std::shared_ptr<BreadUpgradePopup>& studyPopup() const { return study_; }

 protected:
  void onDispose() override;
  void fillList() override;

 private:
  void select(const BreadGroupPtr& recipe);

  std::shared_ptr<BreadUpgradePopup> study_;
};

}  // namespace velku
