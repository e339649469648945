/*
 * Shows the placed count and the next raise for each limited furniture type. update() fills two
 * labels per type whose ids are built from the type's name, so the layout's ids and the type names
 * must agree. The extension list opened from here is watched through a weak pointer: while it
 * lives, clicks are ignored, and its hide event leads to a new update().
 */
#include "view/ui/shop/FurnitureLimitInfoPopup.h"

#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/event/PopupEvent.h"
#include "data/event/UICompEvent.h"
#include "data/vo/UserVO.h"
#include "platform/display/Touch.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/layer/Layer.h"
#include "view/ui/UILabel.h"
#include "view/ui/shop/NextExtension.h"
#include "view/ui/shop/StoreExtendShop.h"

namespace velku {

namespace {

// Without a world or a user map the count is 0.
int placedOnMap(const std::string& type) {
  const auto& world = GameMap::getInstance();
  const UserMap* map = world ? world->userMap().get() : nullptr;
  return map != nullptr ? static_cast<int>(map->overLayer()->findSubObjectsByType(type).size()) : 0;
}

int limitOf(const std::string& type) { return UserDataManager::getInstance().user()->getLimitSum(type); }

// "chair" -> "chairLimitLabel" and "nextChairLimitLabel".
std::string countLabelOf(const std::string& type) { return type + "LimitLabel"; }
// The type must start with a lower-case ASCII letter, since the capital is made by shifting the
// character code: 'c' is 99, and 99 - 97 + 65 is 67, 'C'.
std::string nextLabelOf(const std::string& type) {
  std::string capital = type;
  capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
  return "next" + capital + "LimitLabel";
}

}  // namespace

FurnitureLimitInfoPopup::FurnitureLimitInfoPopup() : AbstractPopup(LAYOUT) { update(); }

std::string FurnitureLimitInfoPopup::countLine(const std::string& type) {
  const std::string count = std::to_string(placedOnMap(type)) + " / " + std::to_string(limitOf(type));
  return TextDataManager::getInstance().getText(COUNT_TEXT, {{"{1}", count}});
}

std::string FurnitureLimitInfoPopup::nextLine(const std::string& type) {
  const TextDataManager& texts = TextDataManager::getInstance();
  // The maximum is checked before the size, so a type that has reached it gets that text whatever
  // sizeFor() would give. Otherwise a size of 12 puts "12x12 " before the text.
  if (limitOf(type) == NextExtension::maximumOf(type)) return texts.getText(AT_MAXIMUM_TEXT);
  const int size = NextExtension::sizeFor(type);
  if (size == NextExtension::NONE) return texts.getText(NONE_LEFT_TEXT);
  const std::string side = std::to_string(size);
  return side + "x" + side + " " + texts.getText(NEXT_AT_TEXT);
}

void FurnitureLimitInfoPopup::update(const std::any&) {
  if (isDisposed()) return;
  for (const std::string& type : NextExtension::LIMITED_TYPES) {
    if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(countLabelOf(type)))) label->setText(countLine(type));
    if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(nextLabelOf(type)))) label->setText(nextLine(type));
  }
}

void FurnitureLimitInfoPopup::onClick(UICompEvent& event) {
  const platform::TouchEvent* touches = event.touchEvent();
  // Accepts only the end of a single touch, and nothing while the extension list still exists.
  if (!isTouchEnd(event) || touches == nullptr || touches->touches().size() != 1 || !extensions_.expired()) return;
  if (targetName(event) == "btn_extend") return openExtensions();
  AbstractPopup::onClick(event);
}

void FurnitureLimitInfoPopup::openExtensions() {
  const std::shared_ptr<StoreExtendShop> list = StoreExtendShop::show();
  extensions_ = list;
  std::weak_ptr<bool> alive = alive_;
  list->addEventListener(PopupEvent::HIDE_POPUP, [this, alive](platform::Event&) {
    // alive is tested first because isDisposed() already needs a living popup.
    if (alive.expired() || isDisposed()) return;
    // The list may still exist while it sends this event, so the pointer is cleared by hand to let
    // clicks through again.
    extensions_.reset();
    update();
  });
}

}  // namespace velku
