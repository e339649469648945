/*
 * Takes the bakery into decorate mode and out again with the HUD and batches installed, and checks
 * what remains: game state, dimmed layers, toasts, held piece and saved slots. Entering goes
 * through the HUD hook that starts the batch; leaving goes through DecoModeFinish::finish(), which
 * either saves and returns to play or stays in decorate mode. The piece in hand lives in the
 * shared DecoObjectHandlingOverlay, and the corner, the finish and the fill batch all depend on
 * it. Filling is checked first as a plain list of places, then as a batch that lays owned pieces.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/deco/DecoModeBatches.h"
#include "batch/deco/PlaceAllBatch.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/vo/UserVO.h"
#include "game/map/MapFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Touch.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/deco/DecoModeFinish.h"
#include "view/gameobj/deco/DecoModeWiring.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/hud/DecoRightBottomUI.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/hud/MainHud.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {
namespace {

using test::MapTest;

// The kinds saved only when they were touched. The map slot is not among them, because a
// successful finish writes it regardless.
const std::vector<std::string> MACHINE_SLOTS{SaveDataClassification::OVEN, SaveDataClassification::STAND,
                                             SaveDataClassification::FREEZER};

// The player's own bakery in play (the tutorial done) with the HUD and the decorate batches wired.
class DecoModeTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(startGame());
    showMap();
    root->addChild(RootUI::getInstance().sharedFromThis());
    MainHud::install();
    DecoModeWiring::install();
    UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
    GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
  }
  static std::string state() { return GameStateManager::getInstance().state(); }
  // True when the batch has called back by the time startBatch returns, as no clock is run here.
  // It says only that the batch ended: with a layout missing it is true as well, so the game state
  // has to be checked for the mode itself.
  static bool startDecorating() {
    bool completed = false;
    HudHooks::getInstance().startBatch("StartDecoModeBatch", std::make_shared<BatchParam>(), [&] { completed = true; });
    return completed;
  }
  // Returns a readable text when no toast is up, so a failed comparison says so by itself.
  static std::string toastText() {
    ToastPopup* toast = ToastPopup::instance();
    const auto label = toast ? std::dynamic_pointer_cast<UILabel>(toast->findChildByID("descTf1")) : nullptr;
    return label ? label->text() : "(no toast)";
  }
  static std::string text(const std::string& key) { return TextDataManager::getInstance().getText(key); }
  // Taking the toast off the layer is also what sets off its follow-up, such as handing over a new
  // counter.
  static void closeToast() {
    if (ToastPopup* toast = ToastPopup::instance()) toast->removeFromParent();
  }
  static std::shared_ptr<DecoRightBottomUI> corner() {
    return std::dynamic_pointer_cast<DecoRightBottomUI>(RootUI::getInstance().rightBottomUI());
  }
  static FurniturePtr placed(const std::string& type) {
    // front() needs at least one piece of this type on the layer.
    return std::static_pointer_cast<Furniture>(over().findSubObjectsByType(type).front());
  }
  // A piece chosen in the stash.
  static void hold(const FurniturePtr& piece) {
    // A failed ASSERT leaves only this helper and not the calling test, and it requires the helper
    // to return void.
    ASSERT_TRUE(DecoObjectHandlingOverlay::getInstance().take(piece, DecoObjectHandlingOverlay::Source::STASH));
  }
  static void markMachineSlots() {
    // Puts a marker in each slot; a slot that no longer holds it has been written since. The map
    // slot is marked along with the machines.
    for (const std::string& slot : MACHINE_SLOTS) LocalSlots::save(slot, "untouched");
    LocalSlots::save(SaveDataClassification::MAP, "untouched");
  }
  static std::vector<std::string> writtenSlots() {
    // Filled in the fixed order map, oven, stand, freezer. The result is compared as a vector, so
    // expected lists must keep that order.
    std::vector<std::string> written;
    for (const std::string& slot : {SaveDataClassification::MAP, SaveDataClassification::OVEN, SaveDataClassification::STAND,
                                    SaveDataClassification::FREEZER})
      if (LocalSlots::load(slot) != "untouched") written.push_back(slot);
    return written;
  }
};

TEST_F(DecoModeTest, EnteringClearsTheFloorAndShowsTheDecorateCorner) {
  // Armed first, so that finding it disarmed after entering proves something.
  CustomerSpawnHandler::getInstance().startSpawnNormalCustomer();
  UserVO& user = *UserDataManager::getInstance().user();
  // A marker value: if it equals the maximum afterwards, entering must have written it.
  user.setPrevDecoPts(-1);
  EXPECT_TRUE(startDecorating());
  EXPECT_EQ(state(), GameStateConstants::DECORATE_STATE);
  EXPECT_FALSE(CustomerSpawnHandler::getInstance().armed());
  EXPECT_EQ(user.prevDecoPts(), user.maxDecoPts());
  ASSERT_NE(corner(), nullptr);
  EXPECT_TRUE(corner()->editsObjects()) << "a new corner edits the objects";
  EXPECT_EQ(over().alpha(), 1.0f);
  EXPECT_LT(under().alpha(), 1.0f) << "the floor is dimmed";
  EXPECT_FALSE(under().touchable());
}

TEST_F(DecoModeTest, AMissingLayoutKeepsTheBakeryInPlay) {
  for (const char* file : {"deco_rightbottom_config.json", "deco_obj_ui_config.json"}) {
    SCOPED_TRACE(file);
    std::filesystem::remove(downloaded() / "ui" / file);
    // Started over after the file is gone, so that the game, HUD and wiring all meet the missing
    // layout.
    ASSERT_TRUE(startGame());
    showMap();
    root->addChild(RootUI::getInstance().sharedFromThis());
    MainHud::install();
    DecoModeWiring::install();
    GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
    EXPECT_TRUE(startDecorating()) << "the button's slot is freed";
    EXPECT_EQ(state(), GameStateConstants::IN_GAME_STATE);
    EXPECT_EQ(toastText(), text(DecoModeWiring::CANNOT_DECORATE_TEXT));
  }
}

TEST_F(DecoModeTest, LeavingSavesTheMapAndOnlyTheMachineKindsThatWereTouched) {
  struct Case {
    const char* what;
    bool cancelStand;
    std::vector<std::string> written;
  };
  for (const Case& c : {Case{"nothing touched", false, {SaveDataClassification::MAP}},
                        Case{"the stand cancelled", true, {SaveDataClassification::MAP, SaveDataClassification::STAND}}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(startDecorating());
    // Marked after entering, so only what leaving writes is counted.
    markMachineSlots();
    std::string cancelled;
    if (c.cancelStand) {
      // What the ring's cancel leaves: the stand gone from the map, its kind marked.
      const FurniturePtr stand = placed(GameObjectType::STAND);
      // Noted before the removal, to be searched for in the saved stands afterwards.
      cancelled = stand->position().toCoordString();
      over().removeSubObject(stand);
      // Set by hand, because the stand was taken straight off the layer and not through the ring.
      // The flag tells the finish which kind to save.
      bakery().standChanged = true;
    }
    DecoModeFinish::finish();
    EXPECT_EQ(state(), GameStateConstants::IN_GAME_STATE);
    EXPECT_EQ(writtenSlots(), c.written);
    if (c.cancelStand) {
      EXPECT_EQ(LocalSlots::load(SaveDataClassification::STAND).dump().find(cancelled), std::string::npos)
          << "saved without it";
    }
    // Reset on leaving, so the next visit starts with no kind marked.
    EXPECT_FALSE(bakery().standChanged);
    EXPECT_EQ(under().alpha(), 1.0f);
    EXPECT_TRUE(under().touchable());
    EXPECT_TRUE(CustomerSpawnHandler::getInstance().armed()) << "customers come again";
  }
}

TEST_F(DecoModeTest, FinishingWithoutOneCounterHandsANewBasicCounterOver) {
  ASSERT_TRUE(startDecorating());
  over().removeSubObject(placed(GameObjectType::CASHER));
  // Without a counter the finish does not leave the mode: it shows the toast, and the new counter
  // is handed over only once that toast closes.
  DecoModeFinish::finish();
  EXPECT_EQ(toastText(), text(DecoModeFinish::ONE_CASHER_TEXT));
  EXPECT_EQ(DecoObjectHandlingOverlay::held(), nullptr) << "not before the toast is gone";
  closeToast();
  const FurniturePtr held = DecoObjectHandlingOverlay::held();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->vo()->code(), DecoModeFinish::CASHER_CODE);
  EXPECT_EQ(held->position(), held->initPosition());
  EXPECT_EQ(state(), GameStateConstants::DECORATE_STATE);
}

TEST_F(DecoModeTest, FinishingWhileAPurchaseRunsWaits) {
  ASSERT_TRUE(startDecorating());
  // Stands for a purchase in progress. The finish then gives up before it saves anything, the map
  // slot included.
  GameConstants::PLACING_OBJECT = true;
  markMachineSlots();
  DecoModeFinish::finish();
  EXPECT_EQ(toastText(), text(DecoModeFinish::STILL_PLACING_TEXT));
  EXPECT_EQ(state(), GameStateConstants::DECORATE_STATE);
  EXPECT_TRUE(writtenSlots().empty());
}

TEST_F(DecoModeTest, FinishingWithAPieceThatCannotGoBackStaysInDecorateMode) {
  ASSERT_TRUE(startDecorating());
  const FurniturePtr oven = placed(GameObjectType::OVEN);
  const IntegerPair home = oven->position();
  ASSERT_TRUE(DecoObjectHandlingOverlay::getInstance().take(oven, DecoObjectHandlingOverlay::Source::PICK_UP));
  oven->setPosition(IntegerPair(12, 8));
  // Another piece now occupies the cell the oven was picked up from, so the oven, dragged to 12,
  // 8, has no home to return to.
  over().addSubObject(piece("QXDECO0251", home));
  markMachineSlots();
  DecoModeFinish::finish();
  EXPECT_EQ(state(), GameStateConstants::DECORATE_STATE);
  EXPECT_EQ(DecoObjectHandlingOverlay::held(), oven) << "still held, where it was picked up";
  EXPECT_TRUE(writtenSlots().empty());
}

TEST_F(DecoModeTest, TheCornerFollowsTheHeldPieceAndRefusesToSwitchWhileHolding) {
  ASSERT_TRUE(startDecorating());
  const auto tab = std::dynamic_pointer_cast<UITabMenu>(corner()->findChildByID("editdecotab"));
  ASSERT_NE(tab, nullptr);
  // Without a piece the tab switches, and the layers follow.
  corner()->update();
  EXPECT_TRUE(corner()->editsObjects());
  hold(piece("QXDECO0040", IntegerPair(9, 9)));
  corner()->update();
  EXPECT_FALSE(corner()->editsObjects()) << "a held floor tile edits the floor";
  EXPECT_EQ(under().alpha(), 1.0f);
  EXPECT_LT(over().alpha(), 1.0f);
  // Taken straight over the floor tile that is still held; the corner then follows the newer
  // piece.
  hold(piece("QXDECO0251", IntegerPair(12, 8)));
  corner()->update();
  EXPECT_TRUE(corner()->editsObjects()) << "a held pot edits the objects";

  tapOn(*tab->findTabByID("tab1")->activeSprite());
  EXPECT_EQ(toastText(), text(DecoRightBottomUI::SWITCH_WHILE_HOLDING_TEXT));
  EXPECT_TRUE(corner()->editsObjects()) << "no switch while a piece is held";
  closeToast();
  // Settles the held pot, which is what frees the tab to switch.
  DecoObjectHandlingOverlay::getInstance().treatHandlingObject();
  tapOn(*tab->findTabByID("tab1")->activeSprite());
  EXPECT_FALSE(corner()->editsObjects()) << "with nothing held the tab switches to the floor";
  EXPECT_EQ(under().alpha(), 1.0f);
  EXPECT_FALSE(over().touchable());
  // The same tab switches both ways. Its active sprite is tapped while objects are edited and its
  // inactive one while the floor is.
  tapOn(*tab->findTabByID("tab1")->inactiveSprite());
  EXPECT_TRUE(corner()->editsObjects());
}

TEST_F(DecoModeTest, FillingRunsAlongTheTopRowThenDownTheLeftColumnOrColumnByColumn) {
  const IntegerPair s = bakery().startPoint(), n = bakery().currentSize();
  ASSERT_EQ(n.x, 8);
  const auto walls = PutFurnitureAllPlacesTask::places(true, s, n);
  // In a bakery of 8 by 8, seven places on the top row and seven down the left column make 14, as
  // the corner cell itself is left out. The floor keeps the remaining 7 by 7, which is 49.
  ASSERT_EQ(walls.size(), 14u);
  EXPECT_EQ(walls.front(), IntegerPair(s.x + 1, s.y));
  EXPECT_EQ(walls[6], IntegerPair(s.x + 7, s.y));
  EXPECT_EQ(walls[7], IntegerPair(s.x, s.y + 1));
  EXPECT_EQ(walls.back(), IntegerPair(s.x, s.y + 7));
  const auto tiles = PutFurnitureAllPlacesTask::places(false, s, n);
  ASSERT_EQ(tiles.size(), 49u);
  EXPECT_EQ(tiles[0], IntegerPair(s.x + 1, s.y + 1));
  EXPECT_EQ(tiles[1], IntegerPair(s.x + 1, s.y + 2)) << "column by column";
  EXPECT_EQ(tiles[7], IntegerPair(s.x + 2, s.y + 1));
}

TEST_F(DecoModeTest, FillingLaysOwnedPiecesWhileTheyLast) {
  struct Case {
    std::string code;
    int owned;
    int laid;
    // A place that already holds the item is covered again without using an unplaced piece.
    int unplacedAfter;
  };
  ASSERT_TRUE(startDecorating());
  // The last case builds on the one before it. Nine of the 14 wall places already hold QXDECO0042,
  // so covering all 14 uses only 5 new pieces, and 20 - 5 leaves 15 unplaced.
  for (const Case& c : {Case{"QXDECO0040", 10, 10, 0}, Case{"QXDECO0042", 9, 9, 0}, Case{"QXDECO0042", 20, 14, 15}}) {
    SCOPED_TRACE(c.code + " x" + std::to_string(c.owned));
    // The item's count includes pieces already laid, so these are added to leave exactly c.owned
    // still to place.
    ItemDataManager::getInstance().findItemByCode(c.code)->setCnt(c.owned + static_cast<int>(under().findFurnitureByCode(c.code).size()));
    const FurniturePtr held = piece(c.code, IntegerPair(9, 9));
    hold(held);
    auto param = std::make_shared<BatchParam>();
    // The batch takes the piece to repeat from this entry; its kind decides between wall places
    // and floor places.
    param->set(BatchParameterType::FURNITURE, held);
    std::make_shared<PlaceAllBatch>()->startBatch(param);
    const bool wall = held->type() == GameObjectType::WALL;
    const auto places = PutFurnitureAllPlacesTask::places(wall, bakery().startPoint(), bakery().currentSize());
    int laid = 0;
    // rfind from position 0 can match only at the start, so this tests whether the cell's text
    // begins with the code; each match adds 1.
    for (const IntegerPair& cell : places) laid += originAt(under(), cell.x, cell.y).rfind(c.code, 0) == 0;
    EXPECT_EQ(laid, c.laid);
    // The last place that should be filled. For ten floor tiles it is index 9, the third cell of
    // the second column, since each column has seven. The codes are ten characters long, hence the
    // cut.
    EXPECT_EQ(originAt(under(), places[c.laid - 1].x, places[c.laid - 1].y).substr(0, 10), c.code) << "in filling order";
    EXPECT_EQ(DecoObjectHandlingOverlay::held(), nullptr) << "the held piece is settled";
    EXPECT_EQ(held->vo()->owningCnt(), c.unplacedAfter);
  }
}

}  // namespace
}  // namespace velku
