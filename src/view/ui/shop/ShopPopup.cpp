/*
 * Runs the shop's main screen and carries a chosen piece from a list to the map. The interior,
 * cooker and extension popups each have a slot that is filled while the popup is open, which keeps
 * a second one from being opened. A selection in a furniture list reaches choose, which makes the
 * piece and finds its cell or asks about replacing the cash counter; place then closes the popups
 * and hands the piece to the decoration overlay.
 */
#include "view/ui/shop/ShopPopup.h"

#include <cstdlib>

#include "batch/error/HandleErrorTask.h"
#include "data/ItemDataManager.h"
#include "data/QuestDataManager.h"
#include "data/TextDataManager.h"
#include "data/constants/DebugFlags.h"
#include "data/constants/GameConstants.h"
#include "data/event/DPEvent.h"
#include "data/event/PopupEvent.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/deco/DecoModeWiring.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"
#include "view/ui/RootUI.h"
#include "view/ui/ScreenRegistry.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/shop/ShopSelectPopups.h"
#include "view/ui/shop/StoreExtendShop.h"

namespace velku {

namespace {

const std::string FREE_SHOP = "FreeShopPopup";
const std::string FREE_EXPERIENCE = "EventExpPopup";

// The debug flag wins over the quest state, so with it set no button is blocked.
bool tutorialRuns() { return !DebugFlags::SKIP_TUTORIAL && QuestDataManager::getInstance().isTutorial(); }

UserMap* bakery() {
  GameMap* world = GameMap::existing();
  return world != nullptr ? world->userMap().get() : nullptr;
}

void addPopup(const std::shared_ptr<platform::DisplayObject>& popup) {
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup);
}

// Gives the first cash counter found on the over layer, or null when none stands there.
FurniturePtr placedCasher(const UserMap& map) {
  for (const auto& object : map.overLayer()->subObjects())
    if (const auto piece = std::dynamic_pointer_cast<Furniture>(object); piece && piece->type() == GameObjectType::CASHER)
      return piece;
  return nullptr;
}

}  // namespace

void ShopPopup::install() {
  ScreenRegistry::getInstance().add("ShopPopup", [](const std::string&) { return std::make_shared<ShopPopup>(); });
  // The opener shows the shop first and then the free-charge screen, so closing the latter leads
  // back to the shop.
  HandleErrorTask::setCashShopOpener([] {
    const auto shop = std::make_shared<ShopPopup>();
    addPopup(shop);
    shop->itemShop();
  });
}

ShopPopup::ShopPopup() : AbstractPopup(LAYOUT, false, true) { checkIndication(); }

std::vector<GameObjectPtr> ShopPopup::piecesForSale() {
  std::vector<GameObjectPtr> forSale;
  for (const auto& record : ItemDataManager::getInstance().furnitures()) {
    // The debug flag also lists pieces that are not for sale, but a piece without a price is still
    // skipped below.
    if (!record->isForSale() && !DebugFlags::SKIP_PURCHASE_CHECK) continue;
    const ItemPtr price = record->price();
    if (!price) {
      platform::logWarning(LogTag::USER_INTERFACE, "furniture " + record->code() + " has no price; not listed");
      continue;
    }
    forSale.push_back(record);
  }
  return forSale;
}

// The member pointer names the slot to fill, so one method serves all three popups. It needs a
// shop already owned by a shared pointer and so cannot be called from the constructor.
void ShopPopup::listen(const std::shared_ptr<AbstractPopup>& list, std::shared_ptr<AbstractPopup> ShopPopup::*slot) {
  this->*slot = list;
  // The shop holds the list through its slot, so the listeners hold the shop weakly; a strong
  // pointer would make a cycle that keeps both alive.
  const std::weak_ptr<ShopPopup> self = std::static_pointer_cast<ShopPopup>(sharedFromThis());
  list->addEventListener(PopupEvent::HIDE_POPUP, [self, slot](platform::Event&) {
    // Emptying the slot lets the next tap build a new list with the pieces for sale at that time.
    if (const auto shop = self.lock()) (shop.get()->*slot).reset();
  });
  // The extension popup is followed only for its hiding; its selections do not go to choose.
  if (slot == &ShopPopup::ext_) return;
  list->addEventListener(DPEvent::SELECTED, [self](platform::Event& event) {
    const auto shop = self.lock();
    // The locked pointer keeps the shop alive during choose, which may clear the popup layer. A
    // selected record that is no furniture becomes null here, and choose ignores it.
    if (shop) shop->choose(std::dynamic_pointer_cast<GameObjectVO>(static_cast<DPEvent&>(event).vo()));
  });
}

std::shared_ptr<ShopInteriorSelectPopup> ShopPopup::interiorShop(const std::string& initTab) {
  // An open list is returned as it is, and the asked tab then has no effect.
  if (!interior_) {
    const auto list = std::make_shared<ShopInteriorSelectPopup>(piecesForSale(), initTab);
    listen(list, &ShopPopup::interior_);
    addPopup(list);
  }
  return std::static_pointer_cast<ShopInteriorSelectPopup>(interior_);
}

std::shared_ptr<ShopCookerSelectPopup> ShopPopup::cookerShop(const std::string& initTab) {
  if (!cooker_) {
    const auto list = std::make_shared<ShopCookerSelectPopup>(piecesForSale(), initTab);
    listen(list, &ShopPopup::cooker_);
    addPopup(list);
  }
  return std::static_pointer_cast<ShopCookerSelectPopup>(cooker_);
}

std::shared_ptr<AbstractPopup> ShopPopup::storeShop() {
  if (!ext_) listen(StoreExtendShop::show(), &ShopPopup::ext_);
  return ext_;
}

void ShopPopup::itemShop(const std::string&) { ScreenRegistry::getInstance().open(FREE_SHOP); }

void ShopPopup::onClick(UICompEvent& event) {
  if (!isTouchEnd(event)) return;
  const std::string name = targetName(event);
  if (name == "interiorbtn") {
    // While the tutorial runs, the interior, extension and pay buttons do nothing; the cooker list
    // stays reachable.
    if (!tutorialRuns()) interiorShop(InteriorTabConstants::CACHED_TAB);
  } else if (name == "kitchinbtn") {
    cookerShop(CookerTabConstants::CACHED_TAB);
  } else if (name == "extendbtn") {
    if (!tutorialRuns()) storeShop();
  } else if (name == "paybtn") {
    if (!tutorialRuns()) itemShop();
  } else if (name == "shopBotoomBanner") {
    ScreenRegistry::getInstance().open(FREE_EXPERIENCE);
  } else {
    AbstractPopup::onClick(event);
  }
}

namespace {

// The piece's starting cell or, where that is taken, the nearest cell (fewest steps along the
// grid) where it fits; the starting cell when it fits nowhere.
IntegerPair freeStartCell(const UserMap& map, Furniture& piece) {
  const IntegerPair start = piece.initPosition();
  constexpr int FARTHEST = 2 * (UserMap::LAST_SIZE + 3);
  // Searches in growing diamonds around the start. At distance 1 it tries the offsets (-1,0),
  // (0,-1), (0,1) and (1,0), so the first cell that fits is also one of the nearest.
  for (int distance = 0; distance <= FARTHEST; ++distance) {
    for (int dx = -distance; dx <= distance; ++dx) {
      const int dy = distance - std::abs(dx);
      for (const int signedDy : {-dy, dy}) {
        // The piece itself is moved to test each cell. When nothing fits it is left at the last
        // cell tried, so the caller has to set the returned position.
        piece.setPosition(IntegerPair(start.x + dx, start.y + signedDy));
        if (map.isInsideOfMap(piece) && map.isPlacable(piece)) return piece.position();
        // With dy 0 both signs mean the same cell, so the second try is skipped.
        if (dy == 0) break;
      }
    }
  }
  return start;
}

}  // namespace

void ShopPopup::choose(const GameObjectPtr& record) {
  UserMap* map = bakery();
  if (!record || map == nullptr || !DecoModeWiring::decoratingAllowed()) return;
  const FurniturePtr piece = FurnitureFactory::makeFurniture(record);
  // Only a new cash counter looks for a standing one; other pieces go straight to a free cell.
  const FurniturePtr standing = piece->type() == GameObjectType::CASHER ? placedCasher(*map) : nullptr;
  if (!standing) {
    piece->setPosition(freeStartCell(*map, *piece));
    return place(piece);
  }
  auto question = std::make_shared<ChoiceToastPopup>(TextDataManager::getInstance().getText(CASHER_QUESTION));
  // The question may stay open for a while, so the standing counter is held weakly and the map is
  // looked up again on the answer. If either is gone by then, nothing happens.
  const std::weak_ptr<Furniture> old = standing;
  question->addEventListener(PopupEvent::SELECTED_YES, [piece, old](platform::Event&) {
    const FurniturePtr counter = old.lock();
    UserMap* shown = bakery();
    if (!counter || shown == nullptr) return;
    // The new counter takes over the cell of the old one, which is removed before placing so that
    // the two never share it. Without a yes the old counter stays.
    piece->setPosition(counter->position());
    shown->overLayer()->removeSubObject(counter);
    place(piece);
  });
  addPopup(question);
}

void ShopPopup::place(const FurniturePtr& piece) {
  // Closes the shop, its lists and the question, leaving the map clear for the piece.
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  // If the overlay does not take the piece, the map is not moved and decoration mode is not
  // started.
  if (!DecoObjectHandlingOverlay::getInstance().take(piece, DecoObjectHandlingOverlay::Source::SHOP)) return;
  // The position counts from the user map's corner, so the map's start is added to get a world
  // cell: with a start of 10, cell 4 becomes 14.
  if (GameMap* world = GameMap::existing())
    world->placeTileOnCenterInScreen(IntegerPair(GameConstants::USER_MAP_START_X + piece->position().x,
                                                 GameConstants::USER_MAP_START_Y + piece->position().y));
  HudHooks::getInstance().startBatch("StartDecoModeBatch", std::make_shared<BatchParam>(), {});
}

}  // namespace velku
