/*
 * Drives the world map with touches, tweens and batch steps, and checks where the camera ends up,
 * which action state it is in and which objects a tap reaches. SetUp starts a game, leaves only
 * the map on the root and marks the tutorial as done; tests about the tutorial switch it back on.
 * The action state leaves IDLE while a drag, pinch, tween or held piece has the camera, and the
 * tests insist that it returns. Game state, indication queue and held piece live in singletons, so
 * the tests set them before acting and clear them between cases.
 */
#include <gtest/gtest.h>

#include "batch/BatchProcessManager.h"
#include "batch/map/MapSteps.h"
#include "data/ExtraDataManager.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/IndicationHelper.h"
#include "data/UserDataManager.h"
#include "data/constants/QuestTargetKey.h"
#include "data/vo/HelpIndicatorVO.h"
#include "data/vo/UserVO.h"
#include "game/map/MapFixture.h"
#include "game/quest/ReceivedQuest.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "view/gameobj/PositionUtil.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {
namespace {

class CameraTest : public test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(startGame());
    showMap();
    // Only the map: the loading screens' fade is not part of it.
    while (root->numChildren() > 1) root->getChildAt(1)->removeFromParent();
    // During the tutorial a tap without a matching indication does not reach the bakery, so the
    // tests start with it done.
    UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
  }
  // Hands a touch to the stage's processor in screen units. The id tells fingers apart, so one
  // gesture keeps the same id from BEGAN to ENDED.
  void touch(int id, platform::TouchPhase phase, float x, float y) { stage->touchProcessor().onTouch(id, phase, x, y); }
  // Two fingers about the screen centre, `from` and then `to` apart.
  void pinch(float from, float to) {
    // The fingers move one after the other, so the distance changes in two steps. For pinch(100,
    // 400) they start at x 590 and 690; the first move makes the gap 250, the second 400, and only
    // then is the midpoint back at 640.
    touch(1, platform::TouchPhase::BEGAN, 640 - from / 2, 360);
    touch(2, platform::TouchPhase::BEGAN, 640 + from / 2, 360);
    touch(1, platform::TouchPhase::MOVED, 640 - to / 2, 360);
    touch(2, platform::TouchPhase::MOVED, 640 + to / 2, 360);
    touch(2, platform::TouchPhase::ENDED, 640 + to / 2, 360);
    touch(1, platform::TouchPhase::ENDED, 640 - to / 2, 360);
  }
};

TEST_F(CameraTest, ADragStartsAtFiftyUnitsAndThenPansTheView) {
  const Camera start = world().cam();
  touch(1, platform::TouchPhase::BEGAN, 640, 360);
  touch(1, platform::TouchPhase::MOVED, 689.9f, 360);
  EXPECT_EQ(world().camState(), CameraActionState::IDLE) << "49.9 is still a tap";
  touch(1, platform::TouchPhase::MOVED, 690, 360);
  EXPECT_EQ(world().camState(), CameraActionState::DRAG);
  EXPECT_EQ(world().cam().x, start.x) << "the move that starts the drag does not pan";
  // From 690, 360 to 670, 340 the finger loses 20 on both axes and the camera gains 20 on both, so
  // the map follows the finger. The distance counts from the move that started the drag, not from
  // the first touch at 640.
  touch(1, platform::TouchPhase::MOVED, 670, 340);
  EXPECT_FLOAT_EQ(static_cast<float>(world().cam().x), static_cast<float>(start.x + 20));
  EXPECT_FLOAT_EQ(static_cast<float>(world().cam().y), static_cast<float>(start.y + 20));
  touch(1, platform::TouchPhase::ENDED, 670, 340);
  EXPECT_EQ(world().camState(), CameraActionState::IDLE);
}

TEST_F(CameraTest, PinchZoomStopsAtTheLimitsAndIsRefusedAtTheEdge) {
  // Going from 100 to 400 asks for four times the zoom, and the result has to be exactly the
  // limit.
  pinch(100, 400);
  EXPECT_DOUBLE_EQ(world().cam().zoom, GameConstants::MAX_ZOOM);
  // Lets the first pinch finish, so the next one starts from IDLE.
  advance(0.2);
  EXPECT_EQ(world().camState(), CameraActionState::IDLE) << "a pinch ends 0.1 s after the finger leaves";
  pinch(400, 100);
  EXPECT_DOUBLE_EQ(world().cam().zoom, GameConstants::MIN_ZOOM);
  advance(0.2);

  // Right at the background's left edge at zoom 1, zooming out would show what lies beyond.
  const platform::Rectangle frame = world().frame();
  // Half the screen is 640 by 360, so at zoom 1 the view's left side lies just 1 unit inside the
  // background. The pinch from 200 to 150 asks for zoom 0.75, where half the width would be about
  // 853 and the view would reach far past that edge.
  const Camera edge{frame.x + 640 + 1, frame.y + 360 + 400, 1};
  world().setCam(edge);
  pinch(200, 150);
  EXPECT_EQ(world().cam().zoom, 1) << "pivot and zoom roll back together";
  EXPECT_FLOAT_EQ(static_cast<float>(world().cam().x), static_cast<float>(edge.x));
}

TEST_F(CameraTest, TweenedCentringEndsIdleAndCallsBackEvenWhenCutShort) {
  int calls = 0;
  const IntegerPair middle(25, 26);
  // The camera is UNUSABLE from the call itself, before any time passes, and becomes IDLE when the
  // tween ends.
  world().tweenCamToPlaceTileOnCenterInScreen(middle, 1, [&calls] { ++calls; });
  EXPECT_EQ(world().camState(), CameraActionState::UNUSABLE);
  advance(1.1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(world().camState(), CameraActionState::IDLE);
  EXPECT_FLOAT_EQ(static_cast<float>(world().cam().y), PositionUtil::getTileDisplayCoord(middle).y);

  // World cell (0, 0) lies far above the background: the move stops at its edge.
  world().tweenCamToPlaceTileOnCenterInScreen(IntegerPair(0, 0), 1, [&calls] { ++calls; });
  advance(1.1);
  // The callback runs although the target was never reached; a caller that waits for it would
  // otherwise stay stuck.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(world().camState(), CameraActionState::IDLE);
  // At zoom 1 the view's top is 360 above the camera, and it may not rise above the frame.
  EXPECT_GE(world().cam().y - 360, world().frame().y);
}

TEST_F(CameraTest, CameraStepsMoveToATargetZoomWithoutLimitsAndSwitchTheMap) {
  auto oven = GameObject::shared(bakery().overLayer()->getObjectAt(7, 7));
  auto param = std::make_shared<BatchParam>();
  // The move step looks for its object under the key "target" in the batch's parameter.
  param->set("target", oven);
  bool finished = false;
  auto move = std::make_shared<BatchProcessManager>();
  move->addBatchProcess(std::make_shared<MoveCamToTargetTask>());
  move->startBatch(param, [&finished](BatchParamPtr) { finished = true; });
  EXPECT_EQ(world().camState(), CameraActionState::UNUSABLE);
  advance(1.9);
  EXPECT_FALSE(finished) << "the move takes 2 s";
  advance(0.2);
  EXPECT_TRUE(finished);
  EXPECT_EQ(world().camState(), CameraActionState::IDLE);
  // The oven's bakery cell 7, 7 becomes world cell 22, 23 with the bakery's offset of 15, 16. The
  // step aims three cells less on both axes, at 19, 20.
  const platform::Point aim = PositionUtil::getTileDisplayCoord(IntegerPair(15 + 7 - 3, 16 + 7 - 3));
  EXPECT_FLOAT_EQ(static_cast<float>(world().cam().x), aim.x);
  EXPECT_FLOAT_EQ(static_cast<float>(world().cam().y), aim.y);

  for (const double zoom : {GameConstants::MIN_ZOOM, 2.0}) {
    // The flag is shared by each run, so a true left from the last round would fail the check made
    // halfway through this one.
    done = false;
    run({std::make_shared<ZoomCamTask>(zoom)});
    advance(0.5);
    EXPECT_FALSE(done);
    advance(0.6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(world().scaleX(), static_cast<float>(zoom)) << "no clamp";
    EXPECT_FLOAT_EQ(world().scaleY(), static_cast<float>(zoom));
  }

  done = false;
  // Neither switch needs the clock: the map's touchable flag has changed by the time run()
  // returns.
  run({std::make_shared<DisableWorldmapTask>()});
  EXPECT_TRUE(done);
  EXPECT_FALSE(world().touchable());
  run({std::make_shared<EnableWorldmapTask>()});
  EXPECT_TRUE(world().touchable());
}

TEST_F(CameraTest, TapFilterLetsOnlyTheIndicatedObjectThrough) {
  int reachedTheMap = 0;
  // Counts only finished touches that arrive at the bakery, which is how a tap let through by the
  // filter shows itself.
  bakery().addEventListener(platform::TouchEvent::TOUCH, [&reachedTheMap](platform::Event& event) {
    if (static_cast<platform::TouchEvent&>(event).getTouch(nullptr, platform::TouchPhase::ENDED)) ++reachedTheMap;
  });
  const auto oven = over().findSubObjectsByType("oven").front();
  const auto tapOven = [&] {
    // Measured again for each tap, so the tap still hits the oven if the map has moved in the
    // meantime.
    const platform::Rectangle box = std::static_pointer_cast<Furniture>(oven)->furnitureImg()->getBounds(nullptr);
    touch(7, platform::TouchPhase::BEGAN, box.x + box.width / 2, box.y + box.height * 0.6f);
    touch(7, platform::TouchPhase::ENDED, box.x + box.width / 2, box.y + box.height * 0.6f);
  };
  const auto indicate = [](const std::string& target) {
    auto indication = std::make_shared<HelpIndicatorVO>();
    indication->target = target;
    // Emptied first so that the queue holds just this one entry; a null current indication after
    // the tap then means the queue moved on.
    IndicationHelper::getInstance().clearIndications();
    IndicationHelper::getInstance().pushIndications({indication});
  };
  struct Case {
    const char* indicated;  // "" for none
    bool tutorial;
    int reaches;
    bool movesOn;
  };
  // The tap reaches the bakery only with the tutorial done. The three tutorial rows all stop it,
  // and they differ in the queue: a tap on the oven uses up "oven_stand_by", while "stand_selling"
  // stays because the oven is not its target.
  const Case cases[] = {{"", false, 1, false}, {"", true, 0, false}, {"stand_selling", true, 0, false}, {"oven_stand_by", true, 0, true}};
  // The indicated tap moves the queue on; the layer then judges it against the emptied queue.
  for (const Case& c : cases) {
    reachedTheMap = 0;
    UserDataManager::getInstance().user()->setIsCompletedTutorial(!c.tutorial);
    if (*c.indicated != '\0') indicate(c.indicated);
    else IndicationHelper::getInstance().clearIndications();
    tapOven();
    EXPECT_EQ(reachedTheMap, c.reaches) << c.indicated << (c.tutorial ? " in the tutorial" : "");
    if (*c.indicated != '\0') {
      EXPECT_EQ(IndicationHelper::getInstance().currentIndication() == nullptr, c.movesOn) << c.indicated;
    }
  }

  // A drag during the tutorial without an indication still moves the camera.
  IndicationHelper::getInstance().clearIndications();
  const Camera start = world().cam();
  touch(1, platform::TouchPhase::BEGAN, 640, 360);
  // These 60 units are past the 50 that start a drag but do not pan yet; the move back to 600
  // does.
  touch(1, platform::TouchPhase::MOVED, 700, 360);
  touch(1, platform::TouchPhase::MOVED, 600, 360);
  touch(1, platform::TouchPhase::ENDED, 600, 360);
  EXPECT_NE(world().cam().x, start.x);
}

TEST_F(CameraTest, MarkerSitsOnTheIndicatedPieceAndTheRestTurnsGrey) {
  auto indication = std::make_shared<HelpIndicatorVO>();
  indication->target = "oven_stand_by";
  IndicationHelper::getInstance().pushIndications({indication});
  UserDataManager::getInstance().user()->setIsCompletedTutorial(false);
  // Reads both the queue and the tutorial flag, so the two are set before it is called.
  world().checkIndication();
  const auto oven = std::static_pointer_cast<Furniture>(over().findSubObjectsByType("oven").front());
  EXPECT_TRUE(oven->hasIndicationMarker());
  // TUTORIAL_NOT_INDICATED is the colour of a piece that is not greyed out: the indicated oven has
  // it here, and the stand gets it back at the end.
  EXPECT_EQ(oven->furnitureImg()->color(), GameConstants::TUTORIAL_NOT_INDICATED);
  const auto stand = std::static_pointer_cast<Furniture>(over().findSubObjectsByType("stand").front());
  EXPECT_FALSE(stand->hasIndicationMarker());
  EXPECT_EQ(stand->furnitureImg()->color(), GameConstants::TUTORIAL_FADE_COLOR);
  // Centred two cells above the oven's world cell.
  EXPECT_FLOAT_EQ(static_cast<float>(world().cam().y), PositionUtil::getTileDisplayCoord(IntegerPair(15 + 7 - 2, 16 + 7 - 2)).y);

  // With the queue empty and the tutorial done, the same call takes the marker away and restores
  // the colours.
  IndicationHelper::getInstance().clearIndications();
  UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
  world().checkIndication();
  EXPECT_FALSE(oven->hasIndicationMarker());
  EXPECT_EQ(stand->furnitureImg()->color(), GameConstants::TUTORIAL_NOT_INDICATED);
}

}  // namespace
}  // namespace velku

namespace velku {
namespace {

TEST_F(CameraTest, DecorateDragMovesWholeCellsAndTurnsWallsAndHangersAtTheCorner) {
  GameStateManager::getInstance().setState(GameStateConstants::DECORATE_STATE);
  struct Case {
    const char* code;
    IntegerPair from;
    int rotation;
    platform::Point move;
    IntegerPair to;
    // Changes when a wall or hanger passes from the top row to the left column. The corner cell 6,
    // 6 is skipped: from 7, 6 the wall lands on 6, 7 and the hanger on 6, 8, both turned to 1.
    int rotationAfter;
    // True when the new cell is already taken. The piece still moves there and only glows as a
    // warning.
    bool red;
    const char* what;
  };
  // One cell along x is 80 left and 40 down on the screen; one along y is 80 right and 40 down. So
  // {-80, 40} takes a piece from 9, 8 to 10, 8. A step back needs more than a full cell: {80, -40}
  // is exactly one and stays, {100, -50} is one and a quarter and reaches 8, 8.
  const Case cases[] = {
      {"QXDECO0251", IntegerPair(9, 8), 0, {-80, 40}, IntegerPair(10, 8), 0, false, "one cell forward"},
      {"QXDECO0251", IntegerPair(9, 8), 0, {80, -40}, IntegerPair(9, 8), 0, false, "one cell back is not yet a step"},
      {"QXDECO0251", IntegerPair(9, 8), 0, {100, -50}, IntegerPair(8, 8), 0, false, "more than one back is"},
      {"QXDECO0251", IntegerPair(9, 8), 0, {80, 40}, IntegerPair(9, 9), 0, false, "along y"},
      {"QXDECO0251", IntegerPair(13, 8), 0, {-80, 40}, IntegerPair(13, 8), 0, false, "off the map stays"},
      {"QXDECO0251", IntegerPair(8, 7), 0, {100, -50}, IntegerPair(7, 7), 0, true, "onto the oven glows red"},
      {"QXDECO0002", IntegerPair(7, 6), 0, {100, -50}, IntegerPair(6, 7), 1, false, "wall round the corner"},
      {"QXDECO0016", IntegerPair(10, 6), 0, {-80, 40}, IntegerPair(11, 6), 0, true, "window onto the picture frame"},
      {"QXDECO0020", IntegerPair(7, 6), 0, {100, -50}, IntegerPair(6, 8), 1, false, "hanger round the corner"},
      {"QXDECO0002", IntegerPair(6, 8), 1, {-100, -50}, IntegerPair(6, 7), 1, false, "wall along the column"},
  };
  for (const Case& c : cases) {
    auto held = piece(c.code, c.from, c.rotation);
    // The piece has to be held before the finger lands, so that the drag moves it and leaves the
    // camera alone.
    DecoObjectHandlingOverlay::getInstance().setHandlingObject(held);
    const platform::Rectangle box = held->furnitureImg()->getBounds(nullptr);
    const platform::Point start{box.x + box.width / 2, box.y + box.height * 0.7f};
    touch(3, platform::TouchPhase::BEGAN, start.x, start.y);
    EXPECT_EQ(world().camState(), CameraActionState::UNUSABLE) << c.what;
    touch(3, platform::TouchPhase::MOVED, start.x + c.move.x, start.y + c.move.y);
    EXPECT_EQ(held->position(), c.to) << c.what;
    EXPECT_EQ(held->currentTextureIdx(), c.rotationAfter) << c.what;
    EXPECT_EQ(held->glows(), c.red) << c.what;
    touch(3, platform::TouchPhase::ENDED, start.x + c.move.x, start.y + c.move.y);
    EXPECT_EQ(world().camState(), CameraActionState::IDLE) << c.what;
    // Released before it is taken off the layer, so the overlay does not hold on to a removed
    // piece and the next case finds the cells free.
    DecoObjectHandlingOverlay::getInstance().setHandlingObject(nullptr);
    bakery().decoLayer()->removeSubObject(held);
  }
}

TEST_F(CameraTest, AFloorTapInDecorateModeAsksToOpenTheStashOnlyWhenNothingIsHeld) {
  GameStateManager::getInstance().setState(GameStateConstants::DECORATE_STATE);
  // Counts the questions now on the popup layer. The first one is never closed, so a count that
  // stays at 1 after the second tap means no new one was opened.
  const auto asked = [] {
    const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
    int count = 0;
    for (int i = 0; i < layer->numChildren(); ++i)
      count += std::dynamic_pointer_cast<ChoiceToastPopup>(layer->getChildAt(i)) != nullptr;
    return count;
  };
  // Brings the floor tile at bakery cell 12, 12, which is world cell 27, 28, to the middle of the
  // screen, where a tap can reach it.
  world().placeTileOnCenterInScreen(IntegerPair(15 + 12, 16 + 12));
  const auto* tile = dynamic_cast<const Furniture*>(bakery().underLayer()->getObjectAt(12, 12));
  const platform::Rectangle box = tile->furnitureImg()->getBounds(nullptr);
  const platform::Point centre{box.x + box.width / 2, box.y + box.height / 2};
  const auto tap = [&] {
    touch(4, platform::TouchPhase::BEGAN, centre.x, centre.y);
    touch(4, platform::TouchPhase::ENDED, centre.x, centre.y);
  };
  tap();
  EXPECT_EQ(asked(), 1);
  auto held = piece("QXDECO0251", IntegerPair(9, 8));
  DecoObjectHandlingOverlay::getInstance().setHandlingObject(held);
  tap();
  EXPECT_EQ(asked(), 1) << "a piece is held";
}

}  // namespace
}  // namespace velku

namespace velku {
namespace {

TEST_F(CameraTest, AClearTapOnAnEmptyPlatePaysItsRewardOnceAndClearsTheTable) {
  GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
  // The extra is stored as text, and the reward is paid as the number 25.
  ExtraDataManager::getInstance().putKey("clearTableReward", "25");
  auto table = std::static_pointer_cast<Table>(over().findSubObjectsByType("table").front());
  const auto tapTable = [&] {
    const platform::Rectangle box = table->furnitureImg()->getBounds(nullptr);
    touch(4, platform::TouchPhase::BEGAN, box.x + box.width / 2, box.y + box.height * 0.3f);
    touch(4, platform::TouchPhase::ENDED, box.x + box.width / 2, box.y + box.height * 0.3f);
  };
  // Kept as a baseline, because the started game may already own some of both.
  const int gold = stock("MN00001"), experience = stock("IT00002");
  EXPECT_FALSE(table->touchable()) << "no plate, no touches in play";
  tapTable();
  EXPECT_EQ(stock("MN00001"), gold);

  table->placeEmptyPlate();
  EXPECT_TRUE(table->touchable());
  // Received after the fruitless tap and just before the paying one, so the counters show this
  // clear alone. They come back in the order of the keys: cleared tables first, earned gold
  // second.
  const auto counted = test::receiveQuestCounting({QuestTargetKey::TABLE_CLEAR, QuestTargetKey::GOLD_EARN});
  tapTable();
  EXPECT_EQ(stock("MN00001"), gold + 25) << "the extra clearTableReward";
  EXPECT_EQ(stock("IT00002"), experience + 2);
  EXPECT_EQ(counted[0]->currentValue(), 1) << "one table cleared";
  EXPECT_EQ(counted[1]->currentValue(), 10) << "a clear counts 10 gold earned whatever it pays";
  EXPECT_TRUE(table->gaugeOnProgress()) << "the gauge runs its second";
  EXPECT_FALSE(table->emptyPlate());
  EXPECT_EQ(table->overlay(), nullptr);
  EXPECT_NE(table->effect(), nullptr) << "the twinkle";
  EXPECT_FALSE(table->touchable());
  tapTable();
  EXPECT_EQ(stock("MN00001"), gold + 25) << "one clear pays once";
  EXPECT_EQ(counted[0]->currentValue(), 1) << "and counts once";
  // Eleven steps of 0.1 s make 1.1 s, just past the gauge's one second.
  for (int frame = 0; frame < 11; ++frame) platform::Juggler::main().advanceTime(0.1);
  EXPECT_FALSE(table->gaugeOnProgress());

  // A JSON null counts as no extra at all, and the reward falls to 0 instead of some default.
  ExtraDataManager::getInstance().putKey("clearTableReward", nlohmann::json());
  EXPECT_EQ(Table::clearReward(), 0) << "no extra, no gold";
}

}  // namespace
}  // namespace velku
