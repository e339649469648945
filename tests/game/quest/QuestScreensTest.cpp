/*
 * Tests the quest icon, the detail popup it opens, the file name rules and the action queue's
 * handling of a script name. The fixture copies the layout files into the test's storage, and time
 * moves only when a test advances the juggler, so the marks can be checked at exact moments. The
 * popup layer, the juggler and the queue are shared objects, which is why the checks are relative
 * or follow a fixed order.
 */
#include <filesystem>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "batch/queue/ActionQueue.h"
#include "batch/queue/ActionQueueHooks.h"
#include "batch/queue/GameSysActionConstants.h"
#include "data/constants/PopupKeyConst.h"
#include "data/constants/QuestState.h"
#include "game/quest/QuestFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/core/MainThreadQueue.h"
#include "util/PlainFileName.h"
#include "view/ui/RootUI.h"
#include "view/ui/quest/HeldPicture.h"
#include "view/ui/quest/QuestDP.h"

namespace velku::test {
namespace {

class QuestScreensTest : public QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    loadShippedQuests();
    // copy_file throws when its target already exists, so each test needs a storage directory
    // without these layouts in it.
    const std::filesystem::path ui = storage.path() / "downloaded/ui";
    std::filesystem::create_directories(ui);
    for (const char* layout : {QuestDP::LAYOUT, "quest_list_config.json"})
      std::filesystem::copy_file(std::filesystem::path(VELKU_APP_DIR) / "package/ui" / layout, ui / layout);
  }
  void TearDown() override {
    // Work still queued for the main thread runs here, before the base class tears down what it
    // may use.
    platform::MainThreadQueue::instance().drain();
    QuestTest::TearDown();
  }
  static QuestPtr ongoing(const std::string& code, const std::string& state) {
    QuestDataManager::getInstance().setOngoingQuestData({{"data", {{{"code", code}, {"state", state}}}}});
    return QuestDataManager::getInstance().findQuestByCode(code);
  }
  static void advance(double seconds) {
    // Feeds the time in slices of at most 0.1 s, so 0.25 becomes 0.1, 0.1 and 0.05. The small
    // tolerance keeps rounding error from adding another, near-empty slice.
    for (; seconds > 1e-9; seconds -= 0.1) platform::Juggler::main().advanceTime(std::min(0.1, seconds));
  }
};

TEST_F(QuestScreensTest, MarksShowCompleteThenNewThenProgressedForNineSecondsEach) {
  const QuestPtr quest = ongoing("TQ1_1", QuestState::RECEIVED);
  quest->setIsNew(true);
  quest->setIsComplete(true);
  quest->setIsProgressed(true);
  // All three flags are set before the icon is built, so the order of the marks comes from the
  // icon and not from the order of the setters.
  const auto icon = std::make_shared<QuestDP>(quest);
  const auto mark = icon->findChildByID("clearSymbol");
  ASSERT_NE(mark, nullptr);
  const float start = mark->x();
  EXPECT_EQ(icon->shownMark(), "clearSymbol");
  advance(0.7);
  EXPECT_NEAR(mark->x(), start + QuestDP::WOBBLE_DISTANCE, 0.01) << "10 to the right in 0.7 s";
  // The clock now stands at 9.1 s, just past the first nine. The next two advances bring it to
  // 18.15 and 27.2, each just past a further change.
  advance(8.4);
  EXPECT_EQ(icon->shownMark(), "newSymbol");
  EXPECT_FLOAT_EQ(mark->x(), start) << "the mark is back at its place";
  EXPECT_FALSE(quest->isComplete());
  advance(9.05);
  EXPECT_EQ(icon->shownMark(), "progressSymbol");
  advance(9.05);
  EXPECT_EQ(icon->shownMark(), "");
  EXPECT_FALSE(quest->isNew() || quest->isProgressed());
}

TEST_F(QuestScreensTest, ATapOpensOneDetailUnderTheQuestKey) {
  RootUI& root = RootUI::getInstance();
  const QuestPtr quest = ongoing("TQ1_1", QuestState::RECEIVED);
  quest->setIsNew(true);
  const auto icon = std::make_shared<QuestDP>(quest);
  icon->tap();
  EXPECT_TRUE(root.isRegistered(PopupKeyConst::QUEST_POPUP));
  EXPECT_FALSE(quest->isNew()) << "a tap clears the marks";
  // Counted after the first tap, so the comparison below covers the second tap alone.
  const int popups = root.layer(UILayerConstants::POPUP_LAYER)->numChildren();
  icon->tap();
  EXPECT_EQ(root.layer(UILayerConstants::POPUP_LAYER)->numChildren(), popups) << "a second tap adds nothing";
}

TEST(QuestFigureNames, SuffixRuleAndPlainNames) {
  // The number is how many characters to cut from the end: "butler0018.png" has 14, and taking off
  // 8 leaves "butler". A name no longer than the suffix gives an empty string, so "a.png" with 9
  // must not underflow.
  for (const auto& [file, suffix, name] : {std::tuple{"butler0018.png", 8u, "butler"}, {"butler0018c.png", 9u, "butler"},
                                           {"0018.png", 8u, ""}, {"a.png", 9u, ""}})
    EXPECT_EQ(QuestStandingFigure::figureName(file, suffix), name) << file;
  // Separators, a colon, an empty name and two dots in a row are refused, the last even inside a
  // name such as "a..b".
  for (const auto& [text, plain] : {std::tuple{"TQuest1_01.txt", true}, {"MQuest-1.txt", true}, {"../x.txt", false},
                                    {"a/b.txt", false}, {"a..b", false}, {"", false}, {"C:x", false}})
    EXPECT_EQ(isPlainFileName(text), plain) << text;
}

TEST_F(QuestScreensTest, AScriptNameThatIsNoPlainFileNameIsPassedOver) {
  put(app.path() / "assets/KO/secret.txt", "showTextWindow\r\n");
  ActionQueueHooks& hooks = ActionQueueHooks::getInstance();
  int players = 0, checks = 0;
  hooks.buildLayout = [](const std::string&) { return std::make_shared<platform::Sprite>(); };
  // Counts how often the queue gets as far as asking for a player, which must not happen for this
  // name.
  hooks.makeNovelPlayer = [&players]() -> std::shared_ptr<NovelPlayer> {
    ++players;
    return nullptr;
  };
  hooks.checkUIIndication = [&checks] { ++checks; };
  ActionQueue& queue = ActionQueue::getInstance();
  // The refused action has to finish at once; if it stayed current, the CHECK_INDICATION pushed
  // after it would not run and the queue would remain busy.
  queue.pushAction(std::make_shared<GameAction>(GameSysActionConstants::PLAY_NOVEL, GameAction::Params{std::string("../secret.txt")}));
  queue.pushAction(std::make_shared<GameAction>(GameSysActionConstants::CHECK_INDICATION, GameAction::Params{}));
  EXPECT_EQ(players, 0);
  EXPECT_EQ(checks, 1) << "the queue goes on";
  EXPECT_FALSE(queue.isBusy());
}

}  // namespace
}  // namespace velku::test
