/*
 * Buys a bakery extension through ExtendMapBatch and checks the map size, the stock, the popups
 * and the save slots afterwards. buy() sets up gold, cost and gain and starts the batch; the
 * animation clock is then advanced by hand, since growth waits for the toast's delay. Refused
 * purchases must leave gold, items and map as they were. The machine slots are marked beforehand,
 * so a slot that was written again can be told from one left alone.
 */
#include <gtest/gtest.h>

#include "batch/deco/ExtendMapBatch.h"
#include "batch/item/ItemLedgerSteps.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "game/map/MapFixture.h"
#include "platform/anim/Juggler.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/popup/ExtendCompletePopup.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {
namespace {

using test::MapTest;

const std::string GOLD = "MN00001";
const std::string EXTENSION_8 = "QXEXTEND0001";  // "8x8 홀 확장", 5000 gold
const std::vector<std::string> MACHINE_SLOTS{SaveDataClassification::OVEN, SaveDataClassification::STAND,
                                             SaveDataClassification::FREEZER};

class ExtendMapTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(startGame());
    // Marks that show whether a slot was written again.
    for (const std::string& slot : MACHINE_SLOTS) LocalSlots::save(slot, "untouched");
  }
  // Sets the gold stock to exactly this amount; the cost stays 5000 whichever extension is named.
  // The param is returned because RESULT is read from it once time has been advanced.
  static BatchParamPtr buy(int gold, const std::string& extension = EXTENSION_8) {
    ItemDataManager::getInstance().findItemByCode(GOLD)->setCnt(gold);
    auto param = std::make_shared<BatchParam>();
    param->set(BatchParameterType::COST, ItemVO::makeAmount(GOLD, 5000));
    // A clone, because setCnt(1) on the manager's own record would already make the player an
    // owner.
    ItemPtr gain = ItemDataManager::getInstance().findItemByCode(extension)->clone();
    gain->setCnt(1);
    ItemGains::set(*param, {gain});
    std::make_shared<ExtendMapBatch>()->startBatch(param);
    return param;
  }
  static std::string toastText() {
    ToastPopup* toast = ToastPopup::instance();
    const auto label = toast ? std::dynamic_pointer_cast<UILabel>(toast->findChildByID("descTf1")) : nullptr;
    return label ? label->text() : "";
  }
  static int popupsOfKind() {
    const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
    int found = 0;
    for (int i = 0; i < layer->numChildren(); ++i) found += dynamic_cast<ExtendCompletePopup*>(layer->getChildAt(i).get()) != nullptr;
    return found;
  }
  // Counts the slots that no longer hold the mark, as each comparison adds 0 or 1.
  static int written(const std::vector<std::string>& slots) {
    int count = 0;
    for (const std::string& slot : slots) count += LocalSlots::load(slot) != "untouched";
    return count;
  }
};

TEST_F(ExtendMapTest, TheToastStaysOneSecondThenTheMapGrowsAndEverythingIsSaved) {
  buy(6000);
  EXPECT_EQ(toastText(), TextDataManager::getInstance().getText(ExtendMapTask::TOAST_TEXT));
  EXPECT_EQ(ToastPopup::instance()->parent(), &RootUI::getInstance()) << "on the root, outside the popup layers";
  platform::Juggler::main().advanceTime(0.9);
  EXPECT_EQ(bakery().currentSize().x, 8) << "not before the second is over";
  EXPECT_EQ(written(MACHINE_SLOTS), 0);

  // 0.9 and 0.2 add up to 1.1 seconds, just past the delay that the first step stopped short of.
  platform::Juggler::main().advanceTime(0.2);
  EXPECT_EQ(bakery().currentSize().x, 9);
  EXPECT_EQ(ToastPopup::instance(), nullptr) << "the toast went as the map grew";
  EXPECT_EQ(popupsOfKind(), 1) << "the completion screen follows";
  EXPECT_EQ(stock(GOLD), 1000);
  EXPECT_EQ(stock(EXTENSION_8), 1);
  // Reads the saved slot and not the stock in memory, so a purchase that was not saved would fail
  // here.
  EXPECT_EQ(LocalSlots::load(SaveDataClassification::ITEM).value(EXTENSION_8, 0), 1);
  EXPECT_EQ(written(MACHINE_SLOTS), 3) << "every machine moved with the square";
  // The two fallbacks differ in length on purpose: if neither text could be decoded, sizes 0 and 1
  // would still fail the comparison.
  EXPECT_EQ(MapText::decode(LocalSlots::load(SaveDataClassification::MAP).value("mapData", "")).value_or("").size(),
            MapText::decode(bakery().saveData().value("mapData", "")).value_or("?").size())
      << "the map slot holds the grown square";
}

TEST_F(ExtendMapTest, TooLittleGoldChangesNothing) {
  // The whole saved map is compared as text, which also catches changes that leave the size at 8.
  const std::string mapBefore = bakery().saveData().dump();
  const BatchParamPtr param = buy(4999);
  // Twice the toast's delay, so a growth that was merely late would show up too.
  platform::Juggler::main().advanceTime(2);
  EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), false);
  EXPECT_EQ(bakery().currentSize().x, 8);
  EXPECT_EQ(bakery().saveData().dump(), mapBefore);
  EXPECT_EQ(stock(GOLD), 4999);
  EXPECT_EQ(stock(EXTENSION_8), 0);
  EXPECT_EQ(written(MACHINE_SLOTS), 0);
  EXPECT_EQ(popupsOfKind(), 0);
}

TEST_F(ExtendMapTest, AFullSizeBakeryIsRefusedBeforeAnythingIsTaken) {
  while (bakery().currentSize().x < ExtendMapTask::FULL_SIZE) bakery().extendUserMap();
  const BatchParamPtr param = buy(6000);
  platform::Juggler::main().advanceTime(2);
  EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), false);
  EXPECT_EQ(bakery().currentSize().x, ExtendMapTask::FULL_SIZE);
  EXPECT_EQ(stock(GOLD), 6000) << "no payment";
  EXPECT_EQ(stock(EXTENSION_8), 0) << "no item";
  EXPECT_EQ(toastText(), TextDataManager::getInstance().getText("#EXTEND_MSG_000001"));
  // toastText() gives an empty text when no toast is up, so the comparison above could pass on two
  // empty texts without this check.
  EXPECT_FALSE(toastText().empty());
  EXPECT_EQ(written(MACHINE_SLOTS), 0);
}

// "테라스 확장" names no side of the square.
TEST_F(ExtendMapTest, AnExtensionThatNamesNoSideNeverExtends) {
  const std::string terrace = "QXEXTEND0101";
  const BatchParamPtr param = buy(6000, terrace);
  platform::Juggler::main().advanceTime(2);
  EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), false);
  EXPECT_EQ(bakery().currentSize().x, 8);
  EXPECT_EQ(stock(GOLD), 6000);
  EXPECT_EQ(stock(terrace), 0);

  // The second half skips the purchase: the item is given directly and saved before the restart,
  // so that loading meets an owned extension without a side length.
  ItemDataManager::getInstance().getItem(terrace, 1);
  ItemDataManager::getInstance().saveItemData();
  ASSERT_TRUE(startGame());
  EXPECT_EQ(bakery().currentSize().x, 8) << "owning it does not grow the bakery at load";
}

}  // namespace
}  // namespace velku
