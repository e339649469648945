/*
 * Shows up to three drink materials with their names and lets a touch on a picture pick one. The
 * constructor fills the numbered slots and gives each shown picture a listener, which passes its
 * material to choose(). That stores the choice and hides the popup, after which selectedMaterial()
 * gives the result.
 */
#include "view/ui/drink/DrinkMaterialSelectPopup.h"

#include "data/asset/SWFDomains.h"
#include "data/constants/GameConstants.h"
#include "data/drink/DrinkVO.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "view/ui/UILabel.h"

namespace velku {

namespace {

void setLabel(const AbstractUIComp& popup, const std::string& id, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(popup.findChildByID(id))) label->setText(text);
}

}  // namespace

DrinkMaterialSelectPopup::DrinkMaterialSelectPopup(const std::string& title, const std::string& question,
                                                   const std::vector<DrinkMaterialPtr>& materials)
    : AbstractPopup(LAYOUT) {
  setY(static_cast<float>(GameConstants::SCREEN_HEIGHT) / 2 - RAISED);
  modal()->setAlpha(0);
  setLabel(*this, "levelTf", title);
  setLabel(*this, "descTf", question);
  for (std::size_t i = 0; i < CHOICES && i < materials.size(); ++i) {
    const DrinkMaterialPtr& material = materials[i];
    // A null material leaves its slot untouched and does not shift the others: the third entry
    // still goes to "item3NameTf" and "materialHolder3".
    if (!material) continue;
    const std::string number = std::to_string(i + 1);
    setLabel(*this, "item" + number + "NameTf", material->name());
    const auto holder = findChildByID("materialHolder" + number);
    if (!holder) continue;
    // A material whose picture cannot be shown keeps its name but cannot be chosen.
    if (!pictures_[i].show(*holder, SWFDomains::SHOP_ITEM_DP, material->code() + ".png", HeldPicture::Pivot::Centre))
      continue;
    const auto& picture = pictures_[i].image();
    // The image is captured as a plain pointer, since a shared one inside its own listener would
    // keep the image alive for good.
    picture->addEventListener(platform::TouchEvent::TOUCH, [this, image = picture.get(), material](platform::Event& event) {
      if (static_cast<platform::TouchEvent&>(event).getTouch(image, platform::TouchPhase::ENDED)) choose(material);
    });
  }
}

void DrinkMaterialSelectPopup::choose(const DrinkMaterialPtr& material) {
  // The first choice stands. The selection is stored before hide(), so code that reacts to the
  // closing can already read it.
  if (selected_ || !isInteractive()) return;
  selected_ = material;
  hide();
}

// The backdrop and the panel do nothing.
void DrinkMaterialSelectPopup::onClick(UICompEvent&) {}

void DrinkMaterialSelectPopup::onDispose() {
  for (auto& picture : pictures_) picture.release();
  AbstractPopup::onDispose();
}

}  // namespace velku
