/*
 * Runs the corner shown while decorating, where one tab state decides which map layer can be
 * edited. Taps and updates both set the tab first and then copy its state to the two layers, so
 * tab and layers agree. A piece in hand takes precedence: it picks the tab on update and blocks
 * switching by tap.
 */
#include "view/ui/hud/DecoRightBottomUI.h"

#include "data/TextDataManager.h"
#include "data/constants/GameConstants.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/deco/DecoModeFinish.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/gameobj/furniture/Furniture.h"
#include "view/gameobj/layer/Layer.h"
#include "view/ui/RootUI.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

DecoRightBottomUI::DecoRightBottomUI() : HudPart(LAYOUT, Folder::PACKAGE) {
  setName(NAME);
  const float w = width(), h = height();
  // The gap to the screen edge is a tenth of the part's own size: a width of 200 leaves 20 on the
  // right.
  setX(static_cast<float>(GameConstants::SCREEN_WIDTH) - w - INSET * w);
  setY(static_cast<float>(GameConstants::SCREEN_HEIGHT) - h - INSET * h);
  if (const auto menu = control<UITabMenu>("editdecotab")) tab_ = menu->findTabByID("tab1");
  setTab(true);
  listenForTaps();
}

// Without a tab in the layout, object editing counts as chosen.
bool DecoRightBottomUI::editsObjects() const { return !tab_ || tab_->active(); }

void DecoRightBottomUI::update(const std::any& param) {
  HudPart::update(param);
  if (const FurniturePtr held = DecoObjectHandlingOverlay::held())
    setTab(held->type() != GameObjectType::WALL && held->type() != GameObjectType::TILE);
  applyLayers();
}

void DecoRightBottomUI::onTap(const std::string& id) {
  HudHooks& hooks = HudHooks::getInstance();
  if (id == "editend") {
    DecoModeFinish::finish();
  } else if (id == "editshop") {
    hooks.openScreen("ShopPopup", {});
  } else if (id == "editgokeep") {
    hooks.openScreen("StashPopup", {});
  } else if (id == "active") {
    // The tapped id names the state the tab is in, so a tap on "active" leaves object editing and
    // one on "inactive" returns to it.
    switchTo(false);
  } else if (id == "inactive") {
    switchTo(true);
  }
}

void DecoRightBottomUI::switchTo(bool objects) {
  if (DecoObjectHandlingOverlay::held()) {
    RootUI::getInstance().addObjectAtLayer(
        UILayerConstants::POPUP_LAYER,
        std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(SWITCH_WHILE_HOLDING_TEXT)));
    return;
  }
  setTab(objects);
  applyLayers();
}

void DecoRightBottomUI::setTab(bool objects) {
  if (tab_) tab_->setActive(objects);
}

void DecoRightBottomUI::applyLayers() const {
  GameMap* world = GameMap::existing();
  // The part can be updated while no map exists; the layers are then left for a later call.
  if (world == nullptr) return;
  const bool objects = editsObjects();
  world->userMap()->overLayer()->setLayerActive(objects);
  world->userMap()->underLayer()->setLayerActive(!objects);
}

}  // namespace velku
