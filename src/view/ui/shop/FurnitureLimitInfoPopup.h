#pragma once

#include <memory>
#include <string>

#include "view/ui/AbstractPopup.h"

namespace velku {

class StoreExtendShop;

// How many chairs, tables, freezers, stands and ovens stand in the bakery against how many may,
// and at which width the next extension raises each limit. "btn_extend" opens the extension list
// over it; closing that list with its back button refills this screen.
class FurnitureLimitInfoPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "furniture_limit_popup.json";
  static constexpr const char* COUNT_TEXT = "#UI_TEXT_000082";
  static constexpr const char* AT_MAXIMUM_TEXT = "#UI_TEXT_000083";
  static constexpr const char* NEXT_AT_TEXT = "#UI_TEXT_000084";
  static constexpr const char* NONE_LEFT_TEXT = "#UI_TEXT_000085";

  FurnitureLimitInfoPopup();

  // The two lines of a type: pieces on the map against the limit, and the next raise.
  static std::string countLine(const std::string& type);
  static std::string nextLine(const std::string& type);

  void update(const std::any& param = {}) override;

 protected:
  void onClick(UICompEvent& event) override;

 private:
  void openExtensions();

  std::weak_ptr<StoreExtendShop> extensions_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
