#pragma once

#include <memory>
#include <vector>

#include "view/ui/popup/GenericDialogs.h"

namespace velku {

class BreadGroupVO;

// Announces recipes that have become usable: one purple panel per recipe. Any tap closes it.
class BreadUnlockPopup : public TapToClosePopup {
 public:
  static constexpr const char* LAYOUT = "bread_deco_unlock_popup.json";

  explicit BreadUnlockPopup(const std::vector<std::shared_ptr<BreadGroupVO>>& breads);
};

}  // namespace velku
