#pragma once

#include <string>
#include <vector>

#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/ItemDataManager.h"
#include "data/UserDataManager.h"
#include "data/vo/UserVO.h"
#include "game/gamedata/GameDataFixture.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/hud/MainHud.h"

namespace velku::test {

// The shipped content loaded, the UI root on the root view with the HUD installed, and the
// batches the HUD starts recorded instead of run.
class HudTest : public GameDataTest {
 protected:
  struct StartedBatch {
    std::string name;
    BatchParamPtr param;
    HudHooks::Done onComplete;
  };

  void SetUp() override {
    GameDataTest::SetUp();
    ASSERT_TRUE(loadGameData());
    GameConstants::SCREEN_WIDTH = 1280;
    GameConstants::SCREEN_HEIGHT = 720;
    root->addChild(RootUI::getInstance().sharedFromThis());
    MainHud::install();
    // A new player's taps wait for the tutorial's pointer.
    UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
    HudHooks::getInstance().startBatch = [this](const std::string& name, BatchParamPtr batchParam, HudHooks::Done done) {
      started.push_back({name, std::move(batchParam), std::move(done)});
    };
  }

  static void enter(const std::string& state) { GameStateManager::getInstance().setState(state); }
  static RootUI& ui() { return RootUI::getInstance(); }
  static void gain(const std::string& code, int amount) { ItemDataManager::getInstance().getItem(code, amount); }
  static std::string labelText(const AbstractUIComp& holder, const std::string& id) {
    const auto label = std::dynamic_pointer_cast<UILabel>(holder.findChildByID(id));
    return label ? label->text() : "(no label " + id + ")";
  }

  std::vector<StartedBatch> started;
};

}  // namespace velku::test
