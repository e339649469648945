/*
 * Checks the queue that performs game actions one at a time: function calls, popups, batches,
 * state changes, orders to figures, story scenes and the main screen description. An action that
 * completes at once runs inside pushAction, while one that has to wait holds back those pushed
 * after it until its popup hides, its batch finishes, its scene ends or the screen is tapped. The
 * queue reaches the rest of the game through the hooks of a singleton, which the tests fill with
 * fakes that record what was shown. Most tests push a logging call behind the action under test
 * and read from the log whether the queue was held or went on.
 */
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "batch/BatchProcessManager.h"
#include "batch/queue/ActionQueue.h"
#include "batch/queue/ActionQueueHooks.h"
#include "batch/queue/GameSysActionConstants.h"
#include "batch/queue/NovelPlayer.h"
#include "data/GameStateManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/GameConstants.h"
#include "data/event/PopupEvent.h"
#include "platform/assets/AssetLibraryFormat.h"
#include "platform/assets/TestLibraries.h"
#include "platform/core/Logger.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/sound/SimulatedSoundBackend.h"
#include "platform/storage/StorageRoots.h"
#include "support/TestSupport.h"
#include "util/SoundKeyConst.h"
#include "view/splash/MainUIDescription.h"
#include "view/splash/SplashLayers.h"

namespace velku {
namespace {

using K = GameSysActionConstants;
using Log = std::vector<std::string>;
using DisplayObjectPtr = std::shared_ptr<platform::DisplayObject>;

// The UI root's popup layer, as far as the queue sees it.
struct FakePopupLayer {
  // The hooks keep a pointer to this object, so it has to stay alive and in place for as long as
  // popups are pushed or hidden.
  FakePopupLayer() {
    ActionQueueHooks& hooks = ActionQueueHooks::getInstance();
    hooks.addPopup = [this](DisplayObjectPtr popup) { shown.push_back(popup); };
    // Returning false tells the queue that the popup was not shown. The key then stays with the
    // popup that already holds it.
    hooks.addPopupWithKey = [this](DisplayObjectPtr popup, const std::string& key) {
      if (keys.count(key)) return false;
      keys[key] = popup;
      shown.push_back(popup);
      return true;
    };
    hooks.clearPopupKey = [this](const std::string& key) { keys.erase(key); };
  }
  // A history in order of showing: hiding a popup does not take it out, so a test compares the
  // whole sequence.
  std::vector<DisplayObjectPtr> shown;
  std::map<std::string, DisplayObjectPtr> keys;
};

class ActionQueueTest : public test::CleanStateTest {
 protected:
  ActionQueue& queue() { return ActionQueue::getInstance(); }

  // A function call that writes its name into the log.
  GameActionPtr note(const std::string& name, int priority = 0, const std::string& identifier = "") {
    // The lambda is turned into an ActionQueue::Function first, so the parameter holds that type
    // and not the lambda's own. The second parameter is the call's own, empty, argument list.
    ActionQueue::Function call = [this, name](const GameAction::Params&) { log.push_back(name); };
    return std::make_shared<GameAction>(K::CALL_FUNC, GameAction::Params{call, GameAction::Params{}}, priority,
                                        identifier);
  }
  // The key is added only when there is one, so a plain popup carries one parameter and a keyed
  // popup two.
  GameActionPtr popupAction(const DisplayObjectPtr& popup, const std::string& key = "") {
    GameAction::Params params{popup};
    if (!key.empty()) params.push_back(key);
    return std::make_shared<GameAction>(K::SHOW_POPUP, params);
  }
  // Stands for the player closing the popup: the queue waits for this event and goes on while it
  // is being dispatched.
  static void hide(const DisplayObjectPtr& popup) { popup->dispatchEventWith(PopupEvent::HIDE_POPUP); }

  Log log;
};

TEST_F(ActionQueueTest, ImmediateActionRunsInsidePushAndLeavesTheQueueIdle) {
  // With the queue idle the call has already run when pushAction returns, so the log can be read
  // without waiting.
  queue().pushAction(note("a"));
  EXPECT_EQ(log, Log{"a"});
  EXPECT_FALSE(queue().isBusy());
  EXPECT_EQ(queue().waitingCount(), 0u);
}

TEST_F(ActionQueueTest, WaitingPopupHoldsTheQueueThenHigherPriorityGoesFirstAndEqualOnesInOrder) {
  FakePopupLayer layer;
  auto popup = std::make_shared<platform::Sprite>();
  queue().pushAction(popupAction(popup));
  ASSERT_EQ(layer.shown.size(), 1u);
  EXPECT_TRUE(queue().isBusy());

  // The three wait behind the popup. Priority 3 overtakes both calls of priority 0, which keep the
  // order in which they were pushed.
  queue().pushAction(note("first 0"));
  queue().pushAction(note("three", 3));
  queue().pushAction(note("second 0"));
  EXPECT_TRUE(log.empty()) << "nothing runs while the popup is up";

  // One hide releases the whole row, since each of the waiting calls completes at once and lets
  // the next one run.
  hide(popup);
  EXPECT_EQ(log, (Log{"three", "first 0", "second 0"}));
  EXPECT_FALSE(queue().isBusy());
  hide(popup);
  EXPECT_EQ(log.size(), 3u) << "a second hide releases nothing";
}

TEST_F(ActionQueueTest, KeyedPopupWhoseKeyIsTakenIsDisposedUnshownAndTheQueueGoesOn) {
  FakePopupLayer layer;
  layer.keys["quest"] = std::make_shared<platform::Sprite>();  // shown under the key outside the queue
  auto refused = std::make_shared<platform::Sprite>();
  bool disposedListener = false;
  refused->addEventListener(PopupEvent::HIDE_POPUP, [&](platform::Event&) { disposedListener = true; });

  // The layer refuses this popup, so it will never hide. The queue must complete the action by
  // itself, or "next" would wait forever.
  queue().pushAction(popupAction(refused, "quest"));
  queue().pushAction(note("next"));
  EXPECT_TRUE(layer.shown.empty());
  EXPECT_EQ(log, Log{"next"});
  refused->dispatchEventWith(PopupEvent::HIDE_POPUP);
  EXPECT_FALSE(disposedListener) << "disposing dropped the popup's listeners";
}

TEST_F(ActionQueueTest, TwoPopupsUnderOneKeyShowOneAfterTheOther) {
  FakePopupLayer layer;
  auto first = std::make_shared<platform::Sprite>();
  auto second = std::make_shared<platform::Sprite>();
  queue().pushAction(popupAction(first, "quest"));
  queue().pushAction(popupAction(second, "quest"));
  ASSERT_EQ(layer.shown, std::vector<DisplayObjectPtr>{first});
  // The key has to be cleared before the second popup is shown, or the layer would refuse it as
  // taken. Afterwards the key belongs to the second popup, and hiding that one frees it.
  hide(first);
  EXPECT_EQ(layer.shown, (std::vector<DisplayObjectPtr>{first, second}));
  EXPECT_EQ(layer.keys.at("quest"), second);
  hide(second);
  EXPECT_TRUE(layer.keys.empty());
  EXPECT_FALSE(queue().isBusy());
}

// A step that finishes only when told.
class LaterStep : public AbstractBatchTask {
 public:
  void finish() { finishBatch(); }
};

TEST_F(ActionQueueTest, BatchHoldsTheQueueUntilItsCallback) {
  auto step = std::make_shared<LaterStep>();
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(step);
  // The batch is passed as a BatchPtr, so the parameter holds that pointer type rather than one to
  // BatchProcessManager.
  queue().pushAction(std::make_shared<GameAction>(
      K::START_BATCH, GameAction::Params{BatchPtr(batch), std::make_shared<BatchParam>()}));
  queue().pushAction(note("after"));
  EXPECT_TRUE(log.empty());
  // The step is the batch's only one, so finishing it ends the batch, and the batch's callback
  // lets the queue go on within this call.
  step->finish();
  EXPECT_EQ(log, Log{"after"});
}

TEST_F(ActionQueueTest, ActionsItCannotPerformAreLoggedAndPassedOver) {
  // In turn: no parameter at all, an empty function, a sound with nothing but its name, and a
  // number where the state's name belongs. The last is a popup held as a Sprite pointer, in a test
  // that sets up no popup layer.
  const std::vector<GameActionPtr> broken{
      std::make_shared<GameAction>(K::SHOW_POPUP, GameAction::Params{}),
      std::make_shared<GameAction>(K::CALL_FUNC, GameAction::Params{ActionQueue::Function{}}),
      std::make_shared<GameAction>(K::PLAY_SOUND, GameAction::Params{std::string("bgm_1.mp3")}),
      std::make_shared<GameAction>(K::CHANGE_GAME_STATE, GameAction::Params{42}),
      std::make_shared<GameAction>(K::SHOW_POPUP, GameAction::Params{std::make_shared<platform::Sprite>()}),
  };
  std::vector<std::string> errors;
  platform::Logger::setSink([&](platform::LogLevel level, std::string_view, std::string_view message) {
    if (level == platform::LogLevel::Error) errors.emplace_back(message);
  });
  for (const auto& action : broken) queue().pushAction(action);
  queue().pushAction(note("still running"));
  EXPECT_EQ(log, Log{"still running"});
  EXPECT_FALSE(queue().isBusy());
  // One error for each action: none is dropped silently and none is reported twice.
  ASSERT_EQ(errors.size(), broken.size());
  EXPECT_EQ(errors[0], "show_popup: Not enough parameter");
}

TEST_F(ActionQueueTest, IdentifierMapRecordsTheLastWaitingActionAndRemovesIt) {
  FakePopupLayer layer;
  auto popup = std::make_shared<platform::Sprite>();
  // The popup keeps the queue busy, as an identifier can only be looked up or removed while its
  // action is still waiting.
  queue().pushAction(popupAction(popup));
  queue().pushAction(note("kept", 0, "k"));
  queue().pushAction(note("removed", 0, "r"));
  EXPECT_TRUE(queue().hasAction("k"));
  EXPECT_TRUE(queue().hasAction("r"));
  queue().removeAction("r");
  // An identifier nobody used is ignored and leaves the other waiting action alone.
  queue().removeAction("none");
  EXPECT_FALSE(queue().hasAction("r"));
  hide(popup);
  EXPECT_EQ(log, Log{"kept"});
  // Running an action also takes its identifier out of the map, not just removeAction.
  EXPECT_FALSE(queue().hasAction("k"));
}

TEST_F(ActionQueueTest, ChangeGameStateAndOrdersToFiguresCompleteAtOnce) {
  struct Figure : GameActionReceiver {
    void pushAction(GameActionPtr action) override { orders.push_back(action); }
    std::vector<GameActionPtr> orders;
  };
  auto figure = std::make_shared<Figure>();
  queue().pushAction(std::make_shared<GameAction>(K::CHANGE_GAME_STATE, GameAction::Params{std::string("in_game")}));
  // The first three parameters are the receiver, the name of the order and the order's own
  // parameters; a fourth is left out. Priority 5 and "id" belong to the queue's action and are not
  // handed on, so the order arrives with priority 0 and no identifier.
  queue().pushAction(std::make_shared<GameAction>(
      K::PUSH_ACTION_TO_CHAR, GameAction::Params{std::shared_ptr<GameActionReceiver>(figure), std::string("walk"),
                                                 GameAction::Params{1, 2}, std::string("ignored")},
      5, "id"));
  EXPECT_EQ(GameStateManager::getInstance().state(), "in_game");
  ASSERT_EQ(figure->orders.size(), 1u);
  const GameAction& order = *figure->orders[0];
  EXPECT_EQ(order.action(), "walk");
  EXPECT_EQ(order.params().size(), 2u);
  EXPECT_EQ(order.priority(), 0);
  EXPECT_EQ(order.identifier(), "");
}

// A story player that ends when told.
class FakeNovelPlayer : public NovelPlayer {
 public:
  // The callback is stored before the script is looked at, because an empty script finishes inside
  // start and needs it at once.
  void start(Scene scene, std::function<void()> onEnd) override {
    script = scene.script;
    end = std::move(onEnd);
    if (script.empty()) finish();
  }
  // The callback runs while the player is still on its parent, and the queue may start the next
  // scene within it. Removal comes last, so the player has to outlive the callback.
  void finish() {
    end();
    removeFromParent();
  }
  std::string script;
  std::function<void()> end;
};

// Gives the queue a folder with two scripts, a bare sprite as the scene window and a fake player
// for each scene.
class StorySceneTest : public ActionQueueTest {
 protected:
  void SetUp() override {
    ActionQueueTest::SetUp();
    platform::StorageRoots::configure(app.path(), app.path());
    std::filesystem::create_directories(app.path() / "assets/KO/script");
    // Each script names its own file, so the text a player receives shows which scene it was
    // given.
    for (const char* name : {"TQuest1_01.txt", "TQuest1_02.txt"})
      std::ofstream(app.path() / "assets/KO/script" / name) << "line of " << name;
    ActionQueueHooks& hooks = ActionQueueHooks::getInstance();
    hooks.buildLayout = [](const std::string&) { return std::make_shared<platform::Sprite>(); };
    hooks.makeNovelPlayer = [this] {
      players.push_back(std::make_shared<FakeNovelPlayer>());
      return players.back();
    };
  }
  void TearDown() override {
    // Runs what is still waiting on the main thread queue before the base class tears down, while
    // the folder and the players exist.
    platform::MainThreadQueue::instance().drain();
    ActionQueueTest::TearDown();
  }
  GameActionPtr scene(const std::string& name) {
    return std::make_shared<GameAction>(K::PLAY_NOVEL, GameAction::Params{name});
  }

  test::TempFolder app;
  // One entry for each scene started, in order. Holding the players here keeps them alive after
  // they leave their parent.
  std::vector<std::shared_ptr<FakeNovelPlayer>> players;
};

TEST_F(StorySceneTest, ScenesPlayOneAfterTheOtherAndRestoreTheStateTheyStartedIn) {
  GameStateManager::getInstance().setState("in_game");
  queue().pushAction(scene("TQuest1_01.txt"));
  queue().pushAction(scene("TQuest1_02.txt"));
  ASSERT_EQ(players.size(), 1u) << "a scene without a library of its own starts at once";
  EXPECT_EQ(players[0]->script, "line of TQuest1_01.txt");

  // Puts the game into the story state by hand, as the fake player does not. The end of the scene
  // has to replace it with the state from before.
  GameStateManager::getInstance().setState("novel_event");
  // Ending the first scene starts the second inside the same call, after the state has been put
  // back, so both are checked without draining anything.
  players[0]->finish();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(GameStateManager::getInstance().state(), "in_game");
  EXPECT_EQ(players[1]->script, "line of TQuest1_02.txt");
  players[1]->finish();
  EXPECT_FALSE(queue().isBusy());
}

TEST_F(StorySceneTest, AStateTheGameMovedOnToDuringASceneStands) {
  // A visit that begins while a scene plays: its end must not put the home state over the visit's.
  GameStateManager::getInstance().setState("in_game");
  queue().pushAction(scene("TQuest1_01.txt"));
  ASSERT_EQ(players.size(), 1u);
  // Unlike "novel_event" in the test above, this state is not the scene's own, so the end of the
  // scene leaves it alone.
  GameStateManager::getInstance().setState("friend");
  players[0]->finish();
  EXPECT_EQ(GameStateManager::getInstance().state(), "friend");
  EXPECT_FALSE(queue().isBusy());
}

TEST_F(StorySceneTest, AScriptThatEndsAtOnceLeavesNoPlayerBehind) {
  // Opening the file for output is enough to create it, and nothing is written, so the script is
  // empty and the fake player ends inside start.
  std::ofstream(app.path() / "assets/KO/script/TQuest1_03.txt").flush();
  queue().pushAction(scene("TQuest1_03.txt"));
  ASSERT_EQ(players.size(), 1u);
  // The end comes before start returns. A player put on its parent only after that would stay
  // there, with nothing left to remove it.
  EXPECT_EQ(players[0]->parent(), nullptr);
  EXPECT_FALSE(queue().isBusy());
}

TEST_F(StorySceneTest, SceneMusicReplacesTheMainMusicAndBackToBackScenesKeepIt) {
  platform::AssetLibraryWriter sounds;
  sounds.addSound("bgm_1.mp3", test::wavBytes(1.0));
  sounds.addSound("bgm_2.mp3", test::wavBytes(1.5));
  test::writeBytes(app.path() / "Sound.vlib", sounds.bytes());
  GameAssetManager::getInstance().loadSwf(SWFDomains::SOUND, "app:/Sound.vlib");
  // Finishes loading the library, so both sounds are known before the first one is played.
  platform::MainThreadQueue::instance().drain();
  auto device = std::make_shared<platform::SimulatedSoundBackend>();
  platform::SoundMixer::getInstance().setBackend(device);
  using Names = std::vector<std::string>;

  // The main music has to be playing under the BGM key before the first scene, as this is what
  // must come back after the last one.
  SoundPlayer::playSound("bgm_1.mp3", true, SoundKeyConst::BGM);
  queue().pushAction(scene("TQuest1_01.txt"));
  queue().pushAction(scene("TQuest1_02.txt"));
  // The whole list of playing sounds is compared, so this also shows that the main music has
  // stopped and does not sound beneath the scene's.
  EXPECT_EQ(device->playingNames(), Names{"bgm_2.mp3"});
  players[0]->finish();
  EXPECT_EQ(device->playingNames(), Names{"bgm_2.mp3"}) << "the next scene takes the music over at once";
  players[1]->finish();
  EXPECT_EQ(device->playingNames(), Names{"bgm_1.mp3"});
}

TEST_F(ActionQueueTest, TheMainScreenDescriptionHoldsTheQueueWithTheDockOpenUntilTapped) {
  GameConstants::SCREEN_WIDTH = 1280;
  GameConstants::SCREEN_HEIGHT = 720;
  platform::Stage stage(1280, 720);
  auto uiRoot = std::make_shared<platform::Sprite>();
  uiRoot->addChild(std::make_shared<platform::Sprite>());  // a layer
  stage.addChild(uiRoot);
  // The hook refers to the local uiRoot and gives out a plain pointer, so it is only good while
  // this test runs.
  SplashLayers::getInstance().uiRootHook = [&uiRoot] { return uiRoot.get(); };
  std::vector<bool> dock;
  ActionQueueHooks::getInstance().setMainDockOpen = [&dock](bool open) { dock.push_back(open); };

  queue().pushAction(std::make_shared<GameAction>(K::SHOW_MAINUI_DESC, GameAction::Params{}));
  queue().pushAction(note("next"));
  // The backdrop is at 0, the layer from above at 1 and the description at 2, so the game is
  // dimmed while the description stays bright.
  ASSERT_EQ(uiRoot->numChildren(), 3);
  const auto backdrop = std::dynamic_pointer_cast<platform::Quad>(uiRoot->getChildAt(0));
  ASSERT_NE(backdrop, nullptr) << "below the layers";
  EXPECT_FLOAT_EQ(backdrop->alpha(), 0.6f);
  EXPECT_NE(std::dynamic_pointer_cast<MainUIDescription>(uiRoot->getChildAt(2)), nullptr) << "above the layers";
  EXPECT_EQ(dock, std::vector<bool>{true});
  EXPECT_TRUE(log.empty());

  // A press and release at the same point inside the 1280 by 720 stage make up a tap.
  stage.touchProcessor().onTouch(1, platform::TouchPhase::BEGAN, 900, 600);
  stage.touchProcessor().onTouch(1, platform::TouchPhase::ENDED, 900, 600);
  EXPECT_EQ(log, Log{"next"});
  EXPECT_EQ(dock, (std::vector<bool>{true, false}));
  // Only the layer is left: the tap removes both the backdrop and the description.
  EXPECT_EQ(uiRoot->numChildren(), 1);
}

TEST_F(StorySceneTest, ASceneWhoseWindowCannotBeBuiltIsSkippedAndTheQueueGoesOn) {
  // Replaces the sprite-building hook from SetUp, so the scene gets no window.
  ActionQueueHooks::getInstance().buildLayout = [](const std::string&) { return nullptr; };
  std::vector<std::string> errors;
  platform::Logger::setSink([&](platform::LogLevel level, std::string_view, std::string_view message) {
    if (level == platform::LogLevel::Error) errors.emplace_back(message);
  });
  GameStateManager::getInstance().setState("in_game");
  queue().pushAction(scene("TQuest1_01.txt"));
  queue().pushAction(note("next"));
  // The sink writes into the local errors vector, so it is taken out before that vector goes away.
  platform::Logger::setSink({});
  EXPECT_TRUE(players.empty()) << "no player without its window";
  EXPECT_EQ(log, Log{"next"});
  EXPECT_EQ(GameStateManager::getInstance().state(), "in_game");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("TQuest1_01.txt is skipped"), std::string::npos) << errors[0];
}

TEST_F(StorySceneTest, UnreadableScriptIsPassedOver) {
  // SetUp does not write this file. The script is read before a player is made, so no player
  // appears and the queue moves on to the next action.
  queue().pushAction(scene("missing.txt"));
  queue().pushAction(note("next"));
  EXPECT_TRUE(players.empty());
  EXPECT_EQ(log, Log{"next"});
}

}  // namespace
}  // namespace velku
