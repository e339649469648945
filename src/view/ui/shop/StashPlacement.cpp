/*
 * Takes a stored piece from a tap in the stash to being held in decorate mode. The choice first
 * settles a piece already in hand, then checks the count, makes the new piece and gives it a
 * position, asking first if it would be a second cash counter. Both ways end in the same placing
 * step, which closes the popups, hands the piece to the overlay and starts the decorate batch.
 */
#include "view/ui/shop/StashPlacement.h"

#include "batch/BatchParam.h"
#include "data/TextDataManager.h"
#include "view/gameobj/GameObjectType.h"
#include "data/event/PopupEvent.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/deco/DecoModeWiring.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"
#include "view/ui/RootUI.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

// Borrowed pointer, null without a world or a player map. Callers fetch it anew instead of keeping
// it.
UserMap* playerMap() {
  const auto& world = GameMap::getInstance();
  return world ? world->userMap().get() : nullptr;
}

void place(const FurniturePtr& piece) {
  UserMap* map = playerMap();
  if (map == nullptr) return;
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  piece->disable();
  // The piece joins the layer before the overlay takes it, so a refusal has to undo this step.
  map->decoLayer()->addSubObject(piece);
  if (!DecoObjectHandlingOverlay::getInstance().take(piece, DecoObjectHandlingOverlay::Source::STASH)) {
    // The held piece could not settle: the new one must not stay behind unheld.
    map->decoLayer()->removeSubObject(piece);
    return;
  }
  HudHooks::getInstance().startBatch(StashPlacement::DECORATE_BATCH, std::make_shared<BatchParam>(), {});
}

// Runs when the player answers, perhaps long after the question was put, so the map and its
// counter are looked up again; if either is gone, nothing happens.
void swapForTheCounterOnTheMap(const FurniturePtr& piece) {
  UserMap* map = playerMap();
  const auto counters = map != nullptr ? map->overLayer()->findSubObjectsByType(GameObjectType::CASHER) : std::vector<GameObject::Ptr>{};
  if (counters.empty()) return;
  const auto old = std::static_pointer_cast<Furniture>(counters.front());
  piece->setPosition(old->position());
  map->overLayer()->removeSubObject(old);
  place(piece);
}

}  // namespace

void StashPlacement::choose(const GameObjectPtr& record) {
  UserMap* map = playerMap();
  if (!record || map == nullptr || !DecoModeWiring::decoratingAllowed()) return;
  // A held piece counts as unplaced, so it settles before the count is read again: choosing the
  // piece in hand must not hand out a second one the player does not own.
  if (DecoObjectHandlingOverlay::exists() && !DecoObjectHandlingOverlay::getInstance().treatHandlingObject()) return;
  // With one piece owned and in hand, the count is 1 before settling and 0 after it, so the choice
  // ends here with the popups closed.
  if (record->owningCnt() <= 0) {
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    return;
  }
  const FurniturePtr piece = FurnitureFactory::makeFurniture(record);
  if (!piece) return;
  if (piece->type() == GameObjectType::CASHER && !map->overLayer()->findSubObjectsByType(GameObjectType::CASHER).empty()) {
    auto ask = std::make_shared<ChoiceToastPopup>(TextDataManager::getInstance().getText(SWAP_COUNTER_QUESTION));
    // The listener holds the new piece until the answer comes. Only "yes" is listened for here, so
    // any other answer leaves the map as it was.
    ask->addEventListener(PopupEvent::SELECTED_YES, [piece](platform::Event&) { swapForTheCounterOnTheMap(piece); });
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, ask);
    return;
  }
  piece->setPosition(piece->initPosition());
  place(piece);
}

}  // namespace velku
