/*
 * Drives the receive batch, the clear batch, the quick-clear row and the price function against
 * the shipped quest tables, with the queue's screens replaced by recorders. The hooks add a word
 * to seen when the queue asks for a screen and keep the latest popup or scene player, which
 * closeAll then ends so that the queue can go on. A test starts a batch, calls closeAll and
 * compares seen with the expected order, then looks at quest state, item counts or the saved slot.
 * QuickClearTest adds a real row layout and a quest with two made-up conditions.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/item/ItemLedgerSteps.h"
#include "batch/quest/QuestBatches.h"
#include "batch/queue/ActionQueue.h"
#include "batch/queue/ActionQueueHooks.h"
#include "batch/queue/GameSysActionConstants.h"
#include "batch/queue/NovelPlayer.h"
#include "data/BakeryMapHooks.h"
#include "data/IndicationHelper.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/QuestState.h"
#include "data/event/PopupEvent.h"
#include "data/quests/QuickClearPrice.h"
#include "data/vo/UserVO.h"
#include "game/quest/QuestFixture.h"
#include "platform/core/MainThreadQueue.h"
#include "view/ui/RootUI.h"
#include "view/ui/quest/HelpMsgPopup.h"
#include "view/ui/quest/QuestClearPopup.h"
#include "view/ui/quest/QuestCondDP.h"
#include "view/ui/quest/QuestPopup.h"

namespace velku::test {
namespace {

using nlohmann::json;
using P = BatchParameterType;
using Seen = std::vector<std::string>;
using DisplayObjectPtr = std::shared_ptr<platform::DisplayObject>;

// A scene player that ends as soon as it is told to.
class InstantPlayer : public NovelPlayer {
 public:
  // Only stores the callback, so the scene holds the queue until finish() is called.
  void start(Scene, std::function<void()> onEnd) override { onEnd_ = std::move(onEnd); }
  void finish() {
    // The parent link is what closeAll reads to tell a running scene from an ended one. Once
    // removed here, the player is passed over although the fixture still points to it.
    onEnd_();
    removeFromParent();
  }

 private:
  std::function<void()> onEnd_;
};

// The quest tables and the action queue's screens as the quest batches meet them: what the queue
// shows is written down, and each waiting screen can be closed in turn.
class QuestBatchesTest : public QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    loadShippedQuests();
    // Puts a script on disk under the name TQ1_1 gives as its opening script; the receive test
    // asserts that name first.
    put(app.path() / "assets/KO/script/TQuest1_01.txt", "showTextWindow\r\n");
    RootUI::getInstance();  // it installs its own screens, which these replace
    ActionQueueHooks& hooks = ActionQueueHooks::getInstance();
    // Whatever layout name is asked for through this hook, the caller gets an empty sprite, so
    // popups need no layout files.
    hooks.buildLayout = [](const std::string&) { return std::make_shared<platform::Sprite>(); };
    hooks.makeNovelPlayer = [this] {
      seen.push_back("scene");
      player = std::make_shared<InstantPlayer>();
      return player;
    };
    hooks.checkUIIndication = [this] { seen.push_back("check"); };
    hooks.addPopup = [this](DisplayObjectPtr popup) { show(popup); };
    // The key is written before show() adds the kind of popup, which is why "key quest" comes
    // directly before "detail" in the expected lists.
    hooks.addPopupWithKey = [this](DisplayObjectPtr popup, const std::string& key) {
      seen.push_back("key " + key);
      show(popup);
      return true;
    };
    hooks.clearPopupKey = [](const std::string&) {};
    // The check goes into the queue as an action of its own, so "check" is recorded when its turn
    // comes and its place in seen tells the order.
    IndicationHelper::getInstance().setCheckQueuer([] {
      ActionQueue::getInstance().pushAction(
          std::make_shared<GameAction>(GameSysActionConstants::CHECK_INDICATION, GameAction::Params{}));
    });
    ItemDataManager::getInstance().setSaveData({{"items", json::object()}});
  }
  void TearDown() override {
    // Work posted to the main thread is run while the fixture still exists; left in the shared
    // queue it could run after the test's objects are gone.
    platform::MainThreadQueue::instance().drain();
    QuestTest::TearDown();
  }

  // The first cast that fits names the entry. A popup of another kind is still recorded, as
  // "popup", so an unexpected screen breaks the comparison instead of going unnoticed.
  void show(const DisplayObjectPtr& popup) {
    shown = popup;
    if (auto help = std::dynamic_pointer_cast<HelpMsgPopup>(popup)) seen.push_back("help " + help->cond()->code());
    else if (std::dynamic_pointer_cast<QuestPopup>(popup)) seen.push_back("detail");
    else if (std::dynamic_pointer_cast<QuestClearPopup>(popup)) seen.push_back("cleared");
    else seen.push_back("popup");
  }
  // Closes whatever holds the queue, until it runs dry.
  void closeAll() {
    // A round closes at most one screen. The limit of 20 rounds ends the loop even if the queue
    // stays busy, so a stuck queue shows up as a failed check and not as a hang.
    for (int guard = 0; guard < 20 && ActionQueue::getInstance().isBusy(); ++guard) {
      if (player && player->parent()) {
        player->finish();

      } else if (const DisplayObjectPtr popup = std::exchange(shown, nullptr)) {
        // shown was emptied before this event goes out. A popup that opens while the event is
        // handled is therefore kept by show() for the next round and not wiped afterwards.
        popup->dispatchEventWith(PopupEvent::HIDE_POPUP);
      }
    }
  }

  static QuestDataManager& quests() { return QuestDataManager::getInstance(); }
  // Replaces the whole ongoing list with this one quest. The returned pointer is the manager's own
  // quest, so conditions a test assigns to it are the ones the batches work on and save.
  static QuestPtr ongoing(const std::string& code, const std::string& state) {
    quests().setOngoingQuestData({{"data", {{{"code", code}, {"state", state}}}}});
    return quests().findQuestByCode(code);
  }
  // Builds a condition from the table's JSON keys. The TargetSubCode is fixed because tests put
  // the result straight into a quest's list, even that of MQ1_3. A cash cost of -1 stands for no
  // quick clear.
  static QuestCondPtr cond(const std::string& code, int type, const std::string& target, int goal,
                           const std::string& help = "", int cashCost = -1) {
    return std::make_shared<QuestCondVO>(json{{"Code", code},       {"TargetSubCode", "TQ1_1"}, {"Cond_type", type},
                                              {"Cond_target", target}, {"Cond_value", goal},    {"HelpImg", help},
                                              {"CashCost", cashCost}});
  }
  static UserVO& user() { return *UserDataManager::getInstance().user(); }

  Seen seen;
  std::shared_ptr<InstantPlayer> player;
  DisplayObjectPtr shown;
};

TEST_F(QuestBatchesTest, ReceivingQueuesTheOpeningTheCheckTheDetailAndTheHelpPicturesInConditionOrder) {
  const QuestPtr quest = ongoing("TQ1_1", QuestState::TRIGGERED);
  ASSERT_EQ(quest->openingScript(), "TQuest1_01.txt");
  // C2 has no picture, so the expected help entries go from C1 straight to C3.
  quest->conds().assign({cond("C1", 2, "bread", 1, "help_one.png"), cond("C2", 2, "bread", 1),
                         cond("C3", 18, "bread", 1, "help_two.png")});
  std::make_shared<ReceiveQuestBatch>(quest)->startBatch(std::make_shared<BatchParam>());
  closeAll();
  EXPECT_EQ(seen, (Seen{"scene", "check", "key quest", "detail", "help C1", "help C3"}));
  EXPECT_EQ(quest->state(), QuestState::RECEIVED);
  // "1" is the saved form of RECEIVED, so the save must have been made after the state change.
  EXPECT_EQ(savedSlot("quest")["data"][0]["state"], "1");

  // The opening plays once per run: received again, only the check and the detail come.
  seen.clear();
  // Without conditions there are no help pictures, which leaves the missing "scene" as the point
  // of this second receipt.
  quest->conds().clear();
  quest->setState(QuestState::TRIGGERED);
  std::make_shared<ReceiveQuestBatch>(quest)->startBatch(std::make_shared<BatchParam>());
  closeAll();
  EXPECT_EQ(seen, (Seen{"check", "key quest", "detail"}));
}

// The map-extension condition counts the extension the map already has, once.
TEST_F(QuestBatchesTest, AnExtensionConditionCountsTheMapSizeOnceAtReceipt) {
  const std::string target = "QXEXTEND0004.QXEXTEND0005.QXEXTEND0006";
  // The goal is 3 in both passes. A width of 10 starts the count at 1 and a width of 9 starts it
  // at 0, although nothing is extended during the test.
  for (const auto& [width, expected] : {std::tuple{10, 1}, std::tuple{9, 0}}) {
    // The width is copied into the lambda because the hook stays installed after this pass's
    // binding has ended.
    BakeryMapHooks::getInstance().mapWidth = [width = width] { return width; };
    const QuestPtr quest = ongoing("MQ1_3", QuestState::TRIGGERED);
    quest->conds().assign({cond("C1", 27, target, 3)});
    std::make_shared<ReceiveQuestBatch>(quest)->startBatch(std::make_shared<BatchParam>());
    closeAll();
    EXPECT_EQ(quest->conds()[0]->currentValue(), expected) << "map width " << width;
  }
}

TEST_F(QuestBatchesTest, ClearingGivesEveryRewardInOrderAndQueuesTheClearedScreen) {
  const QuestPtr quest = ongoing("TQ1_4", QuestState::COMPLETE);
  ASSERT_EQ(quest->rewards().size(), 1u);
  // Looked up before the clear: the pointer is to the manager's item, so its count changes in
  // place and can be compared with the earlier one.
  const ItemPtr furniture = ItemDataManager::getInstance().findItemByCode("QXDECO0251");
  const int before = furniture->cnt();
  auto param = std::make_shared<BatchParam>();
  std::make_shared<ClearCurrentQuestBatch>(quest)->startBatch(param);
  const auto* gains = ItemGains::of(*param);
  ASSERT_NE(gains, nullptr);
  ASSERT_EQ(gains->size(), 1u);
  EXPECT_EQ((*gains)[0]->code(), "QXDECO0251");
  EXPECT_EQ(furniture->cnt(), before + 1) << "the furniture piece lands in the stash";
  closeAll();
  EXPECT_EQ(seen, (Seen{"cleared", "check"}));

  const QuestPtr gold = ongoing("TQ1_1", QuestState::COMPLETE);
  // The gains are collected in the batch's parameter, so a fresh one keeps the furniture of the
  // first quest out of this list.
  param = std::make_shared<BatchParam>();
  std::make_shared<ClearCurrentQuestBatch>(gold)->startBatch(param);
  std::vector<std::string> codes;
  for (const ItemPtr& gain : *ItemGains::of(*param)) codes.push_back(gain->code() + " " + std::to_string(gain->cnt()));
  EXPECT_EQ(codes, (std::vector<std::string>{"MN00001 100", "IT00002 10"}));
}

TEST_F(QuestBatchesTest, OnlyTheTutorialsLastQuestEndsTheTutorial) {
  for (const auto& [code, ends] : {std::tuple{"TQ1_4", false}, std::tuple{"TQ1_5", true}}) {
    // Set back in each pass, so a true afterwards can only come from the clear just run.
    user().setIsCompletedTutorial(false);
    std::make_shared<ClearCurrentQuestBatch>(ongoing(code, QuestState::COMPLETE))->startBatch(std::make_shared<BatchParam>());
    closeAll();
    EXPECT_EQ(user().isCompletedTutorial(), ends) << code;
  }
}

// The price is the cost times the share still to do: 10 at 3/10 leaves 7. Fractions are charged as
// a whole unit: 3 at 1/2 is 1.5 and costs 2, 1 at 9/10 is 0.1 and costs 1. A cost of 0 stays 0,
// and a goal of 0, which cannot be divided by, gives the full cost.
TEST(QuickClearPrice, PriceTable) {
  // cost, value, goal, price
  for (const auto& [cost, value, goal, price] :
       {std::tuple{10, 3, 10, 7}, {5, 9, 10, 1}, {3, 1, 2, 2}, {1, 9, 10, 1}, {0, 3, 10, 0}, {4, 2, 0, 4}, {8, 0, 10, 8}})
    EXPECT_EQ(calcuateCashCost(cost, value, goal), price) << cost << " " << value << "/" << goal;
}

class QuickClearTest : public QuestBatchesTest {
 protected:
  void SetUp() override {
    QuestBatchesTest::SetUp();
    const std::filesystem::path ui = storage.path() / "downloaded/ui";
    std::filesystem::create_directories(ui);
    // The tests look for a button inside the row, so the row needs its real layout in the folder
    // for downloaded files.
    std::filesystem::copy_file(std::filesystem::path(VELKU_APP_DIR) / "package/ui" / QuestCondDP::LAYOUT,
                               ui / QuestCondDP::LAYOUT);
    quest = ongoing("TQ1_1", QuestState::RECEIVED);
    // C1 can be cleared for 8 and C2 has no cash price. C2 also stays open, so clearing C1 does
    // not complete the quest.
    quest->conds().assign({cond("C1", 2, "bread", 10, "", 8), cond("C2", 18, "bread", 1, "", -1)});
  }
  // The two items together make up cashCnt(), so a price can be met from both.
  static void setCash(int cash, int eventCash) {
    ItemDataManager::getInstance().findItemByCode("MN00002")->setCnt(cash);
    ItemDataManager::getInstance().findItemByCode("MN00005")->setCnt(eventCash);
  }
  static int cash() { return ItemDataManager::getInstance().cashCnt(); }

  QuestPtr quest;
};

TEST_F(QuickClearTest, ThePriceIsTakenFirstAndTheClearedConditionIsSaved) {
  // The price is 8: 4 + 3 = 7 is one short and 5 + 3 = 8 is just enough. The refused pass has to
  // come first, because the accepted one leaves the condition cleared.
  for (const auto& [paid, eventCash, accepted] : {std::tuple{4, 3, false}, std::tuple{5, 3, true}}) {
    setCash(paid, eventCash);
    auto row = std::make_shared<QuestCondDP>(quest->conds()[0], quest);
    ASSERT_EQ(row->clearPrice(), 8);
    row->quickClear();
    row->quickClear();  // a second tap
    EXPECT_EQ(quest->conds()[0]->isCleared(), accepted) << paid;
    EXPECT_EQ(cash(), accepted ? 0 : paid + eventCash) << "taken once, or not at all";
  }
  // A quick clear lifts the count to the goal, so 10 is saved and not the 0 it started from.
  EXPECT_EQ(savedSlot("quest")["data"][0]["conds"][0]["cv"], 10);
  EXPECT_EQ(savedSlot("item")["MN00005"], 0);
  EXPECT_TRUE(quest->isProgressed()) << "another condition is still open";
}

TEST_F(QuickClearTest, ARowWithoutACashPriceShowsNoCashButtonAndRefusesTheTap) {
  // With 100 in hand, a refusal can only come from the missing price.
  setCash(100, 0);
  auto row = std::make_shared<QuestCondDP>(quest->conds()[1], quest);
  const auto button = row->findChildByID("quickclearbtn");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->visible());
  // Called directly, past the hidden button: the method has to refuse by itself.
  row->quickClear();
  EXPECT_FALSE(quest->conds()[1]->isCleared());
  EXPECT_EQ(cash(), 100);
}

}  // namespace
}  // namespace velku::test
