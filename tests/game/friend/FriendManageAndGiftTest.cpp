/*
 * Checks the friend screens and the batches behind them when no friend server answers. Batches are
 * started directly or by name through HudHooks, and screens are opened on the popup layer and
 * tapped by control name. The friend lists live in the FriendsDataManager singleton, so each test
 * fills them before the screen or row that reads them is built. The outcome is read from RESULT
 * and ERROR in the parameter object, from the toast, and from stock and quest counts that must not
 * move.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "batch/friend/FriendGiftBatches.h"
#include "batch/friend/FriendManagementBatches.h"
#include "data/QuestDataManager.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/constants/QuestTargetKey.h"
#include "data/friend/FriendsDataManager.h"
#include "data/vo/QuestVO.h"
#include "game/production/MachineScreenFixture.h"
#include "game/quest/ReceivedQuest.h"
#include "platform/core/Settings.h"
#include "platform/native/SystemBrowser.h"
#include "view/ui/UIInputLabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/config/ConfigPopup.h"
#include "view/ui/friend/box/SendFriendBoxPopup.h"
#include "view/ui/friend/manage/AddFriendPopup.h"
#include "view/ui/friend/manage/FriendManageRows.h"
#include "view/ui/friend/manage/FriendScreens.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku::test {
namespace {

using P = BatchParameterType;
using Names = std::vector<std::string>;

class FriendManageAndGiftTest : public MachineScreenTest {
 protected:
  void SetUp() override {
    MachineScreenTest::SetUp();
    FriendScreens::install();
  }
  // Gives the record an id and a nickname. The tests use a bare FriendVO, without either, for a
  // messenger friend whose game account is not known.
  static FriendPtr friendNamed(const std::string& uid) {
    auto made = std::make_shared<FriendVO>();
    made->setUid(uid);
    made->setNickname("빵집" + uid);
    return made;
  }
  static std::string text(const std::string& key) { return TextDataManager::getInstance().getText(key); }
  // Gives "" when no toast is open, so a comparison with a real text fails and does not crash.
  static std::string toastText() {
    ToastPopup* toast = ToastPopup::instance();
    const auto label = toast ? std::dynamic_pointer_cast<UILabel>(toast->findChildByID("descTf1")) : nullptr;
    return label ? label->text() : "";
  }
  static void clearPopups() { RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER); }
  static std::shared_ptr<UIScrollLister> lister(const AbstractUIComp& popup) {
    return std::dynamic_pointer_cast<UIScrollLister>(popup.findChildByID("lister"));
  }
  template <class Popup>
  std::shared_ptr<Popup> open(std::shared_ptr<Popup> popup) {
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup);
    // Waits a little longer than the pop-in, so that taps hit controls at their final place.
    runFor(AbstractPopup::POP_IN_TIME + 0.1);
    return popup;
  }
};

TEST_F(FriendManageAndGiftTest, EachFriendBatchRunsItsStepsAndOnlySomeCallTheAllCompleteCallback) {
  struct Case {
    const char* batch;
    BatchPtr made;
    Names steps;
    bool allComplete;
  };
  // The tab handed to the first batch is the one its screen opens on. Its list ends with
  // ShowPopupTask, after the loads, so the screen is built from friend lists that were already
  // asked for.
  const std::vector<Case> cases{
      {"open the screen", std::make_shared<ShowFriendManagementPopupBatch>(AddFriendPopup::RECOMMEND_TAB),
       {"ShowPageLoadingSplashView", "LoadFriendTask", "LoadFriendRequestTask", "LoadFriendRecommendTask",
        "LoadInstalledKakaoFriendDataTask", "SaveFriendNumTask", "HidePageLoadingSplashView", "ShowPopupTask"},
       true},
      {"search", std::make_shared<SearchFriendByBakeryNameBatch>(),
       {"ShowPageLoadingSplashView", "SearchFriendByNameTask", "HandleErrorTask", "HidePageLoadingSplashView"}, true},
      {"accept", std::make_shared<RegisterFriendBatch>(),
       {"RegisterFriendTask", "SaveFriendNumTask", "UpdateFriendQuestStatusTask", "SaveArchiveDataTask"}, false},
      {"refuse", std::make_shared<RemoveFriendRequestBatch>(), {"RemoveFriendRequestTask"}, true},
      {"request", std::make_shared<RequestFriendBatch>(), {"RequestFriendTask", "HandleErrorTask"}, false},
      {"remove", std::make_shared<RemoveFriendBatch>(), {"RemoveFriendTask", "SaveFriendNumTask"}, false},
      {"box", std::make_shared<SendFriendBoxBatch>(),
       {"SendFriendBoxTask", "UpdateSendBoxQuestStatusTask", "SaveArchiveDataTask", "HandleErrorTask"}, true},
      {"present", std::make_shared<SendPresentToFriendBatch>(),
       {"ShowPageLoadingSplashView", "SendPresentToFriendTask", "LoseItemTask", "UpdateRightTopUITask", "HandleErrorTask",
        "HidePageLoadingSplashView"},
       true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stepNames(*c.made), c.steps) << c.batch;
    // The two flags tell the callbacks apart. The first must be called for each batch, the second
    // just for those marked allComplete, so code waiting on the second one would not hear from
    // "accept", "request" or "remove".
    bool called = false, allCalled = false;
    auto param = std::make_shared<BatchParam>();
    param->set(P::FRIEND, friendNamed("f1"));
    c.made->startBatch(param, [&called](BatchParamPtr) { called = true; }, [&allCalled] { allCalled = true; });
    EXPECT_TRUE(called) << c.batch;
    EXPECT_EQ(allCalled, c.allComplete) << c.batch;
    // The comparison lets a false RESULT and a missing one pass alike, because not each of these
    // batches has to write one.
    EXPECT_NE(param->get<bool>(P::RESULT), true) << c.batch << ": nothing goes through without a friend server";
    // Clears the toast or screen a batch may have opened, so that it does not pile up under the
    // next case.
    clearPopups();
  }
}

// Only in-game friends and messenger friends with a known game account count toward the cap.
TEST_F(FriendManageAndGiftTest, ARequestIsAcceptedOnlyBelowFiftyFriends) {
  struct Case {
    int inGame, withAccount, withoutAccount;
    bool accepts;
  };
  FriendsDataManager& friends = FriendsDataManager::getInstance();
  const FriendPtr asking = friendNamed("ask");
  // Assigned once for all cases. Each case expects the row again, so neither a failed nor a
  // refused acceptance may drop the request from the store.
  friends.requestFriends().assign({asking});
  int made = 0;
  // The cap is reached at 50. With 25 in-game friends, 24 with an account and 3 without, there are
  // 52 records but 25 + 24 = 49 that count, so the request is accepted; 25 + 25 = 50 is refused.
  for (const Case& c : std::vector<Case>{{49, 0, 0, true}, {50, 0, 0, false}, {25, 24, 3, true}, {25, 25, 0, false}}) {
    const std::string name = std::to_string(c.inGame) + "+" + std::to_string(c.withAccount);
    friends.inGameFriends().clear();
    friends.installedKakaoFriends().clear();
    // The running number goes on from case to case, so no two friends get the same id.
    for (int i = 0; i < c.inGame; ++i) friends.inGameFriends().push_back(friendNamed(std::to_string(++made)));
    for (int i = 0; i < c.withAccount; ++i) friends.installedKakaoFriends().push_back(friendNamed(std::to_string(++made)));
    for (int i = 0; i < c.withoutAccount; ++i) friends.installedKakaoFriends().push_back(std::make_shared<FriendVO>());
    EXPECT_EQ(FriendCap::canAccept(), c.accepts) << name;

    clearPopups();
    // Built after the lists are filled, and after the screen of the case before has been cleared
    // away with its toast.
    const auto screen = open(std::make_shared<AddFriendPopup>(AddFriendPopup::REQUEST_TAB));
    ASSERT_EQ(lister(*screen)->numItems(), 1) << name;
    const auto row = std::dynamic_pointer_cast<FriendRequestDP>(lister(*screen)->getItemAt(0));
    ASSERT_TRUE(row) << name;
    EXPECT_EQ(label(*row, "nameTf"), asking->nickname());
    EXPECT_EQ(label(*row, "LvTf"), "Lv.1");
    tap(*row, "friendyes");
    // The text shows which way the tap went. Below the cap the request is really tried and fails
    // for want of a server, while at the cap it is turned down before that.
    EXPECT_EQ(toastText(), text(c.accepts ? FriendRequestDP::ACCEPT_FAILED_TEXT : FriendRequestDP::CAP_REACHED_TEXT)) << name;
  }
}

TEST_F(FriendManageAndGiftTest, TheScreenRebuildsItsListPerTabSearchesTheTextAsTypedAndOpensTheBoard) {
  platform::Settings::getInstance().set(ConfigPopup::BOARD_HOST_SETTING, "https://board.example");
  FriendsDataManager& friends = FriendsDataManager::getInstance();
  friends.recommendFriends().assign({friendNamed("r1"), friendNamed("r2")});
  // Started by name and without a parameter object, so the recommend tab checked below is the
  // hook's own choice.
  HudHooks::getInstance().startBatch("ShowFriendManagementPopupBatch", nullptr, {});
  runFor(AbstractPopup::POP_IN_TIME + 0.1);
  const auto screen = topPopup<AddFriendPopup>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->currentTab(), AddFriendPopup::RECOMMEND_TAB);
  EXPECT_EQ(lister(*screen)->numItems(), 2);

  const auto tabs = std::dynamic_pointer_cast<UITabMenu>(screen->findChildByID("tabmenu"));
  // Filled while the screen is already open. The single row on the request tab can therefore not
  // come from a list read at opening time.
  friends.requestFriends().assign({friendNamed("q1")});
  tabs->setCurrentActive(tabs->findTabByID(AddFriendPopup::REQUEST_TAB));
  ASSERT_EQ(lister(*screen)->numItems(), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<FriendRequestDP>(lister(*screen)->getItemAt(0)));
  friends.recommendFriends().pop_back();
  tabs->setCurrentActive(tabs->findTabByID(AddFriendPopup::RECOMMEND_TAB));
  EXPECT_EQ(lister(*screen)->numItems(), 1) << "each tab change reads the store again";

  tabs->setCurrentActive(tabs->findTabByID(AddFriendPopup::FIND_TAB));
  EXPECT_EQ(lister(*screen)->numItems(), 0);
  // The search field and its button sit in the tab's active picture, so they are looked up there
  // and not from the screen.
  const auto face = tabs->findTabByID(AddFriendPopup::FIND_TAB)->activeSprite();
  EXPECT_EQ(std::dynamic_pointer_cast<UIInputLabel>(face->findChildByID("label"))->text(), "닉네임");
  // The search goes out with the text the field starts with, as nothing has been typed.
  tap(*face, "findBtn");
  EXPECT_EQ(lister(*screen)->numItems(), 0) << "a search that finds nobody leaves the list";
  EXPECT_FALSE(RootUI::getInstance().getChildByName("pageloading"));

  tap(*screen, "matchingBtn");
  // The whole list of opened pages is compared, so one tap must open exactly one page, made of the
  // host setting and the board's path.
  EXPECT_EQ(platform::SystemBrowser::getInstance().opened(),
            (std::vector<std::string>{"https://board.example/velkubakery/board?cd=227"}));
  EXPECT_EQ(topPopup<AddFriendPopup>(), screen) << "the screen stays open";
}

// Without a friend server a present cannot reach anybody, so its price is never taken.
TEST_F(FriendManageAndGiftTest, APresentNeverTakesCashWithoutAFriendService) {
  struct Case {
    int cash, eventCash, price;
  };
  // The three purses cover a price of 30 paid with cash to spare, with the exact amount, and with
  // too little cash but enough event cash: 10 + 100 against 30.
  for (const Case& c : std::vector<Case>{{40, 0, 30}, {30, 0, 30}, {10, 100, 30}}) {
    const std::string name = std::to_string(c.cash) + "/" + std::to_string(c.eventCash);
    clearPopups();
    setMoney(c.cash, c.eventCash);
    auto param = std::make_shared<BatchParam>();
    param->set(P::FRIEND, static_cast<const UserVO*>(friendNamed("f1").get()));
    param->set(P::COST, ItemVO::makeAmount("MN00002", c.price));
    bool ended = false;
    HudHooks::getInstance().startBatch("SendPresentToFriendBatch", param, [&ended] { ended = true; });
    EXPECT_TRUE(ended) << name;
    EXPECT_EQ(stock("MN00002"), c.cash) << name;
    EXPECT_EQ(stock("MN00005"), c.eventCash) << name;
    // Stricter than the batch test above: here RESULT must have been written as false, and an
    // error must come with it.
    EXPECT_EQ(param->get<bool>(P::RESULT), false) << name;
    const auto error = param->get<GameErrorVO>(P::ERROR);
    ASSERT_TRUE(error) << name;
    EXPECT_EQ(error->code(), GameErrorCode::CONNECTION_ERROR) << name;
    EXPECT_EQ(toastText(), text("#ERR_MSG_000010")) << name;
    EXPECT_FALSE(RootUI::getInstance().getChildByName("pageloading")) << name;
  }
}

// A box that did not go counts no box quest, and the row turns to "already sent", which starts
// nothing more.
TEST_F(FriendManageAndGiftTest, ABoxThatDidNotGoCountsNoQuestAndTheSentButtonStartsNothing) {
  // The condition is received before any box is sent, so a wrongly counted box would show in its
  // value.
  const QuestCondPtr cond = test::receiveQuestCondition(QuestTargetKey::FRIENDBOX_SEND, "", 5);

  FriendsDataManager& friends = FriendsDataManager::getInstance();
  friends.inGameFriends().assign({friendNamed("g1")});
  auto withAccount = friendNamed("k1");
  // The second messenger friend has no account and gets no row. With one in-game friend and one
  // with an account the list has 1 + 1 = 2 rows.
  friends.installedKakaoFriends().assign({withAccount, std::make_shared<FriendVO>()});
  friends.npcFriends().push_back(std::make_shared<NPCFriendVO>());
  const auto screen = open(std::make_shared<SendFriendBoxPopup>());
  ASSERT_EQ(lister(*screen)->numItems(), 2) << "in-game friends, then messenger friends with an account; no neighbour";
  const auto first = std::dynamic_pointer_cast<FriendBoxListDP>(lister(*screen)->getItemAt(0));
  EXPECT_EQ(first->friendRecord()->uid(), "g1");
  EXPECT_EQ(std::dynamic_pointer_cast<FriendBoxListDP>(lister(*screen)->getItemAt(1))->friendRecord(), withAccount);
  EXPECT_EQ(label(*first, "lvTf"), "Lv. 1");
  // Both buttons are visible at the start, so the visibility of SEND alone tells whether the row
  // has been used.
  EXPECT_TRUE(first->findChildByID(FriendBoxListDP::SEND)->visible());
  EXPECT_TRUE(first->findChildByID(FriendBoxListDP::SENT)->visible());

  tap(*first, FriendBoxListDP::SEND);
  EXPECT_FALSE(first->findChildByID(FriendBoxListDP::SEND)->visible());
  EXPECT_TRUE(first->findChildByID(FriendBoxListDP::SENT)->visible());
  EXPECT_EQ(ToastPopup::instance(), nullptr) << "no box went, so none is announced";
  // The tap on the sent button comes before the count is read, so the 0 below covers both taps.
  tap(*first, FriendBoxListDP::SENT);
  EXPECT_EQ(cond->currentValue(), 0);
}

}  // namespace
}  // namespace velku::test
