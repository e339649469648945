#pragma once

#include <memory>
#include <string>

#include "batch/BatchProcessManager.h"
#include "data/vo/BreadGroupVO.h"
#include "view/ui/AbstractPopup.h"

namespace velku {

// The study of one recipe, on a copy taken when its card was chosen: the recipe's card, and the
// gold and cash prices of the next level. A pay button studies for that price, one batch at a
// time; the free study asks for a rewarded video first. Either closes the popup when done;
// "backbtn" closes it, the backdrop does nothing.
class BreadUpgradePopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "bread_upgrade_config.json";
  static inline const std::string NOT_READY_TEXT = "#UI_TEXT_000053";
  static inline const std::string FREE_STUDY_TEXT =
      "짧은 비디오 영상을 보고나면\n무료로 레시피 업그레이드가 됩니다.(\n(* 영상로딩이 1~3초정도 걸릴 수 있습니다.)";
  static inline const std::string CASH_EVENT = "Cash_Recipe_UpGrade";
  static inline const std::string GOLD_EVENT = "Gold_Recipe_UpGrade";

  explicit BreadUpgradePopup(BreadGroupPtr recipe);

  const BreadGroupPtr& recipe() const { return recipe_; }
  // The paid study running, if any.
  const BatchPtr& runningStudy() const { return study_; }

 protected:
  void onClick(UICompEvent& event) override;

 private:
  void showCard();
  void showPrice(const std::string& button, const std::string& label, int price) const;
  void studyPaid(bool cash);
  void askForVideo();
  void studyFree();
  // Refreshes every layer of the UI and closes this popup.
  void finish();
  std::weak_ptr<BreadUpgradePopup> self();

  BreadGroupPtr recipe_;
  BatchPtr study_;
};

}  // namespace velku
