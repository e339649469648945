#include "view/ui/hud/MainHud.h"

#include "data/GameStateConstants.h"
#include "view/ui/RootUI.h"
#include "view/ui/hud/MainLeftTopUI.h"
#include "view/ui/hud/MainRightBottomUI.h"
#include "view/ui/hud/MainRightTopUI.h"
#include "view/ui/hud/MainSideUI.h"

namespace velku {

namespace {

template <class Part>
RootUI::OverlayMaker maker() {
  return [] { return std::make_shared<Part>(); };
}

}  // namespace

void MainHud::install() {
  RootUI& root = RootUI::getInstance();
  for (const char* state : {GameStateConstants::IN_GAME_STATE, GameStateConstants::DECORATE_STATE, GameStateConstants::VISIT_FRIEND}) {
    root.setOverlayMaker(state, HudSlot::LEFT_TOP, maker<MainLeftTopUI>());
    root.setOverlayMaker(state, HudSlot::RIGHT_TOP, maker<MainRightTopUI>());
  }
  const std::string inGame = GameStateConstants::IN_GAME_STATE;
  root.setOverlayMaker(inGame, HudSlot::RIGHT, maker<MainRightUI>());
  root.setOverlayMaker(inGame, HudSlot::LEFT_BOTTOM, maker<MainLeftBottomUI>());
  root.setOverlayMaker(inGame, HudSlot::RIGHT_BOTTOM, maker<MainRightBottomUI>());
  root.setOverlayMaker(inGame, HudSlot::QUEST_LISTER, maker<QuestLister>());
}

}  // namespace velku
