/*
 * Puts an oven, a freezer or a stand into a state through a save record, opens the popup that
 * belongs to that state, presses its buttons and checks what became of both the popup and the
 * machine. Prices, gauges and labels are compared with the machine's own times, so they depend on
 * how long the clock has run. Money is set before a paid button is pressed, since the outcome
 * depends on it. Progress popups are found through their instance(), while the popups for spoiled
 * work and questions are looked up as the topmost one. After a press the tests run the clock for a
 * while before they look at the result.
 */
#include <gtest/gtest.h>

#include "data/ExtraDataHashKey.h"
#include "data/ExtraDataManager.h"
#include "data/ItemDataManager.h"
#include "data/QuestDataManager.h"
#include "data/event/PopupEvent.h"
#include "data/friend/FriendVO.h"
#include "data/quests/QuestHooks.h"
#include "data/TextDataManager.h"
#include "data/vo/BreadGroupVO.h"
#include "game/production/MachineScreenFixture.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/production/BreadSelectPopup.h"
#include "view/ui/production/MachinePopups.h"

namespace velku::test {
namespace {

TEST(HurryPriceTest, OneCashForEachWholeMinuteLeftAndNeverLessThanOne) {
  const std::vector<std::pair<double, int>> cases{{30, 1}, {60, 1}, {119, 1}, {120, 2}, {3600, 60}, {0, 1}};
  // The same 40 s go into the total and the elapsed time, so the price has to follow the
  // difference alone. For 119 s the call is (159, 40): one whole minute, price 1. For 120 s it is
  // (160, 40), price 2. Nothing left still costs 1.
  for (const auto& [left, price] : cases) EXPECT_EQ(HurryPrice::calcImmediatePrice(left + 40, 40), price) << left;
}

using MachinePopupsTest = MachineScreenTest;

TEST_F(MachinePopupsTest, AStandPopupCountsThePiecesLeftAndTheHurryPrice) {
  const BreadPtr bread = butterBread();
  // Three pieces are on sale and 7/18 of their time has passed. That lies between one third and
  // two thirds, so one piece is gone and the label must say 2.
  const double total = bread->sellTime() * 3.0;
  stand()->setSaveData(record("selling", total * 7 / 18, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  tap(*stand());
  StandLeftTimePopup* popup = StandLeftTimePopup::instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(label(*popup, "titleTf"), bread->name());
  advance(0.01);
  // The clock went on while the popup was opened, so the gauge stands a little past 7/18; the 0.61
  // s covers that and the tolerance takes up the rest.
  EXPECT_NEAR(gauge(*popup), 7.0 / 18 + 0.61 / total, 0.02);
  EXPECT_EQ(label(*popup, "leftBreadTf"), "2" + TextDataManager::getInstance().getText("#UNIT_000004"));
  // Worked out from the stand's present times instead of a fixed number, because the time left
  // keeps shrinking.
  EXPECT_EQ(price(*popup, "cashBtn"),
            std::to_string(HurryPrice::calcImmediatePrice(stand()->totalTime(), stand()->currentTime())));
}

TEST_F(MachinePopupsTest, HurriesCountEventCashAsThePaymentDoes) {
  const BreadPtr bread = butterBread();
  // Priced with nothing elapsed, which is the most this bake can cost; time that passes before the
  // press can only lower it.
  const int ovenPrice = HurryPrice::calcImmediatePrice(bread->buildTime(), 0);
  // Event cash alone covers the oven's hurry; it finishes the bake and closes the popup.
  setMoney(0, ovenPrice + 1);
  oven()->setSaveData(record("baking", 0, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  tap(*oven());
  ASSERT_NE(BreadBakeProcessPopup::instance(), nullptr);
  tap(*BreadBakeProcessPopup::instance(), "cashsellbtn");
  runFor(1.5);
  EXPECT_EQ(BreadBakeProcessPopup::instance(), nullptr);
  EXPECT_EQ(oven()->state(), "bake_done");
  // The purse held one more than the full price and no ordinary cash, so any fall below that
  // amount shows that event cash was charged.
  EXPECT_LT(stock("MN00005"), ovenPrice + 1);

  // Too little money: the dialog, the popup stays and the freezer keeps delivering.
  setMoney(0, 0);
  // A fresh delivery, so that it cannot end by itself within the 1.5 s run below and be mistaken
  // for a hurry that went through.
  freezer()->setSaveData(record("delivering", 0, {{"material", "QXMETL0002"}}));
  tap(*freezer());
  ASSERT_NE(MaterialOrderProcessPopup::instance(), nullptr);
  tap(*MaterialOrderProcessPopup::instance(), "cashBtn");
  runFor(1.5);
  EXPECT_NE(MaterialOrderProcessPopup::instance(), nullptr);
  EXPECT_EQ(freezer()->state(), "delivering");
}

TEST_F(MachinePopupsTest, ProgressLabelsAndClosingWhenTheWorkEnds) {
  setMoney(0, 0);
  freezer()->setSaveData(record("delivering", 0, {{"material", "QXMETL0001"}}));
  tap(*freezer());
  auto* popup = MaterialOrderProcessPopup::instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(label(*popup, "titleTf"), "배달중입니다");
  // This delivery takes 60 s. Opening the popup has used up a fraction of a second, and the label
  // drops the fraction that remains.
  EXPECT_EQ(label(*popup, "timeTf"), "00:00:59");
  // A full 60 s on top of the time spent opening the popup, so the delivery is certainly past its
  // end.
  runFor(60);
  EXPECT_EQ(freezer()->state(), "delivered");
  EXPECT_EQ(MaterialOrderProcessPopup::instance(), nullptr) << "closed when the delivery arrived";
}

TEST_F(MachinePopupsTest, DuringTheTutorialTheOvenPopupStaysUntilItsFreeHurry) {
  // Has to come before the record is restored, because a baking oven restored in the tutorial gets
  // a total time of 0 instead of the recipe's time.
  UserDataManager::getInstance().user()->setIsCompletedTutorial(false);
  setMoney(0, 0);
  oven()->setSaveData(record("baking", 0, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  // The tutorial lets a tap through only where it points; open as the oven's tap does.
  openMachinePopup(BreadBakeProcessPopup::LAYOUT, [] { return std::make_shared<BreadBakeProcessPopup>(oven()); });
  runFor(AbstractPopup::POP_IN_TIME + 0.1);
  auto* popup = BreadBakeProcessPopup::instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(price(*popup, "cashsellbtn"), "0");
  EXPECT_EQ(label(*popup, "leftTimeTf"), "0%");
  // Total and elapsed time are both 0 here, so the gauge must turn 0 of 0 into 0; a NaN would fail
  // this comparison.
  EXPECT_EQ(gauge(*popup), 0);
  for (const char* ignored : {"cancle", "makecanclebtn"}) {
    tapIndicated(*popup, ignored);
    runFor(0.2);
    // Compares the pointer with the one found at first, so a popup that closed and was replaced by
    // one at another address would fail too.
    EXPECT_EQ(BreadBakeProcessPopup::instance(), popup) << ignored;
  }
  tapIndicated(*popup, "cashsellbtn");
  runFor(1.5);
  EXPECT_EQ(BreadBakeProcessPopup::instance(), nullptr);
  EXPECT_EQ(oven()->state(), "bake_done") << "free with no money";

  // The stand's hurry is free then too, as its popup shows.
  stand()->setSaveData(record("selling", 0, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  // Opened directly for the same reason as the oven's popup above: the tutorial flag is still off.
  openMachinePopup(StandLeftTimePopup::LAYOUT, [] { return std::make_shared<StandLeftTimePopup>(stand()); });
  runFor(AbstractPopup::POP_IN_TIME + 0.1);
  ASSERT_NE(StandLeftTimePopup::instance(), nullptr);
  advance(0.01);
  EXPECT_EQ(price(*StandLeftTimePopup::instance(), "cashBtn"), "0");
  tapIndicated(*StandLeftTimePopup::instance(), "cashBtn");
  runFor(1.5);
  EXPECT_EQ(stand()->state(), "sold_out");
}

TEST_F(MachinePopupsTest, SpoiledWorkOpensANewPopupPerTapAndRevivesOrClears) {
  // Exactly the price of reviving the bread, so the payment must bring the cash down to 0.
  setMoney(10, 0);
  oven()->setSaveData(record("over_bake", 0, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  tap(*oven());
  // These popups are made anew for a tap, so the test takes the topmost popup of the type and
  // keeps a reference to it while it presses the button.
  const auto burnt = topPopup<BreadBurnoutPopup>();
  ASSERT_TRUE(burnt);
  EXPECT_EQ(price(*burnt, "cashBtn"), "10");
  tap(*burnt, "cashBtn");
  runFor(1.5);
  EXPECT_EQ(oven()->state(), "bake_done");
  EXPECT_EQ(stock("MN00002"), 0);

  freezer()->setSaveData(record("gone_sick", 0, {{"material", "QXMETL0002"}}));
  tap(*freezer());
  const auto sick = topPopup<MaterialTimeOverPopup>();
  ASSERT_TRUE(sick);
  // The purse is empty by now, so clearing has to work without payment.
  tap(*sick, "clearBtn");
  runFor(1.5);
  EXPECT_EQ(freezer()->state(), "stand_by");
}

TEST_F(MachinePopupsTest, ALayoutMissingFromThePackageOpensNothing) {
  bool built = false;
  // The layout is looked for before the factory is called, so a missing one returns false and no
  // popup object is ever built; `built` would reveal a call.
  EXPECT_FALSE(openMachinePopup("no_such_state_config.json", [&built] {
    built = true;
    return std::make_shared<BreadBurnoutPopup>(oven());
  }));
  EXPECT_FALSE(built);
  EXPECT_EQ(topPopup<AbstractPopup>(), nullptr);
}

// A friend's quest triggered for the player waits on the oven: its friend's picture shows while
// friend quests are switched on, and a tap asks whether to take it up before the oven's own work.
TEST_F(MachinePopupsTest, AFriendsTriggeredQuestOnTheOvenAsksToBeTakenUpAndNoRejectsIt) {
  const auto pal = std::make_shared<FriendVO>();
  pal->setUid("f1");
  // The quest entry carries a uid and not a friend object. This hook turns "f1" into the friend;
  // the lambda holds its own share of `pal`, so the friend lives as long as the hook does.
  QuestHooks::getInstance().findFriend = [pal](const std::string& uid) { return uid == "f1" ? pal : nullptr; };
  auto& quests = QuestDataManager::getInstance();
  quests.loadQuestsFromJson(nlohmann::json::array({nlohmann::json{
      {"QuestNum", 90}, {"SubCode", "FQ1"}, {"MainCode", "QXQUEST0001"}, {"SubTitle", "t"}, {"Desc", "d"},
      {"clearMsg", "m"}, {"clearNpc", "a0001c"}, {"popupNPC", "a0001.png"}, {"questIcon", "QUESTICON01"},
      {"reward_code1", ""}, {"reward_value1", ""}, {"reward_code2", ""}, {"reward_value2", ""}, {"triggerLv", 1},
      {"isTutorial", 0}, {"isStory", 0}, {"isEnd", 0}, {"isFriend", 1}}}));
  // The code "FQ1" names the quest loaded just above and the uid matches the friend the hook
  // returns; the assertion below makes sure the entry was accepted before the oven is looked at.
  quests.setOngoingQuestData({{"data", nlohmann::json::array({{{"code", "FQ1"}, {"state", "3"}, {"uid", "f1"}}})}});
  ASSERT_NE(quests.findOngoingFriendQuest(), nullptr);

  // Redrawn by hand before and after the switch is turned on, so that each check sees an overlay
  // chosen under the setting of that moment.
  oven()->drawOverlayForState();
  EXPECT_EQ(dynamic_cast<FriendProfileImgOverlay*>(oven()->overlay().get()), nullptr) << "friend quests switched off";
  ExtraDataManager::getInstance().putKey(ExtraDataHashKey::FRIEND_QUEST_ONOFF, true);
  oven()->drawOverlayForState();
  EXPECT_NE(dynamic_cast<FriendProfileImgOverlay*>(oven()->overlay().get()), nullptr);

  tap(*oven());
  const auto question = topPopup<ChoiceToastPopup>();
  ASSERT_NE(question, nullptr);
  // One tap must not open both popups: the question comes first and the bread choice is held back.
  EXPECT_EQ(BreadSelectPopup::instance(), nullptr) << "the oven's own work waits";
  const std::string asked = TextDataManager::getInstance().getText(Oven::FRIEND_QUEST_QUESTION);
  EXPECT_FALSE(asked.empty());
  EXPECT_NE(asked, Oven::FRIEND_QUEST_QUESTION) << "the question's text is in the table";
  // The dialog's own buttons are the generic dialogs' concern; its answer is what the oven hears.
  PopupEvent no(PopupEvent::SELECTED_NO);
  question->dispatchEvent(no);
  question->hide();
  runFor(0.5);
  EXPECT_EQ(quests.findOngoingFriendQuest(), nullptr) << "rejected";
  // Nothing in the test redraws the overlay after the answer, so the oven itself has to take the
  // friend's picture down.
  EXPECT_EQ(dynamic_cast<FriendProfileImgOverlay*>(oven()->overlay().get()), nullptr);
  tap(*oven());
  EXPECT_NE(BreadSelectPopup::instance(), nullptr) << "the next tap is the oven's own";
}

}  // namespace
}  // namespace velku::test
