/*
 * Checks how a tap on a machine turns into a friend's help, from both sides. The fixture shows the
 * default bakery as belonging to the friend "f1", so taps there ask for a help and overlays show
 * whether one is open. The last test turns the same bakery back into the player's own, where a tap
 * collects a help that a friend left. Some tests go through real taps, others run one task alone
 * in a batch and look at the parameter object and the overlays afterwards. All of them share the
 * singletons for friends, game state and the UI root.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "batch/friend/FriendHelpBatches.h"
#include "batch/friend/VisitedFriend.h"
#include "batch/item/ItemLedgerSteps.h"
#include "data/GameStateManager.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/friend/FriendsDataManager.h"
#include "game/production/MachineScreenFixture.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/machine/MachineHelpTap.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"
#include "view/gameobj/progress/GameObjectProgressGauge.h"
#include "view/ui/friend/manage/FriendScreens.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/popup/PopupIdentifier.h"

namespace velku::test {
namespace {

using P = BatchParameterType;
using Names = std::vector<std::string>;

// The default bakery shown as a friend's: its owner is an in-game friend and the state "friend".
class FriendHelpTest : public MachineScreenTest {
 protected:
  void SetUp() override {
    MachineScreenTest::SetUp();
    owner = std::make_shared<FriendVO>();
    owner->setUid("f1");
    owner->setNickname("이웃빵집");
    FriendsDataManager::getInstance().inGameFriends().push_back(owner);
    FriendScreens::install();
    // The friend is named before the state changes, so whatever reacts to the switch already finds
    // whose bakery is shown.
    VisitedFriend::getInstance().set(owner);
    GameStateManager::getInstance().setState(GameStateConstants::VISIT_FRIEND);
  }
  static int popupCount() { return RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER)->numChildren(); }
  static std::string text(const std::string& key) { return TextDataManager::getInstance().getText(key); }
  // Counts just the toasts on the popup layer, while popupCount counts whatever lies there.
  static int toasts() {
    const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
    int found = 0;
    for (int i = 0; i < layer->numChildren(); ++i) found += dynamic_cast<ToastPopup*>(layer->getChildAt(i).get()) != nullptr;
    return found;
  }
  // An empty string stands for no toast as well as for a toast without that label, so a test can
  // expect "" where nothing should be announced.
  static std::string toastText() {
    ToastPopup* toast = ToastPopup::instance();
    const auto label = toast ? std::dynamic_pointer_cast<UILabel>(toast->findChildByID("descTf1")) : nullptr;
    return label ? label->text() : "";
  }
  // Joins six stock counts into one string, each followed by a space, so counts of 5 and 0 begin
  // "5 0 ". One comparison before and after then covers all six codes.
  static std::string stockText() {
    std::string counts;
    for (const char* code : {"MN00001", "MN00002", "MN00003", "IT00001", "IT00002", "IT00003"})
      counts += std::to_string(stock(code)) + " ";
    return counts;
  }
  // False both for a machine without an overlay and for one with an overlay of another kind. Tests
  // that need the overlay gone altogether check overlay() itself.
  template <class O>
  static bool shows(const Machine& machine) {
    return dynamic_cast<O*>(machine.overlay().get()) != nullptr;
  }

  FriendPtr owner;
};

// The lists fix the order as well as the presence of the steps. The help batch, for example, has
// HelpAllCntRewardTask ahead of GetItemTask, so a sticker added to the gains is there before the
// gains are handed out.
TEST_F(FriendHelpTest, TheHelpAndCollectBatchesRunTheirStepsInOrder) {
  EXPECT_EQ(stepNames(HelpFriendObjectBatch()),
            (Names{"ShowPageLoadingSplashView", "StartGaugeTask", "HelpFriendObjectTask", "HelpAllCntRewardTask",
                   "CallGetStickerPageTask", "UpdateFurnitureOverlayTask", "GetItemTask", "UpdateRightTopUITask",
                   "UpdateLeftBottomUITask", "PopOutItemTask", "DrawFadeEffectTask", "UpdateFriendQuestStatusTask",
                   "UpdateStickerrQuestStatusTask", "SaveArchiveDataTask", "HandleErrorTask", "StopGaugeTask",
                   "HidePageLoadingSplashView"}));
  EXPECT_EQ(stepNames(ReceiveFriendHelpBatch()),
            (Names{"StartGaugeTask", "ReceiveFriendHelpTask", "DrawFadeEffectTask", "PopOutItemTask", "GetItemTask",
                   "UpdateRightTopUITask", "UpdateLeftTopUITask", "HandleErrorTask", "StopGaugeTask"}));
}

// Without a friend server a help runs its gauge and grants nothing; the friend keeps its chances.
TEST_F(FriendHelpTest, ATapOnAFriendsWorkingMachineHelpsAndAnIdleOneDoesNothing) {
  // The second stand gets no record here, which makes it the idle machine among the cases below.
  stand(0)->setSaveData(record("selling", 1, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 5}}));
  oven()->setSaveData(record("baking", 1, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  freezer()->setSaveData(record("delivering", 1, {{"material", "QXMETL0001"}}));
  struct Case {
    const char* name;
    MachinePtr machine;
    bool helps;
  };
  // Taken before the first tap, so the comparison at the end covers the taps on all four machines
  // together.
  const std::string before = stockText();
  for (const Case& c : std::vector<Case>{{"baking oven", oven(), true},
                                         {"selling stand", stand(0), true},
                                         {"empty stand", stand(1), false},
                                         {"delivering freezer", freezer(), true}}) {
    tap(*c.machine);
    EXPECT_EQ(c.machine->gaugeOnProgress(), c.helps) << c.name;
    // The gauge is tested for null as well, because a failed EXPECT above does not end the test
    // and the next line reaches through the pointer.
    if (c.helps && c.machine->gauge()) {
      EXPECT_EQ(c.machine->gauge()->caption()->text(), text(MachineHelpTap::GAUGE_TEXT)) << c.name;
      EXPECT_TRUE(RootUI::getInstance().getChildByName("pageloading")) << c.name << ": the cover stays until the gauge ends";
    }
    // Long enough for the gauge to run out. The checks after it need both the gauge and the
    // loading cover gone, and the next case needs a free screen to tap.
    runFor(1.5);
    EXPECT_FALSE(c.machine->gaugeOnProgress()) << c.name;
    EXPECT_FALSE(RootUI::getInstance().getChildByName("pageloading")) << c.name;
    EXPECT_EQ(popupCount(), 0) << c.name << ": no screen of the machine opens on a friend's map";
  }
  // The chances are compared with the full number because three of the four taps did start a help.
  // A help that did not go through must not use one up.
  EXPECT_EQ(owner->helpCnt(), FriendVO::HELP_CHANCES);
  EXPECT_EQ(stockText(), before);
}

TEST_F(FriendHelpTest, AFriendWithoutChancesShowsOneToastAtATimeAndStartsNothing) {
  oven()->setSaveData(record("baking", 1, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  owner->setHelpCnt(0);
  tap(*oven());
  // The toast takes the next touch itself, so the second help is asked for directly.
  MachineHelpTap::request(oven());
  // Two requests were made by now, one by tap and one directly, and they must share a single
  // toast.
  EXPECT_EQ(toasts(), 1);
  EXPECT_EQ(toastText(), text(MachineHelpTap::NO_CHANCE_TEXT));
  EXPECT_TRUE(RootUI::getInstance().isRegistered(PopupIdentifier::HELP_CNT_ERROR));
  EXPECT_FALSE(oven()->gaugeOnProgress());

  // This tap lands on the toast still showing and closes it. The one after it reaches the oven
  // again, so the count goes from 1 to 0 and back to 1.
  tap(*oven());
  EXPECT_EQ(toasts(), 0) << "a tap closes the toast";
  tap(*oven());
  EXPECT_EQ(toasts(), 1) << "once the toast has gone, the next tap shows it again";
}

// The last chance used up earns one sticker, added to what the help gained.
TEST_F(FriendHelpTest, TheLastHelpOfTheDayAddsOneStickerToTheGains) {
  struct Case {
    const char* name;
    // Three outcomes are possible: true, false, or no value, in which case RESULT is left out of
    // the parameter object altogether.
    std::optional<bool> result;
    int chancesLeft;
    int stickers;
  };
  for (const Case& c : std::vector<Case>{{"last chance used", true, 0, 1},
                                         {"chances left", true, 1, 0},
                                         {"help not done", std::nullopt, 0, 0},
                                         {"help failed", false, 0, 0}}) {
    // A toast left by the case before would otherwise be read as this case's text.
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    owner->setHelpCnt(c.chancesLeft);
    auto param = std::make_shared<BatchParam>();
    if (c.result) param->set(P::RESULT, *c.result);
    param->set(P::FRIEND, owner);
    // One gain is there from the start, so the expected size is 1 plus the stickers: 2 records
    // when the last chance was used, 1 in the other cases.
    ItemGains::set(*param, {ItemVO::makeAmount("MN00003", 2)});
    auto batch = std::make_shared<BatchProcessManager>();
    // The task runs alone, so any change to the gains and any toast comes from it and from no
    // other step of the help batch.
    batch->addBatchProcess(std::make_shared<HelpAllCntRewardTask>());
    batch->startBatch(param);
    const auto* gains = ItemGains::of(*param);
    ASSERT_TRUE(gains) << c.name;
    ASSERT_EQ(gains->size(), 1u + c.stickers) << c.name;
    // The gain that was there first must stay in front, since the sticker is appended behind it.
    EXPECT_EQ(gains->front()->code(), "MN00003") << c.name;
    if (c.stickers == 1) {
      EXPECT_EQ(gains->back()->code(), "IT00003") << c.name;
      EXPECT_EQ(gains->back()->cnt(), 1) << c.name;
    }
    EXPECT_EQ(toastText(), c.stickers == 1 ? text(HelpAllCntRewardTask::LAST_HELP_TEXT) : "") << c.name;
  }
}

// On a friend's map the oven shows the help mark and the freezer its dough picture only while a
// help is open: chances left and no help of the player filed for that machine.
TEST_F(FriendHelpTest, AFriendsMachinesShowTheHelpMarkOnlyWhileAHelpIsOpen) {
  oven()->setSaveData(record("baking", 1, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  freezer()->setSaveData(record("delivering", 1, {{"material", "QXMETL0001"}}));
  stand(0)->setSaveData(record("selling", 1, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 5}}));
  EXPECT_TRUE(shows<OvenHelpOverlay>(*oven()));
  EXPECT_TRUE(freezer()->overlay());
  EXPECT_TRUE(shows<StandSellingBreadOverlay>(*stand(0)));
  EXPECT_FALSE(stand(1)->overlay());
  // The heart only where a tap helps: a finished bake can be helped, a burnt one cannot.
  for (const auto& [state, marked] : std::vector<std::pair<std::string, bool>>{
           {"bake_done", true}, {"over_bake", false}, {"stand_by", false}, {"baking", true}}) {
    // The list ends with "baking" on purpose of the steps below, which need an oven that shows the
    // help mark again.
    oven()->setSaveData(record(state, 1, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
    EXPECT_EQ(shows<OvenHelpOverlay>(*oven()), marked) << state;
  }

  const auto help = std::make_shared<FriendHelpVO>(
      nlohmann::json{{"uid", "f1"}, {"htype", FriendHelpVO::OVEN}, {"location", oven()->index()}});
  // The filed help names this friend, the oven kind and the oven's index. It therefore closes the
  // help for the oven and leaves the freezer's open.
  FriendsDataManager::getInstance().putHelpedFriendLog(help);
  auto param = std::make_shared<BatchParam>();
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<UpdateFurnitureOverlayTask>());
  batch->startBatch(param);
  // The help is already filed, yet the mark is still the old one. The task looks for a RESULT
  // first and this parameter object has none.
  EXPECT_TRUE(shows<OvenHelpOverlay>(*oven())) << "without a help that went through nothing is redrawn";

  param = std::make_shared<BatchParam>();
  // The same task with a true RESULT does redraw, and the redraw finds the filed help.
  param->set(P::RESULT, true);
  batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<UpdateFurnitureOverlayTask>());
  batch->startBatch(param);
  EXPECT_FALSE(oven()->overlay()) << "the helped oven";
  EXPECT_TRUE(freezer()->overlay());

  owner->setHelpCnt(0);
  // The overlay is drawn again by hand, because the check is about what a redraw chooses once the
  // count is 0.
  freezer()->drawOverlayForState();
  EXPECT_FALSE(freezer()->overlay()) << "no chances left";
  EXPECT_TRUE(shows<StandSellingBreadOverlay>(*stand(0))) << "a stand has no help check";
}

// In the own bakery a machine holding a help collects it instead of its own action; without a
// friend server the help is not taken and stays.
TEST_F(FriendHelpTest, AnOwnMachineHoldingAHelpCollectsItInsteadOfItsOwnAction) {
  // Undoes the visit that SetUp arranged, so the same machines now count as the player's own.
  VisitedFriend::getInstance().clear();
  GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
  oven()->drawOverlayForState();
  EXPECT_FALSE(shows<OvenHelpOverlay>(*oven()));
  // The helper is the friend that SetUp put into the store. Its id comes under "s_uid" here, while
  // the log entry in the test above uses "uid".
  oven()->helpers().push_back(std::make_shared<FriendHelpVO>(nlohmann::json{{"s_uid", "f1"}, {"htype", 1}, {"location", 1}}));
  oven()->drawOverlayForState();
  EXPECT_TRUE(shows<FriendProfileImgOverlay>(*oven())) << "the helper's picture in place of the state picture";
  ASSERT_NE(GameMap::existing(), nullptr);
  GameMap::existing()->setCamState(CameraActionState::DRAG);
  tap(*oven());
  EXPECT_TRUE(oven()->gaugeOnProgress()) << "collected while the camera moves";
  EXPECT_EQ(popupCount(), 0) << "the bread choice does not open";
  GameMap::existing()->setCamState(CameraActionState::IDLE);
  runFor(1.5);
  // The gauge has ended by now, and the one help put in above must still be held.
  EXPECT_EQ(oven()->helpers().size(), 1u);
}

}  // namespace
}  // namespace velku::test
