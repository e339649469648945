/*
 * Runs the batch that loads the game data against the shipped content and checks the order of its
 * steps, what a new and a returning player end up with, and what a damaged table does. Most tests
 * prepare the folders first, by writing a save or spoiling a table in the unpacked package, then
 * call loadGameData() and read the singleton managers the steps have filled. Those managers live
 * as long as the process, so a test that loads repeatedly calls freshProcess() before each load.
 * The batch's parameter object stays in `param`, where RESULT and ERROR can be read afterwards.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "batch/event/EventSteps.h"
#include "batch/friend/FriendLoadSteps.h"
#include "batch/invite/InviteSteps.h"
#include "batch/gamedata/PendingSteps.h"
#include "batch/gamedata/ProgressSteps.h"
#include "batch/gamedata/RestoreSteps.h"
#include "batch/gamedata/TableSteps.h"
#include "batch/letter/LetterSteps.h"
#include "batch/production/MachineSaveSteps.h"
#include "batch/splash/FadeTask.h"
#include "batch/splash/SplashSteps.h"
#include "batch/startup/NewUserSteps.h"
#include "batch/startup/NoticeSteps.h"
#include "data/ExtraDataManager.h"
#include "data/ItemDataManager.h"
#include "data/LevelTableManager.h"
#include "data/TextDataManager.h"
#include "data/TimeManager.h"
#include "data/UserDataManager.h"
#include "data/UserTitleDataManager.h"
#include "data/friend/FriendsDataManager.h"
#include "data/lottery/LotteryDataManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/DataSynchronizer.h"
#include "game/gamedata/GameDataFixture.h"
#include "platform/core/Logger.h"
#include "view/splash/LoadingSplash.h"

namespace velku::test {
namespace {

TEST(GameDataOrder, StepsRunInTheirFixedOrder) {
  // Later steps work on what earlier ones have left in the managers, so a step moved or added has
  // to be moved or added here too. The list holds 45 steps, a number the loading-screen test below
  // depends on as well.
  const std::vector<std::type_index> expected{
      typeid(EntryProgressCountTask), typeid(LoadSWFAssetsTask), typeid(LoadEventSWFTask), typeid(LoadTextureDataTask),
      typeid(LoadTextDataTask), typeid(LoadItemDataTask), typeid(LoadDecoItemDataTask), typeid(LoadBreadDataTask),
      typeid(LoadIABItemDataTask), typeid(InitItemPriceValueTask), typeid(LoadMainQuestDataTask),
      typeid(LoadSubQuestDataTask), typeid(LoadQuestCondDataTask), typeid(LoadQuestIndicationDataTask),
      typeid(LoadDrinkDataTask), typeid(LoadCharacterDataTask), typeid(LoadLotteryDataTask), typeid(LoadLevelTableTask),
      typeid(LoadKakaoInviteTask), typeid(LoadUserTitleDataTask), typeid(LoadPlayerCharacterReactionTask),
      typeid(LoadTextNoticeTask), typeid(LoadLocalDataTask), typeid(LoadUserIDTask), typeid(CheckUserOpenTask),
      typeid(LoadMilestoneTask), typeid(LoadFriendTask), typeid(LoadNPCFriendsDataTask),
      typeid(LoadInstalledKakaoFriendDataTask), typeid(LoadUserQuestDataTask), typeid(LoadUserItemDataTask),
      typeid(LoadUserBreadDataTask), typeid(LoadUserKitcheDataTask), typeid(LoadHelpedFriendDataTask),
      typeid(LoadFriendHelpTask), typeid(SaveAllFreezerDataTask), typeid(SaveAllOvenDataTask),
      typeid(SaveAllStandDataTask), typeid(ShowLoadingEndAnimationTask), typeid(FadeTask),
      typeid(StopEntryProgressCountTask), typeid(LoadExtraDataTask), typeid(LoadEventDataTask), typeid(LoadLetterTask),
      typeid(UpdateLeftBottomUITask)};
  std::vector<std::type_index> made;
  // steps() hands out factories, not steps, so each one is called to obtain an object whose type
  // can be compared.
  for (const auto& make : LoadGameDataBatch::steps()) {
    const BatchTaskPtr pointer = make();
    // typeid gives the dynamic type only through a reference to the object; applied to the pointer
    // it would give the same type for each step.
    const AbstractBatchTask& step = *pointer;
    made.emplace_back(typeid(step));
  }
  // The loop below indexes `expected` by the length of `made`, so a difference in length has to
  // end the test here.
  ASSERT_EQ(made.size(), expected.size());
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i], expected[i]) << "step " << i + 1;
  EXPECT_EQ(std::make_shared<LoadGameDataBatch>()->numBatchLen(), static_cast<int>(expected.size()));
}

class LoadGameDataTest : public GameDataTest {};

TEST_F(LoadGameDataTest, NewPlayerGetsEveryTableTheStarterItemsAndTheLoadingScreenCounts) {
  // The loading screen must be on the root before the load starts, because the steps report their
  // progress to it and its counters are read at the end.
  run({std::make_shared<ShowLoadingSplashTask>()});
  ASSERT_TRUE(loadGameData());

  EXPECT_TRUE(GameConstants::NEW_USER);
  EXPECT_TRUE(GameAssetManager::getInstance().getLibrary("ui")) << "the embedded library";
  EXPECT_FALSE(TextDataManager::getInstance().getText("#IAB_MSG_000001").empty());
  EXPECT_GT(LevelTableManager::getInstance().levelCount(), 0);
  EXPECT_FALSE(UserTitleDataManager::getInstance().userTitles().empty());
  EXPECT_FALSE(ItemDataManager::getInstance().breads().empty());
  EXPECT_FALSE(ItemDataManager::getInstance().IABItem().empty());
  ItemDataManager& items = ItemDataManager::getInstance();
  for (const auto& [code, count] : DataSynchronizer::starterItems()) EXPECT_GE(items.findItemByCode(code)->cnt(), count) << code;
  // Pinned exactly, while the loop above accepts more than the starter count.
  EXPECT_EQ(items.findItemByCode("QXDECO0006")->cnt(), 2);
  EXPECT_EQ(ExtraDataManager::getInstance().getKey(ExtraDataHashKey::PUSHED_FRIEND), "");
  EXPECT_EQ(ExtraDataManager::getInstance().intValue(ExtraDataHashKey::TAKEOUT_REWARD), 10) << "the package's extras";
  EXPECT_EQ(ExtraDataManager::getInstance().intValue(ExtraDataHashKey::WAKE_UP_REWARD), 100);
  EXPECT_EQ(ExtraDataManager::getInstance().intValue(ExtraDataHashKey::CLEAR_TABLE_REWARD), 10);
  EXPECT_EQ(FriendsDataManager::getInstance().npcFriends().size(), 1u) << "the package's neighbour";

  auto screen = std::dynamic_pointer_cast<LoadingSplash>(root->getChildByName("loading"));
  ASSERT_TRUE(screen);
  // Of the 45 steps, 44 are followed by another and count as progress, against a fixed total of
  // 42. The raw ratio would be 44 / 42, about 1.05, so the gauge has to stop at 1.
  EXPECT_EQ(screen->totalTaskCnt(), 42);
  EXPECT_EQ(screen->taskProgressCnt(), 44) << "one per step that another follows, past the total";
  EXPECT_DOUBLE_EQ(screen->gaugeRatio(), 1);
  EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), true) << "set by the oven slot's save";
}

// A start is a new player's exactly when the save was missing, empty or not a JSON object.
TEST_F(LoadGameDataTest, NewPlayerFlagFollowsWhatTheSaveFileHeldWhenItWasOpened) {
  struct Case {
    const char* what;
    const char* content;  // nullptr: no file
    bool newPlayer;
  };
  // "[1]" is valid JSON but no object, and the broken text ends before its value, so both count as
  // no save. "{}" holds nothing, yet it is an object and makes the player a returning one.
  for (const Case& each : {Case{"missing", nullptr, true}, Case{"empty", "", true}, Case{"an array", "[1]", true},
                           Case{"broken", "{\"item\":", true}, Case{"an object", "{}", false},
                           Case{"a save", R"({"item": {"MN00001": 5}})", false}}) {
    // NEW_USER and the item counts would otherwise carry over from the previous case. The reset
    // leaves the folders alone, so the old save is removed separately, and writeSave() creates its
    // folder again.
    freshProcess();
    std::filesystem::remove_all(saveFile().parent_path());
    if (each.content) writeSave(each.content);
    ASSERT_TRUE(loadGameData()) << each.what;
    EXPECT_EQ(GameConstants::NEW_USER, each.newPlayer) << each.what;
    // The costume is a starter item. The last case's save does not list it, so a returning player
    // has 0 of it even when other items are restored.
    EXPECT_EQ(ItemDataManager::getInstance().findItemByCode("QXCOTM0000")->cnt(), each.newPlayer ? 1 : 0) << each.what;
  }
}

TEST_F(LoadGameDataTest, ReturningPlayerGetsEverySlotBackInItsManager) {
  // The save is written before loadGameData(), which opens it. The counts differ from a new
  // player's, 3 of QXDECO0006 instead of 2, so starter values cannot pass for restored ones. The
  // NOT_A_CODE entry must not keep the batch from completing.
  writeSave(R"({
    "item": {"MN00001": 1234, "QXDECO0006": 3, "NOT_A_CODE": 9},
    "userData": {"cloth": "QXCOTM0000", "maxDeco": 77},
    "nick": "벨쿠 빵집",
    "milestone": {"daily": 1700000000000},
    "bread": {"QXBREAD0022": {"exp": 12, "level": 3, "isOpen": 1}},
    "quest": {"lastNormalIndex": 5, "lastStoryIndex": 2, "data": []},
    "recentLogin": 1690000000000
  })");
  ASSERT_TRUE(loadGameData());

  EXPECT_FALSE(GameConstants::NEW_USER);
  ItemDataManager& items = ItemDataManager::getInstance();
  EXPECT_EQ(items.findItemByCode("MN00001")->cnt(), 1234);
  EXPECT_EQ(items.findItemByCode("QXDECO0006")->cnt(), 3);
  EXPECT_EQ(items.findItemByCode("QXDECO0012")->cnt(), 0) << "no starter items for a returning player";
  const auto& user = *UserDataManager::getInstance().user();
  EXPECT_EQ(user.nickname(), "벨쿠 빵집");
  EXPECT_EQ(user.maxDecoPts(), 77);
  // The save says nothing about the tutorial; a returning player counts as having finished it.
  EXPECT_TRUE(user.isCompletedTutorial());
  // Milliseconds since the epoch do not fit in 32 bits. A double holds whole numbers of this size
  // exactly, so comparing for equality is sound.
  EXPECT_EQ(TimeManager::getInstance().getMilestone("daily"), 1700000000000.0);
  const auto bread = std::find_if(items.breads().begin(), items.breads().end(),
                                  [](const auto& recipe) { return recipe->code() == "QXBREAD0022"; });
  ASSERT_NE(bread, items.breads().end());
  EXPECT_EQ((*bread)->exp(), 12);
  EXPECT_EQ((*bread)->level(), 3);
  EXPECT_EQ(ExtraDataManager::getInstance().getKey(ExtraDataHashKey::RECENT_LOGIN), 1690000000000.0);
}

TEST_F(LoadGameDataTest, MissingOrBrokenTableStopsStartUpWithAnErrorRecord) {
  const auto table = downloaded() / "LevelTable.json";
  for (const char* broken : {"missing", "not JSON"}) {
    // The first pass deletes the unpacked table. In the second there is nothing left to delete,
    // which remove() accepts, and a text cut off in the middle takes its place. The temporary
    // stream closes at the end of its statement, so the text is on disk before the step reads it.
    std::filesystem::remove(table);
    if (std::string(broken) == "not JSON") std::ofstream(table) << "{\"Data\": [";
    // A new parameter object for each pass, so that the record left by the first cannot satisfy
    // the checks of the second.
    param = std::make_shared<BatchParam>();
    EXPECT_FALSE(runInStartUp(std::make_shared<LoadLevelTableTask>(), param)) << broken << ": start-up stays at the step";
    // get() returns an optional, and an empty one does not equal false, so this also proves that
    // the step has set a result.
    EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), false) << broken;
    const auto error = param->get<GameErrorVO>(BatchParameterType::ERROR);
    ASSERT_TRUE(error) << broken;
    EXPECT_EQ(error->code(), GameErrorCode::RESOURCE_ERROR);
    EXPECT_NE(error->desc().find("LevelTable.json"), std::string::npos) << error->desc();
    EXPECT_EQ(LevelTableManager::getInstance().levelCount(), 0) << broken;
  }
}

// The lottery table is optional: without a usable one there are no prizes, a line says why, and
// start-up goes on.
TEST_F(LoadGameDataTest, AMissingOrBrokenLotteryTableLeavesNoPrizesIsLoggedAndStartUpGoesOn) {
  struct Case {
    const char* what;
    const char* content;  // nullptr: no file
    const char* logged;   // in the one line about it
  };
  // One case for each way to fail: no file, a text that does not parse, and a document that parses
  // but lacks the list inside "Data". Each has its own wording in the log, which tells the
  // maintainer of the content what to look for.
  for (const Case& each : {Case{"missing", nullptr, "LotteryData.json (cannot read)"},
                           Case{"not JSON", "{\"Data\": [", "LotteryData.json (not JSON)"},
                           Case{"without the list", R"({"Data": {}})", "no Data.Lotteries list"}}) {
    SCOPED_TRACE(each.what);
    freshProcess();
    const auto table = downloaded() / LotteryDataManager::TABLE;
    std::filesystem::remove(table);
    if (each.content) std::ofstream(table) << each.content;
    int lines = 0;
    // Counts just the lines at warning level or above that contain the expected words, so other
    // messages of the load do not disturb the count. The sink refers to `lines` and `each`, which
    // end with this pass, so it is taken out once the load is done.
    platform::Logger::setSink([&lines, &each](platform::LogLevel level, std::string_view, std::string_view message) {
      if (level >= platform::LogLevel::Warning && message.find(each.logged) != std::string_view::npos) ++lines;
    });
    ASSERT_TRUE(loadGameData());
    platform::Logger::setSink(nullptr);
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(LotteryDataManager::getInstance().lotteries().empty());
    // Unlike the level table above, a bad lottery table leaves no error record, and the result of
    // the whole batch is still true.
    EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), true);
    EXPECT_FALSE(param->get<GameErrorVO>(BatchParameterType::ERROR));
  }
}

}  // namespace
}  // namespace velku::test
