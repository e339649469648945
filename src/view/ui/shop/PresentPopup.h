#pragma once

#include <vector>

#include "data/vo/GameObjectVO.h"
#include "view/ui/AbstractPopup.h"

namespace velku {

// The gift shop's main screen, opened while visiting a friend: "interiorbtn" and "kitchinbtn"
// each add a new gift list of the pieces for sale that are priced in cash or event cash.
class PresentPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "giftshop_main_config.json";

  PresentPopup();

  static std::vector<GameObjectPtr> giftablePieces();

 protected:
  void onClick(UICompEvent& event) override;
};

}  // namespace velku
