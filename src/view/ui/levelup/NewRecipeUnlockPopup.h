#pragma once

#include <memory>

#include "view/ui/popup/GenericDialogs.h"

namespace velku {

class BreadGroupVO;

// The notice that a recipe has been revealed by the one before it reaching level 4. Any tap
// closes it.
class NewRecipeUnlockPopup : public TapToClosePopup {
 public:
  static constexpr const char* LAYOUT = "toast_popup_config.json";
  static inline const std::string HEADLINE = "#UI_TEXT_000096";
  static inline const std::string MESSAGE = "#UI_TEXT_000097";

  explicit NewRecipeUnlockPopup(const BreadGroupVO& recipe);
};

}  // namespace velku
