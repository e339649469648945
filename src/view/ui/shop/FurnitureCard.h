#pragma once

#include <memory>
#include <string>

#include "data/vo/GameObjectVO.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/quest/HeldPicture.h"

namespace platform {
class Sprite;
}

namespace velku {

class UILabel;

// A card of a furniture list, from "itemdp_config.json": the piece's name, its decoration line
// ("+" and the material capacity with the fridge symbol, else "+" and the decoration points with
// the decoration symbol) and its "_DP.png" picture of "shopitem_dp", centred across, its centre
// at a share of the card's height and raised by some pixels, behind the labels and held until
// the card is disposed. A missing picture leaves the card without one.
class FurnitureCard : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "itemdp_config.json";

  GameObjectPtr record() const { return std::static_pointer_cast<GameObjectVO>(valueObject()); }
  std::shared_ptr<UILabel> label(const std::string& id) const;
  // Whether the control of that id is there and shown.
  bool shows(const std::string& id) const;
  const std::shared_ptr<platform::Image>& picture() const { return picture_.image(); }

 protected:
  struct PicturePlace {
    float heightShare;
    float raise;
  };
  FurnitureCard(const GameObjectPtr& record, PicturePlace place, Callback onSelected);

  void setText(const std::string& id, const std::string& text) const;
  void setShown(const std::string& id, bool shown) const;
  void onDispose() override;

 private:
  void showDecoration() const;
  void showPicture(PicturePlace place);

  std::shared_ptr<platform::Sprite> pictureHolder_;
  HeldPicture picture_;
};

}  // namespace velku
