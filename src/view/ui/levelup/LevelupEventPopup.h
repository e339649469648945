#pragma once

#include <optional>
#include <utility>

#include "view/ui/AbstractPopup.h"
#include "view/ui/IndicationExemptPopup.h"

namespace velku {

// The level-up event notice: the current level, the next multiple of five and the cash promised
// there. "Btn_Close" closes it. Nothing in the game opens it yet.
class LevelupEventPopup : public AbstractPopup, public IndicationExemptPopup {
 public:
  static constexpr const char* LAYOUT = "levelupEvent.json";

  LevelupEventPopup(int targetLevel, int cash);

  // The target level and cash amount its opener passes at a level; none at the maximum level.
  static std::optional<std::pair<int, int>> numbersAt(int level);

 protected:
  void onClick(UICompEvent& event) override;
};

}  // namespace velku
