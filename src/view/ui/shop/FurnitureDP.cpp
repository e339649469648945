#include "view/ui/shop/FurnitureDP.h"

#include <map>

#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/DebugFlags.h"
#include "data/constants/ItemCode.h"
#include "data/event/PopupEvent.h"
#include "data/vo/UserVO.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

const char* const PAY_SYMBOLS[] = {"paysymbol_gold", "paysymbol_cash", "paysymbol_heart"};

// The symbol of a price's currency; none for another currency.
std::string paySymbolOf(const std::string& currency) {
  static const std::map<std::string, std::string> symbols = {{ItemCode::GOLD, "paysymbol_gold"},
                                                             {ItemCode::CASH, "paysymbol_cash"},
                                                             {ItemCode::EVENT_CASH, "paysymbol_cash"},
                                                             {ItemCode::HEART, "paysymbol_heart"}};
  const auto found = symbols.find(currency);
  return found != symbols.end() ? found->second : std::string();
}

int playerLevel() {
  const UserPtr& user = UserDataManager::getInstance().user();
  return user ? user->level() : 0;
}

}  // namespace

// The picture's centre sits 7 px above 44 % of the card's height.
FurnitureDP::FurnitureDP(const GameObjectPtr& record, Callback onSelected)
    : FurnitureCard(record, {0.44f, 7}, std::move(onSelected)) {
  showPrice();
  showLock();
}

bool FurnitureDP::locked() const { return !DebugFlags::SKIP_PURCHASE_CHECK && playerLevel() < record()->levelLimit(); }

void FurnitureDP::showPrice() const {
  const ItemPtr price = record()->price();
  setText("priceTf", price ? std::to_string(price->cnt()) : std::string());
  const std::string symbol = price ? paySymbolOf(price->code()) : std::string();
  for (const char* each : PAY_SYMBOLS) setShown(each, symbol == each);
}

void FurnitureDP::showLock() const {
  const bool closed = locked();
  setText("decoLvTf", std::to_string(record()->levelLimit()) + "Lv");
  setShown("locksymbol", closed);
  setShown("blockImg", closed);
  setShown("decoLvTf", closed);
  if (const auto level = label("decoLvTf"); level && closed) level->setColor(platform::Color(WHITE));
}

void FurnitureDP::onTouchPhaseEnded(platform::TouchEvent& event) {
  if (!locked()) return FurnitureCard::onTouchPhaseEnded(event);
  if (*toastShown_) return;
  auto toast = std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(LOCKED_TEXT));
  *toastShown_ = true;
  toast->addEventListener(PopupEvent::HIDE_POPUP, [shown = toastShown_](platform::Event&) { *shown = false; });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, toast);
}


}  // namespace velku
