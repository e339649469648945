/*
 * Fills a shop card for an extension and decides whether it is open to the player. The constructor
 * compares the player's level and best decoration points with the extension's limits once and
 * keeps both results. The lock images, the label colours and the tap handler work from these two
 * flags.
 */
#include "view/ui/shop/ExtensionItemDP.h"

#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/DebugFlags.h"
#include "data/vo/UserVO.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

ExtensionItemDP::ExtensionItemDP(const ExtensionPtr& extension, Callback onSelected)
    : ShopItemCard(extension, std::move(onSelected)) {
  const UserVO& player = *UserDataManager::getInstance().user();
  // Meeting a limit exactly is enough: level 8 against limit 8 is open, level 7 is short. Both
  // flags must be set before locked() is asked below.
  levelShort_ = player.level() < extension->levelLimit();
  pointsShort_ = player.maxDecoPts() < extension->decoLimit();

  setShown("fridge_symbol", false);
  const ItemPtr price = extension->price();
  setText("priceTf", price ? std::to_string(price->cnt()) : "");
  setText("decoTf", std::to_string(extension->decoLimit()));
  setText("nameTf", extension->name());
  setText("decoLvTf", extension->levelLimit() != 0 ? std::to_string(extension->levelLimit()) + "Lv" : "");
  showPicture(extension->code(), PICTURE_HEIGHT_SHARE);
  setShown("locksymbol", locked());
  setShown("blockImg", locked());
  if (const auto level = label("decoLvTf"); level && levelShort_) level->setColor(WHITE);
  if (const auto points = label("decoTf"); points && pointsShort_) points->setColor(RED);
  if (price) {
    showPaymentSymbol(price->code());
  } else {
    hidePaymentSymbols();
  }
}

void ExtensionItemDP::onTouchPhaseEnded(platform::TouchEvent& event) {
  const char* refusal = nullptr;
  // The level comes first, so a card short on both tells of the level. With the debug flag on, the
  // tap goes through although the lock is still drawn.
  if (!DebugFlags::SKIP_PURCHASE_CHECK) {
    if (levelShort_) {
      refusal = LEVEL_SHORT_TEXT;
    } else if (pointsShort_) {
      refusal = POINTS_SHORT_TEXT;
    }
  }
  if (refusal == nullptr) return ShopItemCard::onTouchPhaseEnded(event);
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                         std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(refusal)));
}

}  // namespace velku
