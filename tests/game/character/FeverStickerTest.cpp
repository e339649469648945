/*
 * Checks how a sticker is won, where it lands, what a tap on it pays, and what the combo label
 * shows and for how long. The plain tests call a static function or a constructor directly, while
 * the fixture tests run in the bakery and watch the children of over(). Stickers get there either
 * through the random drop or on a fixed cell, and a tap must move one from the map to the stock
 * exactly once. The combo count is static state, so each test that changes it sets it back to 0.
 */
#include <gtest/gtest.h>

#include "data/constants/GameConstants.h"
#include "data/constants/ItemCode.h"
#include "game/production/MachineFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/core/RandomSource.h"
#include "platform/display/TouchProcessor.h"
#include "view/gameobj/character/Customer.h"
#include "view/gameobj/character/StreetDrop.h"
#include "view/gameobj/etc/ComboTextComponent.h"
#include "view/gameobj/etc/FeverStickerObject.h"
#include "view/ui/RootUI.h"

namespace velku {
namespace {

TEST(StickerDraws, TheChanceIsOneInTenInEveryBandAndNoneAtThirtyStickers) {
  struct Case {
    int held, decoPts, cap;
    double draw;
    bool wins;
  };
  // The winning side is strictly below 0.1: a draw of 0.09 wins and 0.1 itself loses. For the
  // limit, 29 held can still win the 30th, but from 30 on even a draw of 0.0 fails.
  const Case cases[] = {
      {0, 80, 100, 0.09, true},  {0, 80, 100, 0.1, false},  // good band
      {0, 50, 100, 0.09, true},  {0, 50, 100, 0.1, false},  // normal band
      {0, 10, 100, 0.09, true},  {0, 10, 100, 0.1, false},  // bad band
      {0, 500, 0, 0.09, true},   {0, 500, 0, 0.1, false},   // a cap of 0 counts as the bad band
      {29, 80, 100, 0.0, true},  {30, 80, 100, 0.0, false}, {45, 10, 100, 0.0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Customer::winsSticker(c.held, c.decoPts, c.cap, c.draw), c.wins)
        << c.held << " " << c.decoPts << "/" << c.cap << " " << c.draw;
}

TEST(ComboText, ShowsTheComboCountAtTheMomentItIsMade) {
  GameConstants::FEVER_COMBO = 0;
  EXPECT_EQ(ComboTextComponent().text(), "0 Combo!");
  GameConstants::FEVER_COMBO = 12;
  EXPECT_EQ(ComboTextComponent().text(), "12 Combo!");
  GameConstants::FEVER_COMBO = 0;
}

class FeverStickerTest : public test::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    // A fixed seed makes the random cells the same on every run.
    platform::RandomSource::getInstance().seed(7);
  }
  // Taps after the frame's posted work, as the frame loop would have run it.
  void tapOn(const platform::DisplayObject& target) {
    test::finishFrame();
    MachineTest::tapOn(target);
  }
  static std::vector<std::shared_ptr<FeverStickerObject>> stickers() {
    std::vector<std::shared_ptr<FeverStickerObject>> found;
    for (const auto& child : over().subObjects())
      if (auto sticker = std::dynamic_pointer_cast<FeverStickerObject>(child)) found.push_back(sticker);
    return found;
  }
  // The cell is random and may lie outside the view, so tests that tap use dropInView() instead.
  static std::shared_ptr<FeverStickerObject> drop() {
    auto sticker = std::make_shared<FeverStickerObject>();
    StreetDrop::place(bakery(), sticker);
    return sticker;
  }
  // A sticker where the camera shows it, so that a tap reaches it.
  static std::shared_ptr<FeverStickerObject> dropInView(const IntegerPair& cell) {
    auto sticker = std::make_shared<FeverStickerObject>();
    sticker->setPosition(cell);
    over().addSubObject(sticker);
    return sticker;
  }
};

TEST_F(FeverStickerTest, DropsLandOnTheStreetOnly) {
  for (int i = 0; i < 2000; ++i) {
    const IntegerPair cell = StreetDrop::cell(bakery());
    // The street is the two outer rows of a 17 by 17 map: (15, 3) and (3, 16) pass, (14, 14) does
    // not.
    ASSERT_TRUE(cell.x >= 15 || cell.y >= 15) << cell.toCoordString();
    ASSERT_TRUE(cell.x >= 0 && cell.x < 17 && cell.y >= 0 && cell.y < 17) << cell.toCoordString();
  }
  const auto sticker = drop();
  EXPECT_EQ(sticker->parentObject(), &over());
  EXPECT_FALSE(sticker->isGrid()) << "a sticker blocks nothing";
  // The cell still reads as empty with the sticker lying on it, because the lookup does not report
  // objects off the grid.
  EXPECT_EQ(over().getObjectAt(sticker->position().x, sticker->position().y), nullptr);
}

TEST_F(FeverStickerTest, ATapCollectsOneStickerOnceEvenAboveThirty) {
  // Adds the difference, so the stock is 30 whatever the fixture began with: from 4 it adds 26.
  ItemDataManager::getInstance().getItem(ItemCode::STICKER, 30 - stock(ItemCode::STICKER));
  const auto sticker = dropInView(IntegerPair(8, 8));
  const auto other = dropInView(IntegerPair(6, 9));
  tapOn(*sticker);
  EXPECT_EQ(stock(ItemCode::STICKER), 31) << "one sticker, whatever the count";
  EXPECT_TRUE(sticker->collecting());
  EXPECT_EQ(sticker->parentObject(), nullptr) << "the collected sticker leaves the map";
  EXPECT_EQ(stickers(), std::vector<std::shared_ptr<FeverStickerObject>>{other});
  EXPECT_EQ(slot("item").dump().find("IT00003") != std::string::npos, true) << "the stock is saved";

  tapOn(*other);
  tapOn(*other);
  EXPECT_EQ(stock(ItemCode::STICKER), 32) << "a second tap on a collected sticker pays nothing";
}

TEST_F(FeverStickerTest, TheComboLabelRisesAndFadesOnTheUIRootForTwoSeconds) {
  GameConstants::FEVER_COMBO = 3;
  const auto label = ComboTextComponent::showAt({300, 200});
  // Reset before the text is read, so "3 Combo!" can only come from the moment of creation.
  GameConstants::FEVER_COMBO = 0;
  EXPECT_EQ(label->text(), "3 Combo!");
  EXPECT_EQ(label->parent(), &RootUI::getInstance());
  const float startY = label->y();
  runFor(1);
  // Halfway through its life the label is 50 higher, as y grows downwards, and half faded.
  EXPECT_NEAR(label->y(), startY - 50, 1);
  EXPECT_NEAR(label->alpha(), 0.5, 0.05);
  runFor(1.1);
  EXPECT_EQ(label->parent(), nullptr) << "gone after 2 s";
}

}  // namespace
}  // namespace velku
