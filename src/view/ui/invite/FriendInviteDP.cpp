/*
 * Builds one row of the invite list and answers its invite button. The constructor sets the name
 * and asks for the profile picture, which showPicture() puts in place once the load answers,
 * possibly much later. The shared alive_ flag links the two: disposal and destruction both lower
 * it, and a late answer then does nothing.
 */
#include "view/ui/invite/FriendInviteDP.h"

#include "data/StringFormatter.h"
#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/friend/KakaoUserVO.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "util/WebPicture.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/UINode.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

// A contact without messenger data gets an empty profile, so callers can read its fields without a
// null check.
KakaoUserPtr profileOf(const FriendVO& contact) {
  auto profile = std::dynamic_pointer_cast<KakaoUserVO>(contact.playerData());
  return profile ? profile : std::make_shared<KakaoUserVO>();
}

}  // namespace

// The base class is initialised before contact_, so it gets its copy of the pointer before the
// move empties the parameter. The body must therefore use contact_, not contact.
FriendInviteDP::FriendInviteDP(FriendPtr contact) : AbstractDP(contact, LAYOUT), contact_(std::move(contact)) {
  // A fully transparent quad at the very back gives the row the extent set in its layout, whatever
  // its visible controls cover.
  auto area = std::make_shared<platform::Quad>(static_cast<float>(ui_node::number(uiConfig(), "width")),
                                               static_cast<float>(ui_node::number(uiConfig(), "height")), 0x000000);
  area->setAlpha(0);
  addChildAt(area, 0);
  const KakaoUserPtr profile = profileOf(*contact_);
  if (const auto name = std::dynamic_pointer_cast<UILabel>(findChildByID("nameTf")))
    name->setText(StringFormatter::shortenName(profile->nickname(), NAME_LIMIT));
  // The callback copies the shared pointer to the flag, so the flag can still be read after the
  // row is destroyed; this is touched only while it is true.
  WebPicture::load(profile->profileURL(), [this, alive = alive_](std::shared_ptr<platform::Texture> picture) {
    if (*alive) showPicture(std::move(picture));
  });
}

void FriendInviteDP::showPicture(std::shared_ptr<platform::Texture> picture) {
  downloaded_ = std::move(picture);
  std::shared_ptr<platform::Texture> shown = downloaded_;
  if (!shown) {
    // The hold on the default face is a member because the picture goes on drawing its texture
    // after this method returns.
    defaultPicture_.emplace(SWFDomains::USER_INTERFACE, DEFAULT_PICTURE);
    shown = defaultPicture_->texture();
  }
  const auto place = findChildByID("invitefriend");
  if (!shown || !place) return;
  picture_ = std::make_shared<platform::Image>(shown);
  // Measured in the row's own coordinates, as the picture is added as a child of the row.
  const platform::Rectangle bounds = place->getBounds(this);
  picture_->setX(bounds.x);
  picture_->setY(bounds.y);
  picture_->setWidth(bounds.width);
  picture_->setHeight(bounds.height);
  // Touches pass through the picture to what lies beneath it.
  picture_->setTouchable(false);
  // One index above the placeholder covers it, yet keeps the picture below whatever the layout
  // draws later.
  addChildAt(picture_, getChildIndex(place.get()) + 1);
}

void FriendInviteDP::onTouchPhaseEnded(platform::TouchEvent& event) {
  const auto button = findChildByID("invitebtn");
  // Asks for a touch that ended on the button itself; one that ended elsewhere on the row is
  // ignored.
  if (!button || event.getTouch(button.get(), platform::TouchPhase::ENDED) == nullptr) return;
  const KakaoUserPtr profile = profileOf(*contact_);
  const TextDataManager& texts = TextDataManager::getInstance();
  // No invitation message can be sent without a messenger service, so the answer leads nowhere.
  if (profile->supportedDevice()) {
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                           std::make_shared<ChoiceToastPopup>(profile->nickname() + texts.getText(INVITE_QUESTION)));
  } else {
    ToastPopup::showText(NOT_SUPPORTED);
  }
}

// The flag falls first, so a late download finds the row closed. The image is released before the
// textures it draws, and the base class cleans up last.
void FriendInviteDP::onDispose() {
  *alive_ = false;
  picture_.reset();
  downloaded_.reset();
  defaultPicture_.reset();
  AbstractDP::onDispose();
}

}  // namespace velku
