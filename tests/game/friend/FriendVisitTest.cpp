/*
 * Plays a visit to another bakery from start to end: choosing the batch for a friend, laying the
 * friend's map, tapping its machines, using the friend bar and going home. FriendVisitTest starts
 * the game, puts the map and the UI root on the stage and installs the HUDs, while
 * FriendVisitOffStageTest leaves the map off the stage to look at what the old bakery leaves
 * behind. Visits run as batches, whose effects show in the game state, in VisitedFriend, in the
 * bakery's save data and in the local slots. Several tests replace the HudHooks functions to
 * record what would be opened or started.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "batch/friend/ReturnFromFriendMapBatch.h"
#include "batch/friend/VisitBatches.h"
#include "batch/friend/VisitedFriend.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/StringFormatter.h"
#include "data/TextDataManager.h"
#include "data/TimeManager.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/friend/FriendsDataManager.h"
#include "data/vo/UserVO.h"
#include "game/map/MapFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Touch.h"
#include "util/Base64.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/character/Clerk.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/machine/Machine.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/friend/FriendDP.h"
#include "view/ui/friend/FriendListUI.h"
#include "view/ui/friend/FriendVisitHud.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/hud/MainHud.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {
namespace {

using nlohmann::json;
using test::MapTest;

// The player's own bakery in play with the shipped neighbour loaded and the HUDs of both states.
class FriendVisitTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(startGame());
    // The loading screen's touch catcher stays on the root view after the game-data batch.
    for (int i = root->numChildren() - 1; i >= 0; --i)
      if (std::dynamic_pointer_cast<platform::Quad>(root->getChildAt(i))) root->removeChildAt(i);
    showMap();
    // The UI root has to be on the stage, because the tests tap its controls and use stage() to
    // tell whether the friend bar is still shown.
    root->addChild(RootUI::getInstance().sharedFromThis());
    // Both HUDs are installed before the first state is set, so the one that belongs to a state is
    // known when that state is entered.
    MainHud::install();
    FriendVisitHud::install();
    GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
    // neighbour() takes the front of this list without a check, so an empty one has to stop the
    // test here.
    ASSERT_EQ(FriendsDataManager::getInstance().npcFriends().size(), 1u);
  }
  // Hands out the store's own record, not a copy. A test that wants other values makes its own
  // with neighbourWith.
  static NPCFriendPtr neighbour() { return FriendsDataManager::getInstance().npcFriends().front(); }
  // The shipped neighbour with another bakery or desk.
  static NPCFriendPtr neighbourWith(const std::string& map, const std::vector<std::string>& desk) {
    // A new record is filled field by field, so the shipped one stays untouched. Fields not set
    // here, such as the help chances, keep the defaults of a new record.
    auto other = std::make_shared<NPCFriendVO>();
    other->setUid(neighbour()->uid());
    other->setNickname(neighbour()->nickname());
    other->setLevel(neighbour()->level());
    other->setMap(map);
    other->setDesk(desk);
    return other;
  }
  static std::string state() { return GameStateManager::getInstance().state(); }
  // Runs the visit batch on the friend; the parameter object its callback got.
  static BatchParamPtr visit(const std::shared_ptr<BatchProcessManager>& batch, const FriendPtr& visited) {
    auto param = std::make_shared<BatchParam>();
    param->set(BatchParameterType::FRIEND, visited);
    BatchParamPtr seen;
    // The result is returned straight after the start, so the batch has to finish within this
    // call. If the callback has not come by then, the caller gets null.
    batch->startBatch(param, [&seen](BatchParamPtr done) { seen = std::move(done); });
    return seen;
  }
  static bool veiled() { return RootUI::getInstance().getChildByName("pageloading") != nullptr; }
  // Kind, state and record of every machine, in the layer's order.
  static std::vector<json> machineRecords() {
    std::vector<json> records;
    // Stands come first, then ovens, then freezers. The expected records in the neighbour visit
    // test are built in the same order and compared by position.
    for (const auto* kind : {&GameObjectType::STAND, &GameObjectType::OVEN, &GameObjectType::FREEZER})
      for (const auto& object : over().findSubObjectsByType(*kind))
        records.push_back(std::dynamic_pointer_cast<Machine>(object)->saveData());
    return records;
  }
  // Null when the column now in place is of another kind, so a value also shows that the visit HUD
  // has taken over.
  static std::shared_ptr<FriendLeftBottomUI> leftColumn() {
    return std::dynamic_pointer_cast<FriendLeftBottomUI>(RootUI::getInstance().leftBottomUI());
  }
  // A one-finger tap on the machine's picture, the camera on it (past the tutorial, whose pointers
  // hold map taps back).
  void tap(const Machine& machine) {
    // The machine's position counts from the corner of the user's map, so the map's start is added
    // to get the tile to centre.
    world().placeTileOnCenterInScreen(IntegerPair(GameConstants::USER_MAP_START_X + machine.position().x,
                                                  GameConstants::USER_MAP_START_Y + machine.position().y));
    // Read after the camera has moved, since the tap needs the place where the picture is now. A
    // picture 100 wide and 50 high at 0,0 would be tapped at 50,40.
    const platform::Rectangle bounds = machine.furnitureImg()->getBounds(nullptr);
    tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height * 0.8f);
  }
  static std::string toastText() {
    ToastPopup* toast = ToastPopup::instance();
    const auto found = toast ? std::dynamic_pointer_cast<UILabel>(toast->findChildByID("descTf1")) : nullptr;
    return found ? found->text() : "";
  }
  // A missing label gives "(none)", which keeps it apart from a label that is there with an empty
  // text.
  static std::string label(const AbstractUIComp& holder, const std::string& id) {
    const auto found = std::dynamic_pointer_cast<UILabel>(holder.findChildByID(id));
    return found ? found->text() : "(none)";
  }
};

TEST(FriendNames, LongerNamesAreCutToTheirFirstCharactersAndDots) {
  struct Case {
    std::string name;
    std::size_t limit;
    std::string shown;
  };
  // The limit counts characters, not bytes: the five-syllable name takes 15 bytes in UTF-8 and
  // keeps its first four syllables. A name exactly at the limit stays whole. The dots come on top
  // of the limit, so "abcde" at 4 becomes "abcd...", seven characters long.
  for (const Case& c : {Case{"토바린", 4, "토바린"}, Case{"벨쿠빵집", 4, "벨쿠빵집"}, Case{"벨쿠빵집이", 4, "벨쿠빵집..."},
                        Case{"abcde", 4, "abcd..."}, Case{"", 4, ""}, Case{"열글자짜리빵집이름임", 10, "열글자짜리빵집이름임"},
                        Case{"열한글자짜리빵집이름임", 10, "열한글자짜리빵집이름..."}}) {
    EXPECT_EQ(StringFormatter::shortenName(c.name, c.limit), c.shown) << c.name << " at " << c.limit;
  }
}

TEST_F(FriendVisitTest, TheNeighbourIsAlwaysVisitedOtherFriendsOnlyAfterTheTutorial) {
  auto inGame = std::make_shared<FriendVO>();
  struct Case {
    const char* what;
    FriendPtr chosen;
    bool tutorialDone;
    const char* batch;  // the kind started, "" for none
  };
  for (const Case& c : {Case{"neighbour in the tutorial", neighbour(), false, "VisitNPCFriendsMapBatch"},
                        Case{"neighbour after it", neighbour(), true, "VisitNPCFriendsMapBatch"},
                        Case{"friend in the tutorial", inGame, false, ""},
                        Case{"friend after it", inGame, true, "VisitFriendMapBatch"}}) {
    SCOPED_TRACE(c.what);
    UserDataManager::getInstance().user()->setIsCompletedTutorial(c.tutorialDone);
    // The batch is made but not started, so the cases do not change the bakery for one another.
    // Null means that the friend may not be visited yet.
    const auto batch = FriendLeftBottomUI::visitBatchFor(c.chosen);
    const std::string started = !batch                                                            ? ""
                                : std::dynamic_pointer_cast<VisitNPCFriendsMapBatch>(batch) ? "VisitNPCFriendsMapBatch"
                                : std::dynamic_pointer_cast<VisitFriendMapBatch>(batch)     ? "VisitFriendMapBatch"
                                                                                                : "other";
    EXPECT_EQ(started, c.batch);
  }
}

TEST_F(FriendVisitTest, TheNeighbourVisitShowsItsBakeryWithEveryMachineAtWork) {
  // Kept from before the first visit, so that both visits can be shown to have laid another map
  // than the player's.
  const json ownMap = bakery().saveData();
  // A desk with a single bread, fewer than the bakery has stands, to see what becomes of the
  // stands left over.
  const auto short_ = neighbourWith(neighbour()->map(), {"QXBREAD0023"});
  // The second round starts from the visited bakery and not from home, so a visit must also work
  // on top of another one.
  for (const auto& visited : {neighbour(), short_}) {
    SCOPED_TRACE(visited->desk().size());
    const BatchParamPtr done = visit(std::make_shared<VisitNPCFriendsMapBatch>(), visited);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->get<bool>(BatchParameterType::RESULT), true);
    EXPECT_EQ(state(), GameStateConstants::VISIT_FRIEND);
    // Compares addresses: the bakery must point at the very record that was visited, not at an
    // equal one.
    EXPECT_EQ(bakery().owner(), visited.get());
    EXPECT_EQ(VisitedFriend::getInstance().get(), visited);
    EXPECT_NE(bakery().saveData()["mapData"], ownMap["mapData"]);
    EXPECT_EQ(bakery().currentSize().toCoordString(), "(9,9)") << "the size of the neighbour's text";
    EXPECT_EQ(bakery().player(), nullptr);
    EXPECT_FALSE(CustomerSpawnHandler::getInstance().armed());
    EXPECT_FALSE(veiled());
    ASSERT_NE(leftColumn(), nullptr);
    EXPECT_FALSE(leftColumn()->findChildByID("giftcount")->visible()) << "no gifts for the neighbour";
    EXPECT_EQ(label(*leftColumn(), "helpcontTf"), "3");

    // No time is advanced between the visit and this reading, so the start times of the working
    // machines must match it exactly.
    const double now = TimeManager::getInstance().currentTime();
    std::vector<json> expected;
    // Stand i sells the bread at place i of the desk, and a stand beyond the desk's end stands by.
    // With one bread, stand 0 sells and stands 1 and 2 wait. One oven and one freezer make five
    // records in all.
    for (std::size_t i = 0; i < 3; ++i)
      expected.push_back(i < visited->desk().size() ? json{{"state", "selling"}, {"bread", visited->desk()[i]}, {"cnt", 10}}
                                                    : json{{"state", "stand_by"}});
    expected.push_back({{"state", "baking"}, {"bread", "QXBREAD0022"}, {"cnt", 10}});
    expected.push_back({{"state", "delivering"}, {"material", "QXMETL0001"}});
    const auto records = machineRecords();
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      // Compares just the keys listed in the expected record, so a machine may save more than
      // these.
      for (const auto& [key, value] : expected[i].items()) EXPECT_EQ(records[i][key], value) << i << " " << key;
      if (expected[i]["state"] != "stand_by") {
        EXPECT_EQ(records[i]["startTime"], now) << "on the game clock";
      }
    }
  }
}

TEST_F(FriendVisitTest, AnUnreadableNeighbourBakeryLeavesTheOwnOneAndItsState) {
  // The two texts break at different points of the decoding: the first is not Base64 at all, the
  // second decodes but holds no zlib data.
  for (const std::string& text : {std::string("not base64 !"), Base64::encode("plain text, no zlib")}) {
    SCOPED_TRACE(text);
    // Taken anew for each text, right before the visit that must not change it.
    const json ownMap = bakery().saveData();
    const auto broken = neighbourWith(text, neighbour()->desk());
    const BatchParamPtr done = visit(std::make_shared<VisitNPCFriendsMapBatch>(), broken);
    ASSERT_NE(done, nullptr);
    // The callback still comes, but RESULT is left out and not set to false, so callers have to
    // ask for its presence.
    EXPECT_FALSE(done->has(BatchParameterType::RESULT));
    EXPECT_EQ(state(), GameStateConstants::IN_GAME_STATE);
    EXPECT_TRUE(bakery().isOwnMap());
    EXPECT_EQ(bakery().saveData(), ownMap);
    EXPECT_FALSE(veiled());
    EXPECT_TRUE(CustomerSpawnHandler::getInstance().armed()) << "the shop goes on";
  }
}

TEST_F(FriendVisitTest, AFriendVisitWithoutAFriendServerLeavesTheShownBakery) {
  // Other friends can be visited only after the tutorial, so it is marked as done for this visit
  // as well.
  UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
  // The failing visit starts from the neighbour's bakery, which shows that a failure keeps what is
  // on screen and does not send the player home.
  ASSERT_EQ(visit(std::make_shared<VisitNPCFriendsMapBatch>(), neighbour())->get<bool>(BatchParameterType::RESULT), true);
  const json shown = bakery().saveData();
  auto inGame = std::make_shared<FriendVO>();
  inGame->setUid("42");
  const BatchParamPtr done = visit(std::make_shared<VisitFriendMapBatch>(), inGame);
  ASSERT_NE(done, nullptr);
  EXPECT_FALSE(done->has(BatchParameterType::RESULT));
  EXPECT_EQ(state(), GameStateConstants::VISIT_FRIEND);
  EXPECT_EQ(VisitedFriend::getInstance().get(), neighbour());
  EXPECT_EQ(bakery().saveData(), shown);
}

TEST_F(FriendVisitTest, TheWayHomeLaysTheSavedBakeryAndPutsThePlayerOnTheFirstFreeCell) {
  struct Case {
    const char* what;
    bool clearMapText;
  };
  for (const Case& c : {Case{"saved map", false}, Case{"slot without map text", true}}) {
    SCOPED_TRACE(c.what);
    // Emptied before the trip, so the way home finds a map slot without a map text.
    if (c.clearMapText) LocalSlots::save(SaveDataClassification::MAP, json::object());
    // Read after the slot may have been cleared, so the copy holds what storage contained when the
    // visit began. A visit and the way home must leave it like that.
    const json slots = {{"map", LocalSlots::load(SaveDataClassification::MAP)},
                        {"oven", LocalSlots::load(SaveDataClassification::OVEN)},
                        {"stand", LocalSlots::load(SaveDataClassification::STAND)},
                        {"freezer", LocalSlots::load(SaveDataClassification::FREEZER)}};
    ASSERT_EQ(visit(std::make_shared<VisitNPCFriendsMapBatch>(), neighbour())->get<bool>(BatchParameterType::RESULT), true);
    bool completed = false;
    std::make_shared<ReturnFromFriendMapBatch>()->startBatch(nullptr, [&completed](BatchParamPtr) { completed = true; });
    // The player figure may come some time after the start, so the clock moves in steps of 0.1
    // until it is there. After 20 steps, about 2 seconds, the loop gives up and the checks below
    // fail.
    for (int i = 0; i < 20 && !bakery().player(); ++i) advance(0.1);
    ASSERT_TRUE(completed);
    EXPECT_EQ(state(), GameStateConstants::IN_GAME_STATE);
    EXPECT_TRUE(bakery().isOwnMap());
    EXPECT_EQ(VisitedFriend::getInstance().get(), nullptr);
    EXPECT_TRUE(CustomerSpawnHandler::getInstance().armed());
    EXPECT_FALSE(veiled());
    if (c.clearMapText) {
      // Both sides are decoded before they are compared, so the test asks for the same map and not
      // for the same encoded text.
      EXPECT_EQ(MapText::decode(bakery().saveData()["mapData"]), MapText::decode(MapText::DEFAULT_MAP))
          << "the default bakery, as start-up lays it";
      EXPECT_EQ(LocalSlots::load(SaveDataClassification::MAP), slots["map"]) << "a slot that does not read is not written over";
    } else {
      // With a saved map all four slots must be unchanged, the machines' as well as the map's.
      for (const auto& [slot, value] : slots.items()) EXPECT_EQ(LocalSlots::load(slot), value) << slot;
      EXPECT_EQ(bakery().saveData()["mapData"], slots["map"]["mapData"]);
    }
    const auto free = bakery().playerCell();
    // Both the figure and the free cell are checked first, because the comparison reaches into
    // each of them.
    ASSERT_NE(bakery().player(), nullptr);
    ASSERT_TRUE(free.has_value());
    EXPECT_EQ(bakery().player()->position().toCoordString(), free->toCoordString());
  }
}

// The map off the stage, where taking a bakery away disposes none of its figures.
class FriendVisitOffStageTest : public MapTest {};

TEST_F(FriendVisitOffStageTest, TheWayHomeTakesTheNeighboursClerkOffTheClock) {
  ASSERT_TRUE(startGame());
  GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::FRIEND, FriendPtr(FriendsDataManager::getInstance().npcFriends().front()));
  std::make_shared<VisitNPCFriendsMapBatch>()->startBatch(param);
  // Holds the clip by a shared pointer, so it outlives the bakery and the juggler can still be
  // asked about it. The result is null unless there is exactly one counter.
  const std::shared_ptr<platform::MovieClip> clip = [] {
    const auto counters = over().findSubObjectsByType(GameObjectType::CASHER);
    return counters.size() == 1 ? std::static_pointer_cast<Casher>(counters.front())->clerk()->clip() : nullptr;
  }();
  ASSERT_NE(clip, nullptr) << "the switch to the visit put the clerk of the one counter up";
  // The clip has to be running before the way home, or its absence afterwards would prove nothing.
  ASSERT_TRUE(platform::Juggler::main().contains(clip.get()));

  std::make_shared<ReturnFromFriendMapBatch>()->startBatch();
  EXPECT_FALSE(platform::Juggler::main().contains(clip.get()));
}

// A counter of the neighbour's bakery still held after the way home no longer points at the
// layer that went with that bakery, so a later switch of state does not reach into it.
TEST_F(FriendVisitOffStageTest, APieceHeldPastItsBakeryForgetsTheGoneLayer) {
  ASSERT_TRUE(startGame());
  GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::FRIEND, FriendPtr(FriendsDataManager::getInstance().npcFriends().front()));
  std::make_shared<VisitNPCFriendsMapBatch>()->startBatch(param);
  // This list and the pointer taken from it keep the counter alive after its bakery has gone.
  const auto counters = over().findSubObjectsByType(GameObjectType::CASHER);
  ASSERT_EQ(counters.size(), 1u);
  const auto counter = std::static_pointer_cast<Casher>(counters.front());
  // Makes sure there was a layer to forget, so the null after the way home means a change.
  ASSERT_NE(counter->parentObject(), nullptr);

  std::make_shared<ReturnFromFriendMapBatch>()->startBatch();
  EXPECT_EQ(counter->parentObject(), nullptr);
  EXPECT_EQ(counter->clerk()->parentObject(), nullptr);
  // Two switches, out of play and back, give whatever still listens to the state a chance to act
  // on the held counter. No value is checked afterwards; getting through them is the test.
  GameStateManager::getInstance().setState(GameStateConstants::DECORATE_STATE);
  GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
}

TEST_F(FriendVisitTest, ATapOnAWorkingMachineOfTheVisitedBakeryAsksForHelpWhileChancesLast) {
  UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
  // With one bread on the desk the first stand sells and the second is empty, which gives the
  // cases below a stand that must not ask for help.
  const auto visited = neighbourWith(neighbour()->map(), {"QXBREAD0023"});
  ASSERT_EQ(visit(std::make_shared<VisitNPCFriendsMapBatch>(), visited)->get<bool>(BatchParameterType::RESULT), true);
  std::vector<std::pair<std::string, BatchParamPtr>> asked;
  // Records the request and answers as if the help had gone through, with a true RESULT and the
  // done callback. No real help batch runs, so the chances stay as each case sets them.
  HudHooks::getInstance().startBatch = [&asked](const std::string& name, BatchParamPtr param, const HudHooks::Done& done) {
    asked.emplace_back(name, param);
    param->set(BatchParameterType::RESULT, true);
    if (done) done();
  };
  const auto machine = [](const std::string& type, std::size_t at) {
    return std::dynamic_pointer_cast<Machine>(over().findSubObjectsByType(type).at(at));
  };
  const std::string gauge = TextDataManager::getInstance().getText("#GAUGE_MSG_000006");
  struct Case {
    const char* what;
    MachinePtr tapped;
    int chances;
    bool asks;
    std::string toast;
  };
  // The oven appears twice, with 3 chances and with none, so the last case differs from the first
  // in the chances alone. An idle stand stays silent, while a working machine without chances
  // explains itself in a toast.
  for (const Case& c : {Case{"a baking oven", machine(GameObjectType::OVEN, 0), 3, true, ""},
                        Case{"a selling stand", machine(GameObjectType::STAND, 0), 1, true, ""},
                        Case{"a delivering freezer", machine(GameObjectType::FREEZER, 0), 2, true, ""},
                        Case{"an empty stand", machine(GameObjectType::STAND, 1), 3, false, ""},
                        Case{"no chance left", machine(GameObjectType::OVEN, 0), 0, false,
                             TextDataManager::getInstance().getText("#FRIEND_MSG_000005")}}) {
    SCOPED_TRACE(c.what);
    asked.clear();
    // A toast left open would be read as the text of this case and could catch the tap meant for
    // the machine.
    if (ToastPopup* toast = ToastPopup::instance()) toast->removeFromParent();
    // Set on the very record the visit was made with, so the tap finds this count.
    visited->setHelpCnt(c.chances);
    tap(*c.tapped);
    // Stops the test on a wrong number, because the lines below read the first entry.
    ASSERT_EQ(asked.size(), c.asks ? 1u : 0u);
    EXPECT_EQ(toastText(), c.toast);
    if (!c.asks) continue;
    EXPECT_EQ(asked[0].first, "HelpFriendObjectBatch");
    EXPECT_EQ(asked[0].second->get<FriendVO>(BatchParameterType::FRIEND), visited);
    EXPECT_EQ(asked[0].second->get<GameObject>(BatchParameterType::TARGET), c.tapped);
    EXPECT_EQ(asked[0].second->get<std::string>(BatchParameterType::GAUGE_TEXT), gauge);
  }
}

TEST_F(FriendVisitTest, TheFriendBarCountsWhatTheStoreHolds) {
  auto boxSent = std::make_shared<FriendVO>();
  boxSent->setUid("7");
  boxSent->setNickname("벨쿠빵집이");
  boxSent->setHelpCnt(1);
  boxSent->setDidFriendBoxSend(true);
  auto other = std::make_shared<FriendVO>();
  other->setUid("8");
  struct Case {
    const char* what;
    std::vector<FriendPtr> inGame;
    std::vector<std::string> excluded;
    std::string friends, help, boxes;
    int columns;
  };
  // A friend not set up otherwise brings 3 chances and an unsent box. With all three friends the
  // bar shows 3 + 1 + 3 = 7 helps and 2 boxes, as one has been sent. Leaving out "0" drops the
  // neighbour: 7 - 3 = 4 helps and 1 box. Panels stand two to a column, so 3 friends need 2
  // columns and 2 friends need 1.
  for (const Case& c : {Case{"the neighbour alone", {}, {}, "1/50", "3", "1", 1},
                        Case{"three friends", {boxSent, other}, {}, "3/50", "7", "2", 2},
                        Case{"one left out", {boxSent, other}, {"0"}, "2/50", "4", "1", 1}}) {
    SCOPED_TRACE(c.what);
    FriendsDataManager::getInstance().inGameFriends() = c.inGame;
    // The store is filled first and a new bar made for each case, because the bar is checked right
    // after it is built.
    FriendListUI bar([](const FriendPtr&) {}, c.excluded);
    EXPECT_EQ(label(bar, "friendNumTf"), c.friends);
    EXPECT_EQ(label(bar, "helpCntTf"), c.help);
    EXPECT_EQ(label(bar, "boxCntTf"), c.boxes);
    EXPECT_EQ(bar.control<UIScrollLister>("friendList")->numItems(), c.columns);
  }
  FriendsDataManager::getInstance().inGameFriends() = {boxSent};
  // Without a list of exclusions the neighbour is in, and its panel comes before those of the
  // in-game friends.
  FriendListUI bar([](const FriendPtr&) {});
  ASSERT_EQ(bar.panels().size(), 2u);
  EXPECT_EQ(label(*bar.panels()[0], "nameTf"), "토바린");
  EXPECT_EQ(label(*bar.panels()[0], "lvTf"), "Lv 30") << "the neighbour's stored level";
  EXPECT_EQ(label(*bar.panels()[1], "nameTf"), "벨쿠빵집...");
  EXPECT_EQ(label(*bar.panels()[1], "helpTf"), "1");
}

TEST_F(FriendVisitTest, TheBarsButtonsLeadOnByNameAndTheChosenNeighbourIsVisited) {
  UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
  ASSERT_EQ(visit(std::make_shared<VisitNPCFriendsMapBatch>(), neighbour())->get<bool>(BatchParameterType::RESULT), true);
  std::vector<std::string> asked;
  HudHooks& hud = HudHooks::getInstance();
  hud.openScreen = [&asked](const std::string& screen, const HudHooks::Done&) { asked.push_back("screen " + screen); };
  // Notes the batch name and its start tab, with "-" where the parameters name none, then reports
  // the batch as done without running anything.
  hud.startBatch = [&asked](const std::string& name, BatchParamPtr param, const HudHooks::Done& done) {
    asked.push_back("batch " + name + " " + param->getOr<std::string>(BatchParameterType::START_TAB, "-"));
    if (done) done();
  };
  const auto openBar = [this] {
    tapOn(*leftColumn()->findChildByID("community"));
    // Waits until the slide is over, so the bar's place can be checked and its buttons tapped
    // where they come to rest.
    advance(FriendListUI::SLIDE_TIME + 0.1);
    const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
    // The bar is expected on top of the popup layer. An empty layer or another screen on top gives
    // null, which the callers check.
    return layer->numChildren() > 0 ? std::dynamic_pointer_cast<FriendListUI>(layer->getChildAt(layer->numChildren() - 1))
                                    : nullptr;
  };
  struct Case {
    const char* button;
    std::string asks;
    bool stays;
  };
  // Sending boxes and inviting open a screen over the bar, which stays. Adding friends and closing
  // take the bar away.
  for (const Case& c : {Case{"sendBoxBtn", "screen SendFriendBoxPopup", true}, Case{"inviteBtn", "screen InviteFriendPopup", true},
                        Case{"addFriendBtn.png", "batch ShowFriendManagementPopupBatch recommend", false},
                        Case{"cancle", "", false}}) {
    SCOPED_TRACE(c.button);
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    asked.clear();
    const auto bar = openBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->y() + bar->height(), 720.0f) << "slid up to the bottom edge";
    tapOn(*bar->findChildByID(c.button));
    // Gives a bar that leaves the time to slide out, since it keeps its stage until then.
    advance(FriendListUI::SLIDE_TIME + 0.1);
    EXPECT_EQ(asked, c.asks.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.asks});
    EXPECT_EQ(bar->stage() != nullptr, c.stays);
  }

  // Editing: a panel body no longer visits, its remove button asks for the removal.
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  asked.clear();
  auto bar = openBar();
  ASSERT_NE(bar, nullptr);
  tapOn(*bar->findChildByID("editBtn"));
  const auto panel = bar->panels().at(0);
  ASSERT_TRUE(panel->findChildByID("removeBtn")->visible());
  // Before editing, a tap on this label would choose the friend. Now it must not start anything.
  tapOn(*panel->findChildByID("nameTf"));
  EXPECT_TRUE(asked.empty());
  tapOn(*panel->findChildByID("removeBtn"));
  // The "-" shows that the removal was asked for without a start tab.
  EXPECT_EQ(asked, std::vector<std::string>{"batch RemoveFriendBatch -"});
  // The hook above reported the batch as done but wrote no RESULT, so the bar has to treat the
  // removal as not carried out.
  EXPECT_EQ(toastText(), TextDataManager::getInstance().getText("#UI_TEXT_000024")) << "nothing is removed";

  // Choosing the neighbour visits it again and slides the bar away.
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  bar = openBar();
  ASSERT_NE(bar, nullptr);
  // The first panel is the neighbour's, and editing is off again because this is a newly opened
  // bar.
  tapOn(*bar->panels().at(0)->findChildByID("nameTf"));
  advance(FriendListUI::SLIDE_TIME + 0.1);
  EXPECT_EQ(bar->stage(), nullptr);
  EXPECT_EQ(state(), GameStateConstants::VISIT_FRIEND);
}

}  // namespace
}  // namespace velku
