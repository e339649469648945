/*
 * Builds a furniture card in its constructor: name, decoration line, then picture. Controls are
 * looked up by name, and one that the layout lacks is skipped rather than treated as an error. The
 * picture hangs in a holder of its own that takes no touches, and both are given up in
 * onDispose().
 */
#include "view/ui/shop/FurnitureCard.h"

#include "data/asset/SWFDomains.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "view/ui/UILabel.h"

namespace velku {

FurnitureCard::FurnitureCard(const GameObjectPtr& record, PicturePlace place, Callback onSelected)
    : AbstractDP(record, LAYOUT, std::move(onSelected)) {
  setText("nameTf", record->name());
  showDecoration();
  showPicture(place);
}

std::shared_ptr<UILabel> FurnitureCard::label(const std::string& id) const {
  return std::dynamic_pointer_cast<UILabel>(getChildByName(id));
}

bool FurnitureCard::shows(const std::string& id) const {
  const auto found = getChildByName(id);
  return found && found->visible();
}

void FurnitureCard::setText(const std::string& id, const std::string& text) const {
  if (const auto found = label(id)) found->setText(text);
}

void FurnitureCard::setShown(const std::string& id, bool shown) const {
  if (const auto found = getChildByName(id)) found->setVisible(shown);
}

// A positive material limit wins over the decoration points: limit 20 shows +20 with the fridge,
// limit 0 with 5 points shows +5 with the decoration symbol.
void FurnitureCard::showDecoration() const {
  const GameObjectVO& piece = *record();
  const bool material = piece.materialLimit() > 0;
  setShown("deco_symbol", !material);
  setShown("fridge_symbol", material);
  setText("decoTf", "+" + std::to_string(material ? piece.materialLimit() : piece.decoPts()));
}

void FurnitureCard::showPicture(PicturePlace place) {
  pictureHolder_ = std::make_shared<platform::Sprite>();
  pictureHolder_->setTouchable(false);
  if (!picture_.show(*pictureHolder_, SWFDomains::SHOP_ITEM_DP, record()->code() + "_DP.png")) return;
  const auto& image = picture_.image();
  // With the pivot in the middle, the holder's position is the picture's centre: card height 200,
  // share 0.45 and raise 7 give y 83.
  image->setPivotX(image->width() / 2);
  image->setPivotY(image->height() / 2);
  pictureHolder_->setX(width() / 2);
  pictureHolder_->setY(height() * place.heightShare - place.raise);
  // Above the card's background, below its labels.
  addChildAt(pictureHolder_, numChildren() > 0 ? 1 : 0);
}

void FurnitureCard::onDispose() {
  picture_.release();
  if (pictureHolder_) pictureHolder_->removeFromParent();
  pictureHolder_.reset();
  AbstractDP::onDispose();
}

}  // namespace velku
