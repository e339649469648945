/*
 * Checks how the display tree behaves: the way events climb from a child to its ancestors, which
 * events a move between parents sends, how children are ordered and removed, and how transforms
 * and clip playback work out. The event tests build small trees of named sprites, hang listeners
 * on them that write into a local vector, make a change and compare the record with the expected
 * order. Those listeners capture locals by reference, so the locals must outlive every dispatch.
 * GoogleTest builds the fixture anew for each test, so each starts with an empty stage.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

class DisplayListTest : public velku::test::CleanStateTest {
 protected:
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);

  std::shared_ptr<Sprite> named(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setName(name);
    return sprite;
  }
};

TEST_F(DisplayListTest, EventBubblesWithPayloadAndStops) {
  enum class Stop { None, Propagation, Immediate };
  // "middle" has two listeners to tell the two stops apart: stopPropagation still lets the second
  // one run and only spares "top", while stopImmediatePropagation cuts off the second one as well.
  const std::vector<std::pair<Stop, std::vector<std::string>>> cases{
      {Stop::None, {"leaf:7", "middle", "middle-second", "top"}},
      {Stop::Propagation, {"leaf:7", "middle", "middle-second"}},
      {Stop::Immediate, {"leaf:7", "middle"}},
  };
  for (const auto& [stop, expected] : cases) {
    auto top = named("top"), middle = top->addChild(named("middle")), leaf = middle->addChild(named("leaf"));
    std::vector<std::string> calls;
    leaf->addEventListener("custom", [&](Event& e) { calls.push_back("leaf:" + std::to_string(*e.dataAs<int>())); });
    // A structured binding cannot be captured directly in C++17, hence the copy made by the
    // init-capture.
    middle->addEventListener("custom", [&, stop = stop](Event& e) {
      calls.push_back("middle");
      EXPECT_EQ(e.target(), leaf.get());
      EXPECT_EQ(e.currentTarget(), middle.get());
      if (stop == Stop::Propagation) e.stopPropagation();
      if (stop == Stop::Immediate) e.stopImmediatePropagation();
    });
    middle->addEventListener("custom", [&](Event&) { calls.push_back("middle-second"); });
    top->addEventListener("custom", [&](Event&) { calls.push_back("top"); });
    leaf->dispatchEventWith("custom", true, 7);
    EXPECT_EQ(calls, expected);
  }
}

// The leaf's own listener moves it to another parent in the middle of the dispatch. The ancestors
// to visit were settled before that, so "top", the old parent, still hears the event and
// "elsewhere" does not.
TEST_F(DisplayListTest, BubbleChainIsFixedBeforeListenersRun) {
  auto top = named("top"), elsewhere = named("elsewhere"), leaf = top->addChild(named("leaf"));
  std::vector<std::string> calls;
  leaf->addEventListener("custom", [&](Event&) { elsewhere->addChild(leaf); });
  top->addEventListener("custom", [&](Event&) { calls.push_back("top"); });
  elsewhere->addEventListener("custom", [&](Event&) { calls.push_back("elsewhere"); });
  leaf->dispatchEventWith("custom", true);
  EXPECT_EQ(calls, std::vector<std::string>{"top"});
}

TEST_F(DisplayListTest, StageEventsReachDescendantsThroughAnAncestor) {
  auto branch = named("branch"), leaf = branch->addChild(named("leaf"));
  std::vector<std::string> calls;
  for (const char* type :
       {DisplayEvent::ADDED, DisplayEvent::REMOVED, DisplayEvent::ADDED_TO_STAGE, DisplayEvent::REMOVED_FROM_STAGE})
    leaf->addEventListener(type, [&calls, type, &leaf](Event& e) {
      // Notes whether the leaf has a stage at the moment of the call. This pins down that
      // removedFromStage is sent while the stage can still be reached.
      calls.push_back(std::string(type) + (leaf->stage() != nullptr ? "@stage" : ""));
      e.stopPropagation();
    });
  stage->addChild(branch);
  stage->removeChild(branch);
  // Only the branch changed parents, so the leaf hears the two stage events but neither "added"
  // nor "removed".
  EXPECT_EQ(calls, (std::vector<std::string>{"addedToStage@stage", "removedFromStage@stage"}));
  calls.clear();
  stage->addChild(leaf);  // leaves the branch first
  // The branch was already off the stage, so leaving it gives a bare "removed" without "@stage"
  // and no removedFromStage.
  EXPECT_EQ(calls, (std::vector<std::string>{"removed", "added@stage", "addedToStage@stage"}));
}

TEST_F(DisplayListTest, AnAdoptedChildStaysOnItsStageAndFromAnotherTreeJoinsIt) {
  auto from = stage->addChild(named("from")), to = stage->addChild(named("to"));
  auto leaf = from->addChild(named("leaf"));
  to->addChild(named("first"));
  std::vector<std::string> calls;
  for (const char* type :
       {DisplayEvent::ADDED, DisplayEvent::REMOVED, DisplayEvent::ADDED_TO_STAGE, DisplayEvent::REMOVED_FROM_STAGE})
    leaf->addEventListener(type, [&calls, type](Event& e) {
      calls.push_back(type);
      e.stopPropagation();
    });
  // Both parents are on the same stage, so adopting sends no stage events, where a removal
  // followed by an addition would send both.
  to->adoptChildAt(leaf, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"removed", "added"}));
  EXPECT_EQ(from->numChildren(), 0);
  EXPECT_EQ(to->getChildAt(1), leaf);
  EXPECT_EQ(leaf->parent(), to.get());

  calls.clear();
  auto elsewhere = named("elsewhere");
  elsewhere->adoptChildAt(leaf, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"removed", "removedFromStage", "added"})) << "another tree: it leaves";
  calls.clear();
  // The leaf now comes from a tree without a stage, so it joins this one and addedToStage follows
  // "added".
  to->adoptChildAt(leaf, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"removed", "added", "addedToStage"}));
}

TEST_F(DisplayListTest, DisposeInsideHandlerKeepsObjectUntilReturn) {
  auto top = stage->addChild(named("top"));
  std::weak_ptr<DisplayObject> watch;
  bool topHeard = false;
  {
    auto leaf = top->addChild(named("leaf"));
    watch = leaf;
    // Takes the leaf from the event, because the local shared_ptr is gone by the time this runs.
    // Capturing that pointer by value would make the leaf own itself through its listener, and it
    // would never expire.
    leaf->addEventListener("custom", [&](Event& e) {
      auto* self = static_cast<DisplayObject*>(e.currentTarget());
      self->removeFromParent(true);
      EXPECT_FALSE(watch.expired());
      EXPECT_EQ(self->name(), "leaf");
    });
  }
  top->addEventListener("custom", [&](Event&) { topHeard = true; });
  // The shared_ptr from lock() lasts until the end of this statement, so expiry can only be
  // checked on the lines after it.
  watch.lock()->dispatchEventWith("custom", true);
  EXPECT_TRUE(topHeard);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(top->numChildren(), 0);
}

TEST_F(DisplayListTest, ChildOrderOperations) {
  auto box = named("box");
  auto a = box->addChild(named("a")), b = box->addChild(named("b")), b2 = box->addChild(named("b"));
  box->addChildAt(named("first"), 0);
  EXPECT_EQ(box->getChildByName("b"), b);
  EXPECT_EQ(box->getChildByName("none"), nullptr);
  box->addChild(a);  // re-adding moves to the top
  // The order went from first, a, b, b to first, b, b, a.
  EXPECT_EQ(box->getChildIndex(a.get()), 3);
  EXPECT_EQ(box->getChildAt(0)->name(), "first");

  box->sortChildren([](const DisplayObject& l, const DisplayObject& r) { return l.name() < r.name(); });
  std::vector<DisplayObject*> order;
  for (int i = 0; i < box->numChildren(); ++i) order.push_back(box->getChildAt(i).get());
  EXPECT_EQ(order[0], a.get());
  EXPECT_EQ(order[1], b.get());  // stable among equals
  EXPECT_EQ(order[2], b2.get());

  box->addChild(box);  // refused: a container inside itself
  a->addChild(box);    // a is a leaf sprite inside box: refused too
  EXPECT_EQ(box->parent(), nullptr);
  // Both ends are included: from a, b, b, first this takes the two "b" and leaves a and first.
  box->removeChildren(1, 2);
  EXPECT_EQ(box->numChildren(), 2);
  EXPECT_EQ(b->parent(), nullptr);
  box->removeChildren();
  EXPECT_EQ(box->numChildren(), 0);
}

TEST_F(DisplayListTest, RemoveChildrenTellsEachInOrderAndToleratesHandlersThatMoveChildren) {
  auto box = stage->addChild(named("box"));
  auto other = stage->addChild(named("other"));
  std::vector<std::shared_ptr<Sprite>> kids;
  for (const char* name : {"a", "b", "c", "d", "e"}) kids.push_back(box->addChild(named(name)));
  std::vector<std::string> told;
  // The raw pointer lets the listener name its sprite without owning it; a shared_ptr here would
  // be a cycle.
  for (const auto& kid : kids)
    kid->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [&, kid = kid.get()](Event&) { told.push_back(kid->name()); });
  // While "b" leaves, its handler moves "d" (not yet told) elsewhere and adds "a" (already told) back.
  kids[1]->addEventListener(DisplayEvent::REMOVED, [&](Event&) {
    other->addChild(kids[3]);
    box->addChild(kids[0]);
  });
  box->removeChildren(0, 3);
  // "d" is told during the handler of "b", before "b" itself, because REMOVED comes ahead of
  // REMOVED_FROM_STAGE. It is not told again when its turn in the range comes, and "a" stays
  // although it was in the range.
  EXPECT_EQ(told, (std::vector<std::string>{"a", "d", "b", "c"}));
  ASSERT_EQ(box->numChildren(), 2);
  // "e" lay outside the range and moves to the front; "a" was added back behind it.
  EXPECT_EQ(box->getChildAt(0), kids[4]);
  EXPECT_EQ(box->getChildAt(1), kids[0]);
  EXPECT_EQ(kids[0]->parent(), box.get());
  EXPECT_EQ(kids[3]->parent(), other.get());
  for (int i : {1, 2}) EXPECT_EQ(kids[static_cast<std::size_t>(i)]->parent(), nullptr);
}

TEST_F(DisplayListTest, RemovingManyChildrenTakesLinearTime) {
  // The quickest of a few tries, so that a busy machine does not decide; the children outlive the
  // timing, so that freeing them does not count.
  const auto quickestRemoval = [&](int count) {
    auto best = std::chrono::steady_clock::duration::max();
    for (int attempt = 0; attempt < 5; ++attempt) {
      auto box = stage->addChild(named("box"));
      std::vector<std::shared_ptr<Sprite>> children(static_cast<std::size_t>(count));
      for (auto& child : children) box->addChild(child = std::make_shared<Sprite>());
      const auto started = std::chrono::steady_clock::now();
      // An end of -1 reaches to the last child, as the count below confirms.
      box->removeChildren(0, -1, true);
      best = std::min(best, std::chrono::steady_clock::now() - started);
      EXPECT_EQ(box->numChildren(), 0);
      // Takes the empty box off the stage, so that later attempts do not run beside the leftovers
      // of earlier ones.
      box->removeFromParent();
    }
    return std::chrono::duration<double>(best).count();
  };
  // Sixteen times the children take about sixteen times as long (a busy machine's caches add a few
  // times more); one by one from the front it was 256 times.
  const double some = quickestRemoval(1'000), sixteenTimes = quickestRemoval(16'000);
  // The limit of 80 is five times linear growth (16) and less than a third of quadratic growth
  // (256).
  EXPECT_LT(sixteenTimes, 80 * some) << some << " s, then " << sixteenTimes << " s";
}

TEST_F(DisplayListTest, TransformsBoundsAndCoordinates) {
  auto holder = stage->addChild(std::make_shared<Sprite>());
  holder->setX(100);
  holder->setY(50);
  auto quad = holder->addChild(std::make_shared<Quad>(40, 20));
  quad->setPivotX(20);
  quad->setPivotY(10);
  quad->setScaleX(-2);  // mirrored
  // Local x runs from 0 to 40, less the pivot -20 to 20, times -2 gives 40 to -40: left edge -40,
  // width 80. Without a target space the holder's offset (100, 50) is added, giving (60, 40).
  EXPECT_EQ(quad->getBounds(holder.get()), (Rectangle{-40, -10, 80, 20}));
  EXPECT_EQ(quad->getBounds(nullptr), (Rectangle{60, 40, 80, 20}));
  EXPECT_FLOAT_EQ(quad->width(), 80);

  quad->setScaleX(1);
  // A quarter turn about the pivot swaps the sides: 20 wide and 40 high around (100, 50), so the
  // left edge is at 90.
  quad->setRotation(static_cast<float>(M_PI / 2));
  const Rectangle turned = holder->getBounds(stage.get());
  EXPECT_NEAR(turned.x, 90, 1e-4);
  EXPECT_NEAR(turned.width, 20, 1e-4);
  EXPECT_NEAR(turned.height, 40, 1e-4);
  // (40, 0) less the pivot is (20, -10), which the turn makes (10, 20); with the holder's offset
  // that is (110, 70).
  const Point global = quad->localToGlobal({40, 0});  // the local right edge points down
  EXPECT_NEAR(global.x, 110, 1e-4);
  EXPECT_NEAR(global.y, 70, 1e-4);
  const Point back = quad->globalToLocal(global);
  EXPECT_NEAR(back.x, 40, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);

  // The turn is undone first, so that the width lies along the quad's own x axis and 10 / 40 gives
  // a scale of 0.25.
  quad->setRotation(0);
  quad->setWidth(10);
  EXPECT_FLOAT_EQ(quad->scaleX(), 0.25f);
}

TEST_F(DisplayListTest, MovieClipShowsFramesAtItsRate) {
  std::vector<std::shared_ptr<Texture>> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(Texture::empty(8 + i, 8));
  auto clip = std::make_shared<MovieClip>(frames, 12);
  int completions = 0;
  clip->addEventListener(DisplayEvent::COMPLETE, [&](Event&) { ++completions; });

  std::vector<int> shown;
  for (int i = 0; i < 6; ++i) {
    shown.push_back(clip->currentFrame());
    // The tiny surplus keeps rounding from leaving the clip just short of the next frame.
    clip->advanceTime(1.0 / 12 + 1e-9);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  // Six steps pass the end of the four frames once, and the last step leaves the clip on frame 2.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(clip->texture(), frames[2]);

  clip->setLoop(false);
  // Far more time than is left: without looping the clip halts on its last frame and completes
  // once more. Further time then changes nothing, and play() starts again from frame 0.
  clip->advanceTime(10);
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_TRUE(clip->isComplete());
  EXPECT_FALSE(clip->isPlaying());
  clip->advanceTime(10);
  EXPECT_EQ(completions, 2);
  clip->play();
  EXPECT_EQ(clip->currentFrame(), 0);
}

}  // namespace
}  // namespace platform
