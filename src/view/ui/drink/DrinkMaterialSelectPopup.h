#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/drink/DrinkVO.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

// One step of the drink game: a caption, a question and up to three bases or additives. It sits
// 70 units above the screen centre over a clear backdrop that swallows touches, so the bakery
// stays in sight; a touch that ends on a picture chooses it and closes the popup. There is no
// other way out.
class DrinkMaterialSelectPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "drink_material_select_config.json";
  static constexpr float RAISED = 70;
  static constexpr std::size_t CHOICES = 3;

  DrinkMaterialSelectPopup(const std::string& title, const std::string& question, const std::vector<DrinkMaterialPtr>& materials);

  // Nothing until a picture is chosen.
  const DrinkMaterialPtr& selectedMaterial() const { return selected_; }

 protected:
  void onClick(UICompEvent& event) override;
  void onDispose() override;

 private:
  void choose(const DrinkMaterialPtr& material);

  DrinkMaterialPtr selected_;
  std::array<HeldPicture, CHOICES> pictures_;
};

}  // namespace velku
