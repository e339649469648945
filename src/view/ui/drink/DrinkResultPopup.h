#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/drink/DrinkJudgement.h"
#include "data/drink/DrinkOrderVO.h"
#include "view/ui/quest/HeldPicture.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

// The drink game's result card: the order's words, the name and picture of what was made, a
// green or red line for the base and for the additive, and the stars, growing one after another.
// Once popped in, any touch on it or its backdrop closes it; the stars do not change the pay.
class DrinkResultPopup : public TapToClosePopup {
 public:
  static constexpr const char* LAYOUT = "drink_result_config.json";
  static inline const std::string MATCH_TEXT = "#UI_TEXT_000077";
  static inline const std::string MISMATCH_TEXT = "#UI_TEXT_000078";
  static constexpr std::uint32_t MISMATCH_COLOUR = 0xFF0000;
  static constexpr double STAR_SECONDS = 0.5;
  static constexpr double STAR_DELAY_STEP = 0.2;
  static constexpr int MAX_STARS = 3;

  DrinkResultPopup(const DrinkOrderVO& order, const DrinkVO& ordered, const DrinkMaterialVO& base, const DrinkMaterialVO& additive);

  int satisfaction() const { return judgement_.stars(); }
  const DrinkJudgement& judgement() const { return judgement_; }

 protected:
  void onDispose() override;

 private:
  void showRow(const std::string& id, bool matches);
  void prepareStars();
  void growStars();

  DrinkJudgement judgement_;
  HeldPicture picture_;
  std::vector<std::shared_ptr<AbstractUIComp>> stars_;
};

}  // namespace velku
