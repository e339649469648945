/*
 * Decides whether the player may leave decorate mode and starts the clean-up batch if so. finish()
 * tests the counter, then a running placement, then the held piece, and stops at the first
 * obstacle. A wrong number of counters ends in pullBackCasher(), which gives a new counter to
 * DecoObjectHandlingOverlay as the held piece.
 */
#include "view/gameobj/deco/DecoModeFinish.h"

#include "batch/deco/DecoModeBatches.h"
#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/event/PopupEvent.h"
#include "data/vo/GameObjectVO.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

UserMap& playerMap() { return *GameMap::getInstance()->userMap(); }

std::shared_ptr<ToastPopup> showToast(const std::string& key) {
  auto toast = std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(key));
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, toast);
  return toast;
}

// The three flags, set by the ring when such a machine is handled, tell the batch which kinds of
// machine were touched.
void cleanUp() {
  const UserMap& map = playerMap();
  std::make_shared<CleanUpDecoModeBatch>(map.freezerChanged, map.ovenChanged, map.standChanged)->startBatch();
}

}  // namespace

void DecoModeFinish::finish() {
  // A counter that is being held is not on the furniture layer, so it counts as missing.
  if (playerMap().overLayer()->findSubObjectsByType(GameObjectType::CASHER).size() != 1) {
    // The new counter appears only when the toast has closed, not while it is being read.
    showToast(ONE_CASHER_TEXT)->addEventListener(PopupEvent::HIDE_POPUP, [](platform::Event&) { pullBackCasher(); });
    return;
  }
  // The ring sets this flag while a purchase or fill batch runs and clears it when the batch
  // completes.
  if (GameConstants::PLACING_OBJECT) {
    showToast(STILL_PLACING_TEXT);
    return;
  }
  // Asking held() first avoids creating a ring just to learn that nothing is held. A moved piece
  // that cannot settle keeps the player in decorate mode.
  if (DecoObjectHandlingOverlay::held() && !DecoObjectHandlingOverlay::getInstance().treatHandlingObject()) return;
  cleanUp();
}

void DecoModeFinish::pullBackCasher() {
  const auto vo = std::dynamic_pointer_cast<GameObjectVO>(ItemDataManager::getInstance().findItemByCode(CASHER_CODE));
  if (!vo) {
    platform::logError(LogTag::FURNITURE_HANDLING, std::string("no catalogue record for the counter ") + CASHER_CODE);
    return;
  }
  const FurniturePtr casher = FurnitureFactory::makeFurniture(vo);
  casher->setPosition(casher->initPosition());
  casher->disable();
  const auto& decoLayer = playerMap().decoLayer();
  decoLayer->addSubObject(casher);
  // Not taken while the held piece cannot settle: the new counter must not stay behind unheld.
  if (!DecoObjectHandlingOverlay::getInstance().take(casher, DecoObjectHandlingOverlay::Source::CASHER_PULL_BACK))
    decoLayer->removeSubObject(casher);
}

}  // namespace velku
