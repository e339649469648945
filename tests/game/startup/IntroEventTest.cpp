/*
 * Plays the game's opening through the real action queue, with scenes, figures and camera replaced
 * by objects that write into one log. Nothing goes on by itself at the points where the opening
 * waits: a test has to end the scene, call `named` after the naming, or call the function kept by
 * the guide. The log is cleared between these points, so each comparison covers one phase and
 * shows the order the queue chose.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "batch/queue/ActionQueue.h"
#include "batch/queue/ActionQueueHooks.h"
#include "batch/queue/NovelPlayer.h"
#include "batch/startup/IntroEvent.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/storage/StorageRoots.h"
#include "support/TestSupport.h"
#include "view/gameobj/character/ActionParams.h"

namespace velku {
namespace {

using Log = std::vector<std::string>;

// A story player that ends when the test says so.
class HeldScene : public NovelPlayer {
 public:
  // Plays nothing and keeps the end function, which holds the queue at this scene until `finish`.
  void start(Scene, std::function<void()> onEnd) override { end = std::move(onEnd); }
  // The end function runs first and may already start the next scene; only then does this one
  // leave the display.
  void finish() {
    end();
    removeFromParent();
  }
  std::function<void()> end;
};

// A figure that writes its orders into the log and keeps the function it is asked to call.
class LoggedFigure : public GameActionReceiver {
 public:
  LoggedFigure(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void pushAction(GameActionPtr action) override {
    std::string line = name_ + " " + action->action();
    if (!action->params().empty()) {
      // The first parameter is either a function or a text. A function is kept in `called` and
      // only the action's name is logged, as in "guide call_func"; a text is added, as in "guide
      // move_to (13,10)". Further parameters are not logged.
      if (const auto call = action_params::function(action->params()[0])) {
        called = call;
      } else {
        line += " " + action_params::text(action->params()[0]);
      }
    }
    log_.push_back(line);
  }
  std::function<void()> called;

 private:
  std::string name_;
  Log& log_;
};

// The opening through the real action queue: scenes are held until the test ends them, so what
// the queue does, in which order, shows the priorities at work.
class IntroEventTest : public test::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::StorageRoots::configure(app.path(), app.path());
    // The folders must exist before the scripts are written, as a file stream creates none and
    // would fail without a word.
    std::filesystem::create_directories(app.path() / "assets/KO/script");
    for (const char* name : {"TQuest1_01.txt", "TQuest1_02.txt", "TQuest1_2.txt"})
      std::ofstream(app.path() / "assets/KO/script" / name) << "setName " << name;
    ActionQueueHooks& hooks = ActionQueueHooks::getInstance();
    hooks.buildLayout = [](const std::string&) { return std::make_shared<platform::Sprite>(); };
    // Every player made is added to `scenes`, so the last element is the one playing now.
    hooks.makeNovelPlayer = [this] {
      scenes.push_back(std::make_shared<HeldScene>());
      return scenes.back();
    };
    hooks.setCamState = [this](const std::string& state) { log.push_back("camera " + state); };
    hooks.placeCamOnCenter = [this](const IntegerPair& tile, double seconds) {
      // The cast cuts the fraction, so 2.0 is logged as "2 s" and a time of 2.5 would look the
      // same.
      log.push_back("glide " + tile.toCoordString() + " " + std::to_string(static_cast<int>(seconds)) + " s");
    };
    GameStateManager::getInstance().setState(GameStateConstants::ENTRY_STATE);
  }
  void TearDown() override {
    // Leftover queue work runs while the log and figures still exist, before the base class clears
    // the state.
    platform::MainThreadQueue::instance().drain();
    CleanStateTest::TearDown();
  }
  // Ends the scene playing now, logging its script's name first.
  void endScene(const std::string& name) {
    // Written before `finish`, so the line shows the state during the scene and comes ahead of
    // everything its end sets off.
    log.push_back("end " + name + " in " + GameStateManager::getInstance().state());
    scenes.back()->finish();
  }
  std::shared_ptr<IntroEvent> makeIntro(IntegerPair bakeryStart) {
    // The first hook feeds the real queue, the second keeps the continuation for the test to call,
    // and the third logs the state at the moment of finishing, which shows whether the change to
    // in_game comes before or after it.
    return std::make_shared<IntroEvent>(
        IntroEvent::Figures{guide, hero, mother}, bakeryStart,
        IntroEvent::Hooks{[](GameActionPtr action) { ActionQueue::getInstance().pushAction(std::move(action)); },
                          [this](std::function<void()> done) {
                            log.push_back("naming");
                            named = std::move(done);
                          },
                          [this] { log.push_back("finish in " + GameStateManager::getInstance().state()); }});
  }

  test::TempFolder app;
  Log log;
  // Keeps ended scenes alive too, so a player is not destroyed while its own `finish` is still
  // running.
  std::vector<std::shared_ptr<HeldScene>> scenes;
  std::function<void()> named;
  std::shared_ptr<LoggedFigure> guide = std::make_shared<LoggedFigure>("guide", log);
  std::shared_ptr<LoggedFigure> hero = std::make_shared<LoggedFigure>("hero", log);
  std::shared_ptr<LoggedFigure> mother = std::make_shared<LoggedFigure>("mother", log);
};

TEST_F(IntroEventTest, EachPhaseRunsItsSceneFirstAndItsLowPriorityActionsLast) {
  const auto intro = makeIntro(IntegerPair(2, 3));
  intro->begin();
  // The figures turn before the camera is locked, and nothing more is logged because the first
  // scene is now held.
  EXPECT_EQ(log, (Log{"guide look_direction (-1,0)", "hero look_direction (-1,0)", "mother look_direction (-1,0)",
                      "camera unusable"}));
  log.clear();

  endScene("TQuest1_01.txt");
  EXPECT_EQ(log, (Log{"end TQuest1_01.txt in entry", "camera idle", "naming"})) << "the camera is free again";
  log.clear();

  ASSERT_TRUE(named);
  named();
  ASSERT_EQ(scenes.size(), 2u) << "the second scene starts at once";
  endScene("TQuest1_02.txt");
  // The moves wait until the scene has ended. The guide's function comes last, behind the glide,
  // and it alone leads on to the third scene.
  EXPECT_EQ(log, (Log{"end TQuest1_02.txt in entry", "camera idle", "guide move_to (13,10)", "guide look_direction (-1,0)",
                      "hero move_to (13,11)", "hero look_direction (-1,0)", "mother move_to (13,12)",
                      "mother look_direction (-1,0)", "glide (26,27) 2 s", "guide call_func"}));
  // The second scene still ended in the entry state, so the change belongs to the actions queued
  // after it.
  EXPECT_EQ(GameStateManager::getInstance().state(), GameStateConstants::NOVEL_EVENT_STATE);
  log.clear();

  ASSERT_TRUE(guide->called) << "the guide calls on arriving";
  guide->called();
  ASSERT_EQ(scenes.size(), 3u);
  endScene("TQuest1_2.txt");
  EXPECT_EQ(log, (Log{"end TQuest1_2.txt in novel_event", "camera idle", "camera idle", "guide dispose", "hero dispose",
                      "mother dispose", "glide (17,19) 1 s", "finish in novel_event"}))
      << "the state changes to in_game only after the step has finished";
  EXPECT_EQ(GameStateManager::getInstance().state(), GameStateConstants::IN_GAME_STATE);
  EXPECT_FALSE(ActionQueue::getInstance().isBusy());
}

// The queue holds only weak links: an opening whose step is gone queues nothing more.
TEST_F(IntroEventTest, AnOpeningDroppedMidwayCallsNothing) {
  auto intro = makeIntro(IntegerPair(0, 0));
  intro->begin();
  // Drops the test's only strong link. The held scene lives on in `scenes`, so it can still be
  // ended below.
  intro.reset();
  log.clear();
  endScene("TQuest1_01.txt");
  // Freeing the camera is the queue's own work and still happens; "naming" would be the opening's
  // next step and must not appear.
  EXPECT_EQ(log, (Log{"end TQuest1_01.txt in entry", "camera idle"}));
  EXPECT_FALSE(named);
}

}  // namespace
}  // namespace velku
