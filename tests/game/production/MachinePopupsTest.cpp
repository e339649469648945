#include <gtest/gtest.h>

#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/vo/BreadGroupVO.h"
#include "game/production/MachineFixture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchProcessor.h"
#include "data/vo/HelpIndicatorVO.h"
#include "util/IndicationHelper.h"
#include "view/ui/RootUI.h"
#include "view/ui/UIGauge.h"
#include "view/ui/UILabel.h"
#include "view/ui/production/MachinePopups.h"

namespace velku::test {
namespace {

TEST(HurryPriceTest, OneCashForEachWholeMinuteLeftAndNeverLessThanOne) {
  const std::vector<std::pair<double, int>> cases{{30, 1}, {60, 1}, {119, 1}, {120, 2}, {3600, 60}, {0, 1}};
  for (const auto& [left, price] : cases) EXPECT_EQ(HurryPrice::calcImmediatePrice(left + 40, 40), price) << left;
}

class MachinePopupsTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    if (RootUI::getInstance().parent() == nullptr) stage->addChild(RootUI::getInstance().sharedFromThis());
  }
  static BreadPtr butterBread() {
    return std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("QXBREAD0022"))
        ->currentBread();
  }
  void touch(float x, float y) {
    stage->touchProcessor().onTouch(1, platform::TouchPhase::BEGAN, x, y);
    stage->touchProcessor().onTouch(1, platform::TouchPhase::ENDED, x, y);
  }
  void tap(const Machine& machine) {
    const platform::Rectangle bounds = machine.furnitureImg()->getBounds(nullptr);
    touch(bounds.x + bounds.width / 2, bounds.y + bounds.height * 0.8f);
    runFor(AbstractPopup::POP_IN_TIME + 0.1);
  }
  // Taps a control of the open popup.
  void tap(AbstractPopup& popup, const std::string& id) {
    const auto control = popup.findChildByID(id);
    ASSERT_TRUE(control) << id;
    const platform::Rectangle bounds = control->getBounds(nullptr);
    touch(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  }
  static std::string label(const AbstractPopup& popup, const std::string& id) {
    const auto found = std::dynamic_pointer_cast<UILabel>(popup.findChildByID(id));
    return found ? found->text() : "<none>";
  }
  static std::string price(const AbstractPopup& popup, const std::string& button) {
    const auto found = popup.findChildByID(button);
    const auto label = found ? std::dynamic_pointer_cast<UILabel>(found->findChildByID("priceTf")) : nullptr;
    return label ? label->text() : "<none>";
  }
  static double gauge(const AbstractPopup& popup) {
    return std::dynamic_pointer_cast<UIGauge>(popup.findChildByID("timeGauge"))->ratio();
  }
  // During the tutorial a control takes a tap only when the tutorial points at it.
  void tapIndicated(AbstractPopup& popup, const std::string& id) {
    IndicationHelper::getInstance().pushIndications({std::make_shared<HelpIndicatorVO>(HelpIndicatorVO{id, {}})});
    tap(popup, id);
    IndicationHelper::getInstance().clearIndications();
  }
  template <class P>
  static std::shared_ptr<P> topPopup() {
    const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
    return layer->numChildren() > 0 ? std::dynamic_pointer_cast<P>(layer->getChildAt(layer->numChildren() - 1)) : nullptr;
  }
  static void setMoney(int cash, int eventCash) {
    ItemDataManager& items = ItemDataManager::getInstance();
    items.getItem("MN00002", cash - stock("MN00002"));
    items.getItem("MN00005", eventCash - stock("MN00005"));
  }
};

TEST_F(MachinePopupsTest, AStandPopupCountsThePiecesLeftAndTheHurryPrice) {
  const BreadPtr bread = butterBread();
  const double total = bread->sellTime() * 3.0;
  stand()->setSaveData(record("selling", total * 7 / 18, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  tap(*stand());
  StandLeftTimePopup* popup = StandLeftTimePopup::instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(label(*popup, "titleTf"), bread->name());
  advance(0.01);
  EXPECT_NEAR(gauge(*popup), 7.0 / 18 + 0.61 / total, 0.02);
  EXPECT_EQ(label(*popup, "leftBreadTf"), "2" + TextDataManager::getInstance().getText("#UNIT_000004"));
  EXPECT_EQ(price(*popup, "cashBtn"),
            std::to_string(HurryPrice::calcImmediatePrice(stand()->totalTime(), stand()->currentTime())));
}

TEST_F(MachinePopupsTest, HurriesCountEventCashAsThePaymentDoes) {
  const BreadPtr bread = butterBread();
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
  EXPECT_LT(stock("MN00005"), ovenPrice + 1);

  // Too little money: the dialog, the popup stays and the freezer keeps delivering.
  setMoney(0, 0);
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
  EXPECT_EQ(label(*popup, "timeTf"), "00:00:59");
  runFor(60);
  EXPECT_EQ(freezer()->state(), "delivered");
  EXPECT_EQ(MaterialOrderProcessPopup::instance(), nullptr) << "closed when the delivery arrived";
}

TEST_F(MachinePopupsTest, DuringTheTutorialTheOvenPopupStaysUntilItsFreeHurry) {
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
  EXPECT_EQ(gauge(*popup), 0);
  for (const char* ignored : {"cancle", "makecanclebtn"}) {
    tapIndicated(*popup, ignored);
    runFor(0.2);
    EXPECT_EQ(BreadBakeProcessPopup::instance(), popup) << ignored;
  }
  tapIndicated(*popup, "cashsellbtn");
  runFor(1.5);
  EXPECT_EQ(BreadBakeProcessPopup::instance(), nullptr);
  EXPECT_EQ(oven()->state(), "bake_done") << "free with no money";

  // The stand's hurry is free then too, as its popup shows.
  stand()->setSaveData(record("selling", 0, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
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
  setMoney(10, 0);
  oven()->setSaveData(record("over_bake", 0, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  tap(*oven());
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
  tap(*sick, "clearBtn");
  runFor(1.5);
  EXPECT_EQ(freezer()->state(), "stand_by");
}

TEST_F(MachinePopupsTest, ALayoutMissingFromThePackageOpensNothing) {
  bool built = false;
  EXPECT_FALSE(openMachinePopup("no_such_state_config.json", [&built] {
    built = true;
    return std::make_shared<BreadBurnoutPopup>(oven());
  }));
  EXPECT_FALSE(built);
  EXPECT_EQ(topPopup<AbstractPopup>(), nullptr);
}

}  // namespace
}  // namespace velku::test
