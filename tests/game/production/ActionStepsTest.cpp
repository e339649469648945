/*
 * Runs the gauge, pop-out and label steps on a map object and looks at the display tree while the
 * clock is moved by hand. The steps take their input from one BatchParam: the target, the lists of
 * items to pop out and gained, the cost and the result. A gauge belongs to the target, icons start
 * in the target's parent, and labels rise on the UI's base layer. The BatchParam is kept for the
 * whole test, so entries set for one run are still there in the next unless removed.
 */
#include <gtest/gtest.h>

#include "batch/ItemLists.h"
#include "batch/map/GaugeSteps.h"
#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "game/gamedata/GameDataFixture.h"
#include "platform/display/TextField.h"
#include "view/gameobj/GameObject.h"
#include "view/gameobj/progress/CurrencyUseOverlay.h"
#include "view/gameobj/progress/GameObjectProgressGauge.h"
#include "view/gameobj/progress/PopoutItem.h"
#include "view/ui/RootUI.h"

namespace velku::test {
namespace {

// A map object on the stage inside a parent object, with the shipped tables and texts loaded.
class ActionStepsTest : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running without the tables.
    ASSERT_TRUE(loadGameData());
    GameConstants::SCREEN_WIDTH = 1280;
    // The target needs a parent because the icons are added to the parent and not to the target.
    parentObject->addSubObject(target);
    root->addChild(parentObject);
    batchParam = std::make_shared<BatchParam>();
    batchParam->set(BatchParameterType::TARGET, std::shared_ptr<GameObject>(target));
  }
  // Runs the steps as one batch; `finished` turns true when it completes.
  void runSteps(std::vector<BatchTaskPtr> steps) {
    // The flag is not reset here. A test that starts a second batch has to set it to false itself,
    // or it would read the completion of the first.
    auto batch = std::make_shared<BatchProcessManager>();
    for (auto& step : steps) batch->addBatchProcess(std::move(step));
    batch->startBatch(batchParam, [this](BatchParamPtr) { finished = true; });
  }
  static ItemPtr amount(const std::string& code, int count) { return ItemVO::makeAmount(code, count); }
  // The label now rising on the UI's base layer.
  static std::vector<std::string> risingLabels() {
    std::vector<std::string> texts;
    const auto layer = RootUI::getInstance().layer(UILayerConstants::BASE_UI_LAYER);
    for (int i = 0; i < layer->numChildren(); ++i)
      if (auto label = std::dynamic_pointer_cast<CurrencyUseOverlay>(layer->getChildAt(i))) texts.push_back(label->text());
    return texts;
  }
  // Texts of the labels in the order they rise, sampled every two seconds.
  static std::vector<std::string> labelOrder(int count) {
    // Each round notes the labels now visible, then lets 20 * 0.1 = 2 seconds pass. This gives the
    // right order as long as a label is gone, and its successor there, by the next sample; one
    // still visible would be noted twice.
    std::vector<std::string> order;
    for (int i = 0; i < count; ++i) {
      for (const auto& text : risingLabels()) order.push_back(text);
      for (int frame = 0; frame < 20; ++frame) advance(0.1);
    }
    return order;
  }

  std::shared_ptr<GameObject> parentObject = std::make_shared<GameObject>(IntegerPair(10, 10));
  std::shared_ptr<GameObject> target = std::make_shared<GameObject>(IntegerPair(1, 1));
  BatchParamPtr batchParam;
  bool finished = false;
};

TEST_F(ActionStepsTest, TheGaugeFillsInOneSecondAndTheStopWaitsForTheRest) {
  runSteps({std::make_shared<StartGaugeTask>()});
  ASSERT_TRUE(target->gauge());
  EXPECT_TRUE(target->gaugeOnProgress());
  EXPECT_EQ(target->gauge()->caption()->text(),
            TextDataManager::getInstance().getText(StartGaugeTask::DEFAULT_CAPTION));
  // The default caption is a text key. The comparison above would also hold if the lookup gave the
  // key back, so this line proves that a real text was found.
  EXPECT_NE(target->gauge()->caption()->text(), StartGaugeTask::DEFAULT_CAPTION) << "the caption has its text";

  advance(0.3);
  EXPECT_NEAR(target->gaugeLeftTime(), 0.7, 1e-9);
  finished = false;
  runSteps({std::make_shared<StopGaugeTask>()});
  EXPECT_FALSE(finished) << "the stop waits for the fill";
  // The gauge is now at 0.3 + 0.6 = 0.9 of its one second, so the stop must still be waiting; the
  // next 0.1 completes it.
  advance(0.6);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(target->gauge());
  advance(0.1);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(target->gauge());
  EXPECT_FALSE(target->gaugeOnProgress());
  EXPECT_EQ(target->numChildren(), 2) << "only the object's own wrappers are left";
}

TEST_F(ActionStepsTest, OneGaugePerObjectAndAStopWithoutOneFinishesAtOnce) {
  batchParam->set(BatchParameterType::GAUGE_TEXT, std::string("굽는 중"));
  runSteps({std::make_shared<StartGaugeTask>()});
  const auto first = target->gauge();
  advance(0.5);
  // Started halfway through the first gauge. The time left goes back to 1.0 instead of staying at
  // 0.5, so the new gauge starts empty.
  runSteps({std::make_shared<StartGaugeTask>()});
  EXPECT_NE(target->gauge(), first) << "a second start ends the gauge shown";
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(target->gauge()->caption()->text(), "굽는 중");
  EXPECT_NEAR(target->gaugeLeftTime(), 1.0, 1e-9);

  advance(1.0);
  finished = false;
  runSteps({std::make_shared<StopGaugeTask>()});
  EXPECT_TRUE(finished) << "a full gauge goes at once";
  finished = false;
  // The previous stop has removed the gauge, so this one finds none and must still let its batch
  // complete.
  runSteps({std::make_shared<StopGaugeTask>()});
  EXPECT_TRUE(finished) << "no gauge: nothing to wait for";
}

TEST_F(ActionStepsTest, WithoutATargetEveryStepFinishesAtOnceAndShowsNothing) {
  // The lists below are filled all the same, so that the missing target is the one reason for
  // nothing to appear.
  batchParam->remove(BatchParameterType::TARGET);
  ItemLists::set(*batchParam, BatchParameterType::POPOUT, {amount("MN00001", 5)});
  ItemLists::set(*batchParam, BatchParameterType::GAIN, {amount("MN00001", 5)});
  runSteps({std::make_shared<StartGaugeTask>(), std::make_shared<PopOutItemTask>(),
            std::make_shared<DrawFadeEffectTask>(), std::make_shared<StopGaugeTask>()});
  EXPECT_TRUE(finished);
  EXPECT_FALSE(target->gauge());
  EXPECT_TRUE(risingLabels().empty());
  // Two is also the count of an object with nothing but its own wrappers, so the target lies
  // inside a wrapper and an icon would make it three.
  EXPECT_EQ(parentObject->numChildren(), 2);
}

TEST_F(ActionStepsTest, GainLabelsRiseLastFirstAfterTheCost) {
  struct Case {
    std::vector<ItemPtr> gain;
    ItemPtr cost;
    std::vector<std::string> order;
  };
  // The 12 given here is the 12 in the expected "12/30". The step does not add the gain of 1 to
  // it.
  ItemDataManager::getInstance().getItem("IT00003", 12);
  // The cost comes first with a minus sign, then the gains from the last to the first: 60 of one
  // item and 1 of another rise as "+1", "+60". IT00007 gets no label at all.
  const std::vector<Case> cases{
      {{amount("MN00001", 60), amount("IT00002", 1)}, nullptr, {"+1", "+60"}},
      {{amount("IT00003", 1)}, amount("MN00002", 2), {"-2", "12/30"}},
      {{amount("IT00007", 1)}, nullptr, {}},
  };
  for (const auto& c : cases) {
    ItemLists::set(*batchParam, BatchParameterType::GAIN, c.gain);
    if (c.cost) batchParam->set(BatchParameterType::COST, c.cost);
    runSteps({std::make_shared<DrawFadeEffectTask>()});
    // One round more than there are labels, so a surplus label would be noticed. For the empty
    // case this still leaves one look.
    EXPECT_EQ(labelOrder(static_cast<int>(c.order.size()) + 1), c.order);
    // GAIN is overwritten by each case but COST is set only by some, so it would otherwise carry
    // over into the next.
    batchParam->remove(BatchParameterType::COST);
  }
}

// Both lists and a cost are present, so it is the false RESULT that silences the two steps.
TEST_F(ActionStepsTest, AFailedResultShowsNoIconAndNoLabel) {
  batchParam->set(BatchParameterType::RESULT, false);
  ItemLists::set(*batchParam, BatchParameterType::POPOUT, {amount("MN00001", 5)});
  ItemLists::set(*batchParam, BatchParameterType::GAIN, {amount("MN00001", 5)});
  batchParam->set(BatchParameterType::COST, amount("IT00001", 5));
  runSteps({std::make_shared<PopOutItemTask>(), std::make_shared<DrawFadeEffectTask>()});
  EXPECT_TRUE(risingLabels().empty());
  EXPECT_EQ(parentObject->numChildren(), 2) << "no icon joined the map layer";
}

TEST_F(ActionStepsTest, IconsHopTogetherThenFlyToTheirCorners) {
  target->setX(40);
  target->setY(20);
  ItemLists::set(*batchParam, BatchParameterType::POPOUT, {amount("MN00001", 63), amount("IT00002", 3)});
  runSteps({std::make_shared<PopOutItemTask>()});
  std::vector<std::shared_ptr<PopoutItem>> icons;
  for (int i = 0; i < parentObject->numChildren(); ++i)
    if (auto icon = std::dynamic_pointer_cast<PopoutItem>(parentObject->getChildAt(i))) icons.push_back(icon);
  ASSERT_EQ(icons.size(), 2u);
  // Half a second is the top of the hop. From the target at (40, 20) it lies at 40 + 80 = 120 and
  // 20 - 40 = -20, the same point for both icons.
  advance(0.5);
  for (const auto& icon : icons) {
    EXPECT_NEAR(icon->x(), 40 + 50 * 1.6, 1e-3);
    EXPECT_NEAR(icon->y(), 20 - 25 * 1.6, 1e-3) << "the top of the hop";
  }
  // The icons part here: the first heads for the right edge, which is SCREEN_WIDTH, the second for
  // the left edge.
  EXPECT_EQ(icons[0]->destination().x, 1280);
  EXPECT_EQ(icons[1]->destination().x, 0);
  advance(0.5);
  // The hop has ended after one second. During the flight the icon is a child of the UI's base
  // layer, so looking for it in the map object would no longer find it.
  advance(0.1);
  EXPECT_EQ(icons[0]->parent(), RootUI::getInstance().layer(UILayerConstants::BASE_UI_LAYER).get());
  // With the step above this makes 0.7 seconds of flight, by which time both icons must have
  // arrived and been removed.
  for (int frame = 0; frame < 6; ++frame) advance(0.1);
  EXPECT_EQ(icons[0]->parent(), nullptr) << "gone on arrival";
  EXPECT_EQ(icons[1]->parent(), nullptr);
}

}  // namespace
}  // namespace velku::test
