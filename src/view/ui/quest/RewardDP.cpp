/*
 * Builds a reward panel from its layout, writes the count and hangs the reward's picture in the
 * holder, keeping that picture until the panel is disposed.
 */
#include "view/ui/quest/RewardDP.h"

#include <map>

#include "data/asset/SWFDomains.h"
#include "platform/display/Image.h"
#include "view/ui/UILabel.h"
#include "view/ui/UILayoutParser.h"

namespace velku {

namespace {

const std::map<std::string, std::string>& knownPictures() {
  static const std::map<std::string, std::string> pictures{{"MN00001", "coin_symbol2.png"},
                                                           {"MN00003", "Reward02_heart.png"},
                                                           {"MN00005", "cash_symbol2.png"},
                                                           {"IT00002", "exp_symbol2.png"}};
  return pictures;
}

}  // namespace

RewardDP::RewardDP(const ItemPtr& reward)
    : AbstractUIComp(UILayoutParser::getLayoutJson(UILayoutParser::unpackedFolder() + LAYOUT)) {
  const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID("rewardTf"));
  if (label) {
    label->setText(" x" + std::to_string(reward->cnt()));
    if (!knownPictures().count(reward->code())) label->textfield()->setHAlign(platform::HAlign::Left);
  }
  const auto holder = findChildByID("holder");
  // The image is used only after show() has succeeded. The pivot at half the size puts the
  // picture's middle on the holder's origin: a 40 by 30 picture gets pivot 20, 15.
  if (holder && picture_.show(*holder, SWFDomains::USER_INTERFACE, pictureOf(reward->code()))) {
    const auto& image = picture_.image();
    image->setPivotX(image->width() / 2);
    image->setPivotY(image->height() / 2);
  }
}

// A code in the table has its own file, any other name is built from the code: MN00001 gives
// coin_symbol2.png, IT00009 gives IT00009c.png.
std::string RewardDP::pictureOf(const std::string& code) {
  const auto known = knownPictures().find(code);
  return known != knownPictures().end() ? known->second : code + "c.png";
}

float RewardDP::panelWidth() const { return uiConfig().value("width", 0.0f); }

void RewardDP::onDispose() {
  picture_.release();
  AbstractUIComp::onDispose();
}

}  // namespace velku
