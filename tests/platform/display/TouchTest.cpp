/*
 * Feeds made-up finger events to a stage's touch processor and checks which object receives them,
 * in which phase and with how many fingers down. The objects are mostly 50 x 50 quads along the
 * top of a 200 x 100 stage, so a touch point can be matched to them by hand. Events bubble up to
 * the stage, where one listener can record the targets. A finger has to begin before its moves and
 * its end count.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

class TouchTest : public velku::test::CleanStateTest {
 protected:
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);
  // Refers into the stage, so it must be declared after it.
  TouchProcessor& input = stage->touchProcessor();

  std::shared_ptr<Quad> quadAt(DisplayObjectContainer& parent, float x, const std::string& name) {
    auto quad = parent.addChild(std::make_shared<Quad>(50, 50));
    quad->setX(x);
    quad->setName(name);
    return quad;
  }

  // Records in seen_ the name of the object each touch event reached first.
  void recordTargets() {
    // The listener sits on the stage, but target() is the object the event was sent to before it
    // bubbled up.
    stage->addEventListener(TouchEvent::TOUCH,
                            [this](Event& e) { seen_.push_back(static_cast<DisplayObject*>(e.target())->name()); });
  }
  std::vector<std::string> seen_;
};

TEST_F(TouchTest, TouchStaysWithTheObjectItBeganOn) {
  auto a = quadAt(*stage, 0, "a"), b = quadAt(*stage, 100, "b");
  recordTargets();
  std::vector<TouchPhase> phases;
  a->addEventListener(TouchEvent::TOUCH,
                      [&](Event& e) { phases.push_back(static_cast<TouchEvent&>(e).getTouch(a.get())->phase()); });
  input.onTouch(1, TouchPhase::BEGAN, 10, 10);
  input.onTouch(1, TouchPhase::MOVED, 120, 10);  // over b now
  input.onTouch(1, TouchPhase::ENDED, 120, 10);
  input.onTouch(1, TouchPhase::MOVED, 20, 10);  // no longer down: ignored
  EXPECT_EQ(seen_, (std::vector<std::string>{"a", "a", "a"}));
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::BEGAN, TouchPhase::MOVED, TouchPhase::ENDED}));
  EXPECT_EQ(input.fingersDown(), 0);
}

TEST_F(TouchTest, HitTestSkipsInvisibleUntouchableAndClippedObjects) {
  stage->setName("stage");
  // Four objects overlap at the left edge, later ones in front. At (30, 30) the hidden and
  // untouchable quads are passed over and the clipped one ends at 20, which leaves "bottom"; (10,
  // 10) lies inside the clip. A quad with alpha 0 still takes touches, and (80, 80) is below the
  // 50-high quads, so the stage itself answers.
  auto bottom = quadAt(*stage, 0, "bottom");
  auto hidden = quadAt(*stage, 0, "hidden");
  hidden->setVisible(false);
  auto group = stage->addChild(std::make_shared<Sprite>());
  auto untouchable = quadAt(*group, 0, "untouchable");
  group->setTouchable(false);
  auto clipped = stage->addChild(std::make_shared<Sprite>());
  clipped->setClipRect(Rectangle{0, 0, 20, 20});
  quadAt(*clipped, 0, "clipped");
  auto hitArea = quadAt(*stage, 150, "hitArea");
  hitArea->setAlpha(0);
  recordTargets();

  const std::vector<std::pair<Point, std::string>> cases{
      {{30, 30}, "bottom"}, {{10, 10}, "clipped"}, {{160, 10}, "hitArea"}, {{80, 80}, "stage"}};
  for (const auto& [where, name] : cases) {
    seen_.clear();
    input.onTouch(1, TouchPhase::BEGAN, where.x, where.y);
    input.onTouch(1, TouchPhase::ENDED, where.x, where.y);
    ASSERT_EQ(seen_.size(), 2U);
    EXPECT_EQ(seen_[0], name);
  }
}

TEST_F(TouchTest, SecondFingerLeavesTheFirstStationary) {
  auto a = quadAt(*stage, 0, "a");
  std::vector<std::pair<int, bool>> seen;  // fingers down, first finger stationary in place
  a->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    auto& touch = static_cast<TouchEvent&>(e);
    // Stays null unless finger 1 leads the list, so a true entry also proves its place there.
    const Touch* first = touch.touches().front().id() == 1 ? &touch.touches().front() : nullptr;
    seen.emplace_back(touch.fingersDown(), first && first->phase() == TouchPhase::STATIONARY &&
                                               first->previousGlobalX() == first->globalX());
  });
  input.onTouch(1, TouchPhase::BEGAN, 10, 10);
  input.onTouch(1, TouchPhase::MOVED, 12, 10);
  input.onTouch(2, TouchPhase::BEGAN, 30, 30);
  input.onTouch(2, TouchPhase::ENDED, 30, 30);
  // A finger that ends is still reported but no longer counted, hence the 1 in the last entry.
  EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{1, false}, {1, false}, {2, true}, {1, true}}));
}

float distance(const Touch& p, const Touch& q, bool previous) {
  return previous ? std::hypot(p.previousGlobalX() - q.previousGlobalX(), p.previousGlobalY() - q.previousGlobalY())
                  : std::hypot(p.globalX() - q.globalX(), p.globalY() - q.globalY());
}

TEST_F(TouchTest, DesktopPinchStandIns) {
  auto map = quadAt(*stage, 0, "map");
  // Makes the quad 200 wide, so both fingers of the pinches land on it.
  map->setScaleX(4);
  float spread = 0;
  // Sums the change in distance over the moves, which gives the net spread however many steps a
  // pinch takes. Beginnings and ends add nothing.
  map->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    const auto touches = static_cast<TouchEvent&>(e).getTouches(map.get());
    if (touches.size() == 2 && touches[1]->phase() == TouchPhase::MOVED)
      spread += distance(*touches[0], *touches[1], false) - distance(*touches[0], *touches[1], true);
  });

  input.pinch(100, 25, 30);
  EXPECT_FLOAT_EQ(spread, 30);
  EXPECT_EQ(input.fingersDown(), 0);

  spread = 0;
  // The mirror lies across the centre, at 2 * 100 - 90 = 110, so the fingers start 20 apart.
  // Moving to 80 puts it at 120, 40 apart, a spread of 20. Lifting the real finger lifts both.
  input.setMirroredFinger(Point{100, 25});
  input.onTouch(0, TouchPhase::BEGAN, 90, 25);  // the mirror is at 110
  input.onTouch(0, TouchPhase::MOVED, 80, 25);  // and moves to 120 with it
  EXPECT_EQ(input.fingersDown(), 2);
  EXPECT_FLOAT_EQ(spread, 20);
  input.onTouch(0, TouchPhase::ENDED, 80, 25);
  EXPECT_EQ(input.fingersDown(), 0);
  input.setMirroredFinger(std::nullopt);
}

}  // namespace
}  // namespace platform
