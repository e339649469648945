#pragma once

#include <memory>
#include <string>

#include "data/vo/CostumeVO.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

class ChoiceToastPopup;
class UILabel;

// A costume of the character room, in the owned list (the equip mark and the wear control) or in
// the shop (a try button, or on the chosen panel the buy button with its price). A costume that
// the list does not offer is covered. One panel of all is the chosen one.
class CostumeDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "costume_dp_config.json";
  static constexpr const char* ASK_TEXT = "#UI_TEXT_000003";
  static constexpr const char* ASK_TAIL_TEXT = "#UI_TEXT_000004";
  static constexpr const char* BOUGHT_TEXT = "#UI_TEXT_000005";
  // The picture's centre sits 15 px above 48 % of the panel's height.
  static constexpr float PICTURE_HEIGHT_SHARE = 0.48f;
  static constexpr float PICTURE_LIFT = 15;

  CostumeDP(const CostumePtr& costume, Callback onSelected = {}, bool forShop = false);

  static CostumeDP* selected() { return selected_; }
  static void setSelected(CostumeDP* panel) { selected_ = panel; }

  CostumePtr costume() const { return std::static_pointer_cast<CostumeVO>(valueObject()); }
  bool isOwned() const;
  bool isShown(const std::string& id) const;
  bool hasPicture() const { return picture_.image() != nullptr; }

  // Shows what the mode, the stock and the chosen panel allow.
  void update(const std::any& param = {}) override;

 protected:
  void onClick(UICompEvent& event) override;
  void onTouchPhaseEnded(platform::TouchEvent& event) override;
  void onDispose() override;

 private:
  void setShown(const std::string& id, bool shown) const;
  void askToBuy();
  void buy();

  static inline CostumeDP* selected_ = nullptr;
  bool forShop_;
  std::string tapped_;
  HeldPicture picture_;
  std::weak_ptr<ChoiceToastPopup> confirmation_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
