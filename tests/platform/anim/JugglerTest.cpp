/*
 * Drives tweens, delayed calls and nested jugglers by hand with advanceTime, so every expected
 * value follows from the seconds passed in. Much of it covers callbacks that change the juggler
 * while it is advancing: removals count at once, additions start with the next advance. Tweens do
 * not keep their target alive, and the juggler lets go of whatever has finished. Callbacks reach
 * their own tween through a weak pointer, since a shared one would make the tween keep itself
 * alive.
 */
#include "platform/anim/Juggler.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

using platform::DelayedCall;
using platform::Juggler;
using platform::Tween;
using platform::TweenOptions;

// Stands in for a display object: the tween finds x, y and alpha through the getter/setter pairs.
struct Target {
  double x() const { return x_; }
  void setX(double value) { x_ = value; }
  float y() const { return y_; }
  void setY(float value) { y_ = value; }
  double x_ = 0.0;
  float y_ = 0.0f;
};

class JugglerTest : public velku::test::CleanStateTest {
 protected:
  Juggler juggler;
  std::shared_ptr<Target> target = std::make_shared<Target>();
};

TEST_F(JugglerTest, TweenHitsExactValuesAndLeavesWhenDone) {
  int completed = 0;
  auto tween = juggler.tween(target, 1.0, TweenOptions().to("x", 100).transition("easeIn").onComplete([&] { ++completed; }));
  juggler.advanceTime(0.5);
  // easeIn is cubic: 0.5^3 * 100 = 12.5. The next step overshoots to 1.25 s and must still land on
  // exactly 100.
  EXPECT_DOUBLE_EQ(target->x_, 12.5);
  EXPECT_DOUBLE_EQ(tween->currentTime(), 0.5);
  juggler.advanceTime(0.75);
  EXPECT_DOUBLE_EQ(target->x_, 100.0);
  EXPECT_TRUE(tween->isComplete());
  EXPECT_FALSE(juggler.contains(tween.get()));
  EXPECT_EQ(completed, 1);
}

TEST_F(JugglerTest, StartValuesAreTakenAtTheFirstUpdate) {
  juggler.tween(target, 1.0, TweenOptions().to("x", 100).to("y", 10));
  target->x_ = 50.0;
  juggler.advanceTime(0.5);
  // The change to 50 after creation counts as the start, so halfway to 100 is 75.
  EXPECT_DOUBLE_EQ(target->x_, 75.0);
  EXPECT_FLOAT_EQ(target->y_, 5.0f);
}

TEST_F(JugglerTest, DelayHoldsTheStart) {
  int started = 0;
  auto tween = juggler.tween(target, 1.0, TweenOptions().to("x", 100).delay(0.5).onStart([&] { ++started; }));
  juggler.advanceTime(0.25);
  EXPECT_EQ(started, 0);
  EXPECT_DOUBLE_EQ(tween->currentTime(), 0.0);
  // 0.75 s in all, less the 0.5 s delay, leaves 0.25 s of tweening and x at 25.
  juggler.advanceTime(0.5);
  EXPECT_EQ(started, 1);
  EXPECT_DOUBLE_EQ(target->x_, 25.0);
}

TEST_F(JugglerTest, RepeatReversesAndCarriesTimeOver) {
  int repeats = 0;
  int completed = 0;
  juggler.tween(target, 1.0,
                TweenOptions().to("x", 100).repeatCount(3).reverse().onRepeat([&] { ++repeats; }).onComplete([&] {
                  ++completed;
                }));
  // The 0.25 s beyond the first cycle carries into the second, which runs from 100 to 0 and so
  // stands at 75. At 2.25 s the third cycle runs forwards again and stands at 25; being the last,
  // it ends at 100.
  juggler.advanceTime(1.25);  // second cycle runs backwards
  EXPECT_DOUBLE_EQ(target->x_, 75.0);
  EXPECT_EQ(repeats, 1);
  juggler.advanceTime(1.0);
  EXPECT_DOUBLE_EQ(target->x_, 25.0);
  EXPECT_EQ(repeats, 2);
  juggler.advanceTime(5.0);
  EXPECT_DOUBLE_EQ(target->x_, 100.0);
  EXPECT_EQ(completed, 1);
}

TEST_F(JugglerTest, RepeatCountZeroRunsUntilRemoved) {
  int repeats = 0;
  auto tween = juggler.tween(target, 0.1, TweenOptions().to("x", 1).repeatCount(0).onRepeat([&] { ++repeats; }));
  // 63 frames make 1.05 s, which is ten full cycles of 0.1 s. The half cycle on top keeps rounding
  // from changing the count.
  for (int frame = 0; frame < 63; ++frame) juggler.advanceTime(1.0 / 60.0);
  EXPECT_EQ(repeats, 10);
  EXPECT_TRUE(juggler.contains(tween.get()));
  juggler.removeTweens(target);
  EXPECT_FALSE(juggler.containsTweens(target));
}

TEST_F(JugglerTest, NextTweenJoinsWhenTheFirstCompletesAndRunsFromTheNextAdvance) {
  auto second = Tween::create(target, 1.0, TweenOptions().to("y", 10));
  juggler.tween(target, 1.0, TweenOptions().to("x", 100).nextTween(second));
  juggler.advanceTime(1.5);
  EXPECT_DOUBLE_EQ(target->x_, 100.0);
  EXPECT_TRUE(juggler.contains(second.get()));
  // The 0.5 s left over from the first tween is not handed on; the second begins at zero with the
  // next advance.
  EXPECT_FLOAT_EQ(target->y_, 0.0f);
  juggler.advanceTime(0.5);
  EXPECT_FLOAT_EQ(target->y_, 5.0f);
}

TEST_F(JugglerTest, TweenStartedPartWayReportsItsTimes) {
  auto tween = Tween::create(target, 10.0, TweenOptions().to("x", 100));
  // Advanced directly, before it belongs to the juggler: 4 of 10 s puts x at 40. Adding it keeps
  // that progress.
  tween->advanceTime(4.0);
  juggler.add(tween);
  EXPECT_DOUBLE_EQ(tween->totalTime(), 10.0);
  EXPECT_DOUBLE_EQ(tween->currentTime(), 4.0);
  EXPECT_DOUBLE_EQ(target->x_, 40.0);
  juggler.advanceTime(1.0);
  EXPECT_DOUBLE_EQ(target->x_, 50.0);
}

TEST_F(JugglerTest, RemovingATweenInsideItsOwnOnCompleteIsSafe) {
  std::weak_ptr<Tween> self;
  auto tween = juggler.tween(target, 1.0, TweenOptions().to("x", 1).onComplete([&] {
    juggler.remove(self.lock().get());
    juggler.removeTweens(target);
  }));
  // The callback captures self by reference, so it may be filled in after the tween is made, as
  // long as that happens before the advance.
  self = tween;
  tween.reset();  // only the juggler holds it now
  juggler.advanceTime(2.0);
  EXPECT_TRUE(self.expired());
  EXPECT_DOUBLE_EQ(target->x_, 1.0);
}

TEST_F(JugglerTest, TweenRemovedByItsOwnCallbackStopsThere) {
  // As a popup closes itself from its countdown's last update: the tween must not go on to call
  // into the object that removed it and may be gone.
  using Setter = TweenOptions& (TweenOptions::*)(TweenOptions::Callback);
  // Runs the same check for a removal from onStart and from onUpdate.
  for (const Setter removing : {&TweenOptions::onStart, &TweenOptions::onUpdate}) {
    std::weak_ptr<Tween> self;
    int completions = 0;
    TweenOptions options = TweenOptions().to("x", 1).onComplete([&] { ++completions; });
    (options.*removing)([&] { juggler.remove(self.lock().get()); });
    self = juggler.tween(target, 1.0, std::move(options));
    // The step covers the whole duration, so onComplete would be due in this very advance if the
    // removal did not stop the tween.
    juggler.advanceTime(1.0);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(self.expired());
  }
}

TEST_F(JugglerTest, OnCompleteMayAddTheTweenAgain) {
  std::weak_ptr<Tween> self;
  auto tween = juggler.tween(target, 1.0, TweenOptions().to("x", 1).onComplete([&] { juggler.add(self.lock()); }));
  self = tween;
  juggler.advanceTime(1.0);
  // The removal of a finished tween must not undo the add made by its own callback.
  EXPECT_TRUE(juggler.contains(tween.get()));
}

TEST_F(JugglerTest, TweenOfADeadTargetIsDroppedUntouched) {
  int updates = 0;
  auto tween = juggler.tween(target, 1.0, TweenOptions().to("x", 1).onUpdate([&] { ++updates; }));
  target.reset();
  juggler.advanceTime(0.5);
  EXPECT_EQ(updates, 0);
  // The local pointer still holds the tween, so it is the juggler that dropped it once the target
  // was gone.
  EXPECT_FALSE(juggler.contains(tween.get()));
}

TEST_F(JugglerTest, TargetDroppedInsideACallbackStaysValidForTheUpdate) {
  std::weak_ptr<Target> watched = target;
  // onStart releases the last outside reference, yet onUpdate follows in the same update. The
  // target has to be held for that long and let go afterwards.
  juggler.tween(target, 1.0, TweenOptions().to("x", 1).onStart([&] { target.reset(); }).onUpdate([&] {
    EXPECT_FALSE(watched.expired());
  }));
  juggler.advanceTime(0.5);
  EXPECT_TRUE(watched.expired());
}

TEST_F(JugglerTest, ObjectsAddedDuringAnAdvanceRunFromTheNextOne) {
  std::shared_ptr<Tween> added;
  juggler.delayedCall([&] { added = juggler.tween(target, 1.0, TweenOptions().to("x", 100)); }, 0.1);
  juggler.advanceTime(0.5);
  ASSERT_TRUE(added);
  // The call was due at 0.1 s, but the new tween gets none of the remaining 0.4 s.
  EXPECT_DOUBLE_EQ(target->x_, 0.0);
  juggler.advanceTime(0.5);
  EXPECT_DOUBLE_EQ(target->x_, 50.0);
}

TEST_F(JugglerTest, ObjectRemovedByAnEarlierOneIsSkippedInTheSameAdvance) {
  int laterCalls = 0;
  platform::JugglerId later = 0;
  juggler.delayedCall([&] { juggler.removeByID(later); }, 0.1);
  // Both calls are due in the same advance. The first removes this one through the captured id,
  // before its turn comes.
  later = juggler.delayedCall([&] { ++laterCalls; }, 0.1);
  juggler.advanceTime(0.5);
  EXPECT_EQ(laterCalls, 0);
  EXPECT_FALSE(juggler.containsID(later));
}

TEST_F(JugglerTest, RepeatedDelayedCallCarriesTimeAndStopsAfterItsCount) {
  int calls = 0;
  const platform::JugglerId id = juggler.repeatCall([&] { ++calls; }, 0.3, 3);
  // One call at 0.3 s, with 0.2 s carried towards the next.
  juggler.advanceTime(0.5);
  EXPECT_EQ(calls, 1);
  juggler.advanceTime(0.1);  // 0.6 s in: the second call is due
  EXPECT_EQ(calls, 2);
  // Time for many more calls, but one is left of the three; after it the juggler drops the entry.
  juggler.advanceTime(5.0);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(juggler.containsID(id));
}

TEST_F(JugglerTest, DelayedCallRemovedByItsHandleNeverFires) {
  int calls = 0;
  const platform::JugglerId once = juggler.delayedCall([&] { ++calls; }, 1.0);
  const platform::JugglerId forever = juggler.repeatCall([&] { ++calls; }, 0.5);
  juggler.advanceTime(0.5);
  EXPECT_EQ(calls, 1);
  // The handle reports whether something was removed: true for a pending call, false once it is
  // gone, as the last check shows.
  EXPECT_TRUE(juggler.removeByID(once));
  EXPECT_TRUE(juggler.removeByID(forever));
  juggler.advanceTime(5.0);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(juggler.removeByID(once));
}

TEST_F(JugglerTest, RepeatingCallRemovingItselfStopsAtOnce) {
  int calls = 0;
  platform::JugglerId id = 0;
  id = juggler.repeatCall([&] { ++calls; juggler.removeByID(id); }, 0.1);
  // A step of 1.0 s spans ten intervals; the removal must also end the catching up within this
  // step.
  juggler.advanceTime(1.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(JugglerTest, CustomPropertyAndPause) {
  double level = 0.0;
  // Any value can be tweened through a getter and setter pair, without a target member of that
  // name.
  juggler.tween(target, 1.0, TweenOptions().to({[&] { return level; }, [&](double v) { level = v; }}, 8.0));
  juggler.setPaused(true);
  juggler.advanceTime(0.5);
  EXPECT_DOUBLE_EQ(level, 0.0);
  juggler.setPaused(false);
  // The paused half second is not made up later: half of the way to 8 is 4.
  juggler.advanceTime(0.5);
  EXPECT_DOUBLE_EQ(level, 4.0);
}

TEST_F(JugglerTest, NestedJugglerAndTheMainClock) {
  auto inner = std::make_shared<Juggler>();
  int calls = 0;
  inner->delayedCall([&] { ++calls; }, 0.5);
  // A juggler can itself be added to another and then takes its time from it, so advancing the
  // main one fires the inner call.
  Juggler::main().add(inner);
  Juggler::main().advanceTime(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_DOUBLE_EQ(inner->elapsedTime(), 0.5);
}

}  // namespace
