/*
 * Drives scrolling lists with simulated fingers and a clock advanced by hand, then checks which
 * items exist, where the content lies and which records were selected. Lists are filled either
 * dynamically from records, with items built as the window nears them, or statically with addItem
 * followed by redrawList. Items are 300 x 100 pictures with a gap of 5, so one step down the list
 * is 105 px. A list pulled past an end returns over time, so a test has to run frames before it
 * reads the final position.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/GameStateManager.h"
#include "data/constants/PathManager.h"
#include "data/event/DPEvent.h"
#include "data/event/UICompEvent.h"
#include "game/ui/UITestFixture.h"
#include "platform/display/Touch.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/UIImage.h"
#include "view/ui/UIScrollLister.h"

namespace velku {
namespace {

using nlohmann::json;

constexpr double FRAME = 1.0 / 60;

// A list item of a 300 x 100 picture.
class PanelDP : public AbstractDP {
 public:
  // The file name has to match the layout that ListTest::SetUp writes.
  explicit PanelDP(std::shared_ptr<AbstractValueObject> vo, Callback onSelected = {})
      : AbstractDP(std::move(vo), "panel_dp_config.json", std::move(onSelected)) {}
};

class ListTest : public test::UITest {
 protected:
  // The base prepares the environment first. The layout then goes to the download folder, because
  // list items read the unpacked copy alone.
  void SetUp() override {
    UITest::SetUp();
    writeText(PathManager::DOWNLOAD_ASSET_PATH + "ui/panel_dp_config.json",
              R"({"type": "head", "id": "head", "children": [{"type": "image", "id": "bg", "filename": "panel.png"}]})");
  }
  // The keys set here replace equal ones in extra. The 405 px window is a little under four steps
  // of 105, so a fourth item is partly visible.
  std::shared_ptr<UIScrollLister> listOf(const std::string& type, json extra = json::object()) {
    extra.update({{"type", type}, {"id", "list"}, {"width", 300}, {"height", 405}});
    return show<UIScrollLister>(extra);
  }
  // Codes count from 1 and list indexes from 0, so index 5 holds QXMETL0006.
  static std::vector<std::shared_ptr<AbstractValueObject>> records(int count) {
    std::vector<std::shared_ptr<AbstractValueObject>> list;
    for (int i = 1; i <= count; ++i) list.push_back(std::make_shared<test::CodedVO>("QXMETL000" + std::to_string(i)));
    return list;
  }
  // Fills the list dynamically and counts the DPEvent::SELECTED of its items by record code.
  void fill(UIScrollLister& list, int count) {
    // Items come into being while the list scrolls, so the listener is attached in the callback
    // that receives the new item. A loop after the fill would miss those built later.
    list.drawDPDynamically([](const auto& vo) { return std::make_shared<PanelDP>(vo); }, records(count), 0,
                           [this](const std::shared_ptr<AbstractDP>& item) {
                             item->addEventListener(DPEvent::SELECTED, [this](platform::Event& event) {
                               selected.push_back(static_cast<DPEvent&>(event).vo()->code());
                             });
                           });
  }
  // Stops with the first frame that reaches the asked time, so slightly more than that may pass.
  static void runFrames(double seconds) {
    for (double t = 0; t < seconds; t += FRAME) platform::Juggler::main().advanceTime(FRAME);
  }
  std::vector<std::string> selected;
};

TEST_F(ListTest, DynamicFillBuildsOnlyTheItemsNearTheWindow) {
  auto list = listOf("vlister");
  fill(*list, 10);
  // Ten items of 100 plus 5 make 1050.
  EXPECT_EQ(list->totalHeight(), 1050) << "the extent holds a gap after each item";
  // 405 / 105 is 3.86, taken up to 4.
  EXPECT_EQ(list->numPerScroll(), 4);
  EXPECT_EQ(list->numItems(), 6) << "items 0 to 5 at position 0";
  EXPECT_EQ(list->getItemAt(5)->name(), "DP_QXMETL0006");
  EXPECT_EQ(list->getItemAt(5)->y() - list->getItemAt(5)->pivotY(), 525) << "an item's y names its top-left corner";

  list->scroll(0, 300);
  // 300 / 105 is 2.86, taken as first index 3, and the range again ends five further on, at 8.
  // Items 0 to 2 stay, which makes nine.
  EXPECT_EQ(list->numItems(), 9) << "first index 3 adds items 6 to 8";
  EXPECT_FALSE(list->drawChecklist()[9]);

  // The far end is 1050 - 405 = 645, so 700 lies beyond it and the list has to travel back. The
  // frames give that movement time to finish.
  list->setCurrentScrollPos(700);
  runFrames(1.1);
  EXPECT_EQ(list->currentScrollPos(), 645) << "the far end is the extent less the window";
  EXPECT_EQ(list->content()->y(), -645);

  list->addItem(std::make_shared<platform::Sprite>());
  list->redrawList();
  EXPECT_EQ(list->numItems(), 9) << "dynamic mode ignores added items";
  EXPECT_EQ(list->totalHeight(), 1050);
}

TEST_F(ListTest, DragOverAnItemCountsEachMoveTwice) {
  auto list = listOf("vlister");
  fill(*list, 10);
  std::vector<std::string> endsAtTheScreen;
  stage->addEventListener(UICompEvent::SELECTED, [&](platform::Event& event) {
    auto* touch = static_cast<UICompEvent&>(event).touchEvent()->getTouch(nullptr);
    if (touch->phase() == platform::TouchPhase::ENDED) endsAtTheScreen.push_back("end");
  });

  // Two moves of 15 px are counted twice each, which gives 60.
  drag({{150, 250}, {150, 235}, {150, 220}});
  EXPECT_EQ(list->content()->y(), -60) << "30 px of finger moves the content 60 px";
  EXPECT_EQ(list->currentScrollPos(), 60);
  EXPECT_TRUE(selected.empty()) << "60 counted is a drag";
  EXPECT_TRUE(endsAtTheScreen.empty()) << "the drag's end stops at the list";

  list->setCurrentScrollPos(0);
  // At position 0 the finger is at y 250, inside the third item, which spans 210 to 310. It ends
  // where it began, yet the path of 20 px still counts.
  drag({{150, 250}, {150, 240}, {150, 250}});
  EXPECT_EQ(selected, std::vector<std::string>{"QXMETL0003"})
      << "20 px of path, 40 counted, is a tap on the item under the finger";
  EXPECT_EQ(endsAtTheScreen.size(), 1u);
}

TEST_F(ListTest, DraggedPastTheTopItSpringsBackUnlessATouchHoldsIt) {
  auto list = listOf("vlister");
  fill(*list, 10);
  drag({{150, 50}, {150, 100}});
  EXPECT_LT(list->currentScrollPos(), 0);
  // Long enough for the return to start but not to finish, so the touch below catches the list in
  // motion.
  runFrames(0.1);
  down(150, 50);
  const float held = list->currentScrollPos();
  EXPECT_LT(held, 0);
  runFrames(1.1);
  EXPECT_EQ(list->currentScrollPos(), held) << "a touch begin stops the return";
  up(150, 50);

  // Setting a position before the start also sets off the return, with no finger involved.
  list->setCurrentScrollPos(-30);
  runFrames(1.05);
  EXPECT_EQ(list->currentScrollPos(), 0);
  EXPECT_EQ(list->content()->y(), 0);
}

TEST_F(ListTest, StaticLayoutAndAShortListReturningToTheStart) {
  auto list = listOf("vlister");
  for (const auto& vo : records(2)) list->addItem(std::make_shared<PanelDP>(vo));
  list->redrawList();
  // Two steps of 105 make 210.
  EXPECT_EQ(list->totalHeight(), 210);
  // The widths are added up in a vertical list too: twice 300 + 5 is 610.
  EXPECT_EQ(list->totalWidth(), 610);
  EXPECT_EQ(list->getItemAt(1)->y() - list->getItemAt(1)->pivotY(), 105);
  list->scroll(0, 100);
  runFrames(1.1);
  EXPECT_EQ(list->currentScrollPos(), 0) << "a list shorter than its window has its far end at 0";

  list->removeItems();
  EXPECT_EQ(list->numItems(), 0);
}

TEST_F(ListTest, HorizontalListIsInertDuringTheTutorial) {
  auto list = listOf("hlister", {{"children", json::array({picture("track", 0, 0)})}});
  // The top moves up by 100 and the height grows from 405 to 505, so the lower edge stays at 405.
  EXPECT_EQ(list->bound(), (platform::Rectangle{0, -100, 300, 505})) << "items may draw 100 px above the list";
  drag({{10, 10}, {30, 10}});
  EXPECT_EQ(list->content()->x(), 20) << "a drag on the list's own picture moves the content once";

  list->setCurrentScrollPos(0);
  finishTutorial(false);
  // The same drag as before, so the unfinished tutorial alone accounts for the content staying
  // put.
  drag({{10, 10}, {30, 10}});
  EXPECT_EQ(list->content()->x(), 0);
}

TEST_F(ListTest, AnIndicatedItemIsTappedAnywhereWithTheClickSound) {
  finishTutorial(false);
  // The entry state would let touches through whatever is indicated, so the gate has to be tested
  // in another state.
  GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
  auto list = listOf("vlister");
  fill(*list, 2);
  auto& gate = IndicationHelper::getInstance();
  // The same item is named twice: the first entry is used up by the accepted tap, the second is
  // left for the tap on the closed item.
  gate.pushIndications({indication("DP_QXMETL0001"), indication("DP_QXMETL0001")});
  list->checkIndication();
  auto second = std::dynamic_pointer_cast<AbstractDP>(list->getItemAt(1));
  EXPECT_EQ(std::dynamic_pointer_cast<UIImage>(second->findChildByID("bg"))->image()->color(),
            GameConstants::TUTORIAL_FADE_COLOR);

  // y 150 falls in the second item, which starts at 105. The later taps at y 50 hit the first.
  tap(150, 150);
  EXPECT_TRUE(selected.empty()) << "another item is refused";
  EXPECT_EQ(clicks(), 0);

  tap(150, 50);
  EXPECT_EQ(selected, std::vector<std::string>{"QXMETL0001"});
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(queuedChecks, 1);

  std::dynamic_pointer_cast<AbstractDP>(list->getItemAt(0))->setIsOpen(false);
  tap(150, 50);
  EXPECT_EQ(selected.size(), 1u) << "a closed item selects nothing";
  EXPECT_EQ(gate.currentIndication(), nullptr) << "but the indication naming it advances";
}

}  // namespace
}  // namespace velku
