#pragma once

#include <memory>
#include <vector>

#include "data/vo/GameObjectVO.h"
#include "view/ui/AbstractPopup.h"

namespace velku {

class FurnitureListPopup;

// The stash's main screen: "interiorgetboxbtn" and "kitchingetboxbtn" open the interior and cooker
// lists over the owned pieces, on the tab each list remembers, at most one of each at a time. A
// piece chosen in either goes into decorate mode.
class StashPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "stash_main_config.json";

  StashPopup();

  // The catalogue pieces the player owns at least one of.
  static std::vector<GameObjectPtr> ownedPieces();

  std::shared_ptr<FurnitureListPopup> interiorList();
  std::shared_ptr<FurnitureListPopup> cookerList();

 protected:
  void onClick(UICompEvent& event) override;

 private:
  void open(const std::shared_ptr<FurnitureListPopup>& list, std::weak_ptr<FurnitureListPopup>& held);

  std::weak_ptr<FurnitureListPopup> interior_;
  std::weak_ptr<FurnitureListPopup> cooker_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
