/*
 * Plays the lottery screen with taps and a clock moved by hand: picking, answering the
 * confirmation, closing prizes and opening the prize list. SetUp writes a small layout, loads the
 * lotteries and opens the screen; each test then gives the cash it needs. The global
 * GameConstants::IS_LOTTERY is the lock shared by screen and pick, so the tests check that each
 * way out releases it. Stocks are compared right after the confirming tap, because payment and
 * prize both come before the animation.
 */
#include <fstream>
#include <iterator>
#include <tuple>

#include <gtest/gtest.h>

#include "data/constants/GameConstants.h"
#include "data/lottery/LotteryDataManager.h"
#include "data/storage/DataLinkageManager.h"
#include "game/data/DataFixtures.h"
#include "game/popup/PopupFixture.h"
#include "platform/display/MovieClip.h"
#include "data/LocalSlots.h"
#include "data/storage/SaveDataClassification.h"
#include "view/ui/lottery/LotteryDP.h"
#include "view/ui/lottery/LotteryPopup.h"
#include "view/ui/lottery/LotteryRewardPopups.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku::test {
namespace {

using nlohmann::json;

// The lottery screen on a small layout: the machine at the top left with its two pick buttons
// and the prize-list symbol; a single pick of 15 cash for 7 gold and a five-pick of 10 cash each
// for 3 gold.
class LotteryScreenTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    loadItemTable();
    DataLinkageManager::getInstance().init();
    const json machine = {{"type", "image"},
                          {"id", "machine_red"},
                          {"filename", "panel.png"},
                          {"children",
                           {picture("btn_1_turn", 0, 0, "button"), picture("btn_5_turn", 150, 0, "button"),
                            picture("rewardview_symbol", 0, 50, "button"),
                            {{"type", "holder"}, {"id", "effectHolder"}, {"x", 150}, {"y", 50}}}}};
    writeText(UILayoutParser::embeddedFolder() + LotteryPopup::LAYOUT,
              json{{"type", "head"}, {"id", "head"}, {"children", {machine}}}.dump());
    // Both popups get a copy of the shared plain layout under their own file names, written before
    // a test can open either.
    for (const char* file : {PurchaseConfirmPopup::LAYOUT, LotteryRewardPopup::LAYOUT})
      writeText(UILayoutParser::embeddedFolder() + file, readShared());
    // Called from SetUp and not from a constructor, the virtual lotteries() reaches a derived
    // fixture's override.
    LotteryDataManager::getInstance().loadFromJson({{"Data", {{"Lotteries", lotteries()}}}});
    setStock("MN00001", 0);
    setStock("MN00005", 0);
    screen = open(std::make_shared<LotteryPopup>());
  }
  // A lone prize of weight 1 makes each draw certain, so the tests can name exact stocks.
  virtual json lotteries() const {
    return {{{"code", "LTRY00001"}, {"cost", {{"code", "MN00002"}, {"cnt", 15}}}, {"pickCnt", 1},
             {"rewards", {{{"code", "MN00001"}, {"cnt", 7}, {"prob", 1}, {"rarity", "rare"}}}}},
            {{"code", "LTRY00002"}, {"cost", {{"code", "MN00002"}, {"cnt", 10}}}, {"pickCnt", 5},
             {"rewards", {{{"code", "MN00001"}, {"cnt", 3}, {"prob", 1}, {"rarity", "normal"}}}}}};
  }
  static json savedItems() { return LocalSlots::load(SaveDataClassification::ITEM); }
  std::string readShared() {
    std::ifstream in(platform::StorageRoots::resolve(UILayoutParser::embeddedFolder() + "plain_popup.json"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Collects the popups of kind T on the popup layer, derived kinds included. The shared pointers
  // keep a popup usable after it has left the layer.
  template <class T>
  static std::vector<std::shared_ptr<T>> onLayer() {
    std::vector<std::shared_ptr<T>> found;
    for (int i = 0; i < popups()->numChildren(); ++i)
      if (auto popup = std::dynamic_pointer_cast<T>(popups()->getChildAt(i))) found.push_back(popup);
    return found;
  }
  // Taps 10 units in from the control's own origin, converted to global coordinates. The control
  // has to be somewhere inside machine_red.
  void tapControl(const std::string& id) {
    const auto machine = screen->findChildByID("machine_red");
    const auto control = machine->findChildByID(id);
    tapAt(control->localToGlobal({10, 10}));
  }
  // Runs the clock until a prize popup is up, then closes it with a tap; false when none came.
  bool closeNextPrize() {
    // Waits 4 s at most, in 40 steps of 0.1 s, and stops as soon as a prize is up.
    for (int i = 0; i < 40 && onLayer<LotteryRewardPopup>().empty(); ++i) advance(0.1);
    const auto prizes = onLayer<LotteryRewardPopup>();
    // Two prizes at once count as a failure too, since the picks show theirs one after the other.
    if (prizes.size() != 1) return false;
    advance(AbstractPopup::POP_IN_TIME + 0.01);
    tapAt(panelOf(*prizes[0]));
    advance(0.01);
    return true;
  }

  std::shared_ptr<LotteryPopup> screen;
};

TEST_F(LotteryScreenTest, AFivePickWithCashForTwoPaysAndGrantsTwoThenAsksForCashAndEnds) {
  // Five picks would cost 50, yet 20 is enough to get the confirmation: each pick is paid on its
  // own, and the cash runs out at the third.
  setStock("MN00002", 20);
  tapControl("btn_5_turn");
  ASSERT_EQ(onLayer<PurchaseConfirmPopup>().size(), 1u);
  EXPECT_TRUE(GameConstants::IS_LOTTERY);
  advance(AbstractPopup::POP_IN_TIME + 0.01);
  // The dialog's backdrop holds every tap; put aside, the machine's buttons are reached.
  const auto confirm = onLayer<PurchaseConfirmPopup>()[0];
  confirm->setVisible(false);
  tapControl("btn_1_turn");
  tapControl("rewardview_symbol");
  EXPECT_EQ(onLayer<PurchaseConfirmPopup>().size(), 1u) << "while confirming a pick button only plays its sound";
  EXPECT_TRUE(onLayer<LotteryRewardListPopup>().empty()) << "and the prize list stays shut";
  // Shown again before its button is tapped, since a hidden dialog takes no taps.
  confirm->setVisible(true);

  tapAt(yesOf(*confirm));
  EXPECT_TRUE(screen->isBlocked());
  EXPECT_EQ(stockOf("MN00002"), 10) << "the first pick is paid at once, for one pick's price";
  EXPECT_EQ(stockOf("MN00001"), 3) << "and its prize granted before the animation";
  ASSERT_TRUE(closeNextPrize());
  EXPECT_EQ(stockOf("MN00001"), 6) << "the second pick starts when the first prize popup closes";
  EXPECT_EQ(stockOf("MN00002"), 0);
  ASSERT_TRUE(closeNextPrize());

  EXPECT_EQ(onLayer<NotEnoughCashPopup>().size(), 1u) << "the third pick cannot be paid";
  EXPECT_TRUE(onLayer<LotteryRewardPopup>().empty());
  EXPECT_FALSE(GameConstants::IS_LOTTERY);
  EXPECT_FALSE(screen->isBlocked());
  // Three of the five picks were never drawn; running out of cash drops them instead of keeping
  // them for later.
  EXPECT_EQ(screen->machine().picksLeft(), 0);
  // Read back from the save slot, so this covers what was stored and not just the stock in memory.
  const json saved = savedItems();
  EXPECT_EQ(saved["MN00001"], 6) << "prizes are saved with the payment";
  EXPECT_EQ(saved["MN00002"], 0);
}

TEST_F(LotteryScreenTest, RefusingTheConfirmationTakesNothingAndClosingTheScreenFreesTheLock) {
  setStock("MN00002", 20);
  tapControl("btn_1_turn");
  advance(AbstractPopup::POP_IN_TIME + 0.01);
  tapAt(noOf(*onLayer<PurchaseConfirmPopup>()[0]));
  EXPECT_FALSE(GameConstants::IS_LOTTERY);
  EXPECT_EQ(stockOf("MN00002"), 20);

  tapControl("btn_1_turn");
  EXPECT_TRUE(GameConstants::IS_LOTTERY);
  // The second confirmation is still unanswered here, so leaving the display list has to release
  // the lock by itself.
  screen->removeFromParent();
  EXPECT_FALSE(GameConstants::IS_LOTTERY) << "a later screen is not locked";
}

// The list shows the single pick's prizes, one panel by rarity each, and opens once.
TEST_F(LotteryScreenTest, ThePrizeListShowsEachPrizeByRarityAndOpensOnce) {
  for (const auto& [rarity, purple, blue] : {std::tuple{"rare", true, false}, {"uncommon", false, true}, {"normal", false, false},
                                             {"", false, false}}) {
    const LotteryRewardVO reward(ItemVO::makeAmount("MN00001", 1), 1, rarity);
    // The panel is chosen by a static function of the reward alone, so no list has to be open for
    // this part.
    const auto panel = LotteryRewardListPopup::panelFor(reward);
    EXPECT_EQ(std::dynamic_pointer_cast<PurpleLotteryRewardDP>(panel) != nullptr, purple) << rarity;
    EXPECT_EQ(std::dynamic_pointer_cast<BlueLvUpRewardDP>(panel) != nullptr, blue) << rarity;
    EXPECT_EQ(std::dynamic_pointer_cast<GreenLotteryRewardDP>(panel) != nullptr, !purple && !blue) << rarity;
  }
  tapControl("rewardview_symbol");
  ASSERT_EQ(onLayer<LotteryRewardListPopup>().size(), 1u);
  // Hidden, so that the next tap reaches the machine. The list is still on the layer and so still
  // counts as open.
  onLayer<LotteryRewardListPopup>()[0]->setVisible(false);
  tapControl("rewardview_symbol");
  EXPECT_EQ(onLayer<LotteryRewardListPopup>().size(), 1u) << "never a second list";
}

// The screen closed while the machine shuffles: the pick still ends, nothing is left locked.
TEST_F(LotteryScreenTest, ClosingTheScreenMidPickLeavesNothingRunning) {
  setStock("MN00002", 20);
  tapControl("btn_1_turn");
  advance(AbstractPopup::POP_IN_TIME + 0.01);
  tapAt(yesOf(*onLayer<PurchaseConfirmPopup>()[0]));
  // The pick was paid and its prize granted on the tap; 0.2 s later the prize popup has yet to
  // come.
  advance(0.2);
  screen->removeFromParent();
  // With the fixture's pointer gone too, the screen may be destroyed, so whatever the pick left on
  // the clock must cope without it.
  screen.reset();
  // Two more seconds give delayed callbacks their chance to run; none of them may open a prize
  // popup or leave the lock set.
  for (int i = 0; i < 20; ++i) advance(0.1);
  EXPECT_FALSE(GameConstants::IS_LOTTERY);
  EXPECT_TRUE(onLayer<LotteryRewardPopup>().empty());
  EXPECT_EQ(stockOf("MN00001"), 7) << "the paid pick keeps its prize";
}

// Swaps in a lottery that has a price but no prizes; the rest of the setup stays the same.
class PrizelessLotteryScreenTest : public LotteryScreenTest {
 protected:
  json lotteries() const override {
    return {{{"code", "LTRY00001"}, {"cost", {{"code", "MN00002"}, {"cnt", 15}}}, {"pickCnt", 1}, {"rewards", json::array()}}};
  }
};

TEST_F(PrizelessLotteryScreenTest, APickIsRefusedBeforeAnythingIsTaken) {
  // 20 covers the price of 15, so the refusal comes from the empty prize list and not from a lack
  // of cash.
  setStock("MN00002", 20);
  tapControl("btn_1_turn");
  EXPECT_TRUE(onLayer<PurchaseConfirmPopup>().empty());
  EXPECT_EQ(onLayer<ToastPopup>().size(), 1u);
  EXPECT_FALSE(GameConstants::IS_LOTTERY);
  EXPECT_EQ(stockOf("MN00002"), 20);
}

}  // namespace
}  // namespace velku::test
