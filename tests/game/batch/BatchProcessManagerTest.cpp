/*
 * Checks the order in which a batch runs its steps, sends its events and calls its callbacks. A
 * batch starts one step at a time and goes on when that step calls finishBatch(), so steps that
 * finish at once run the whole batch inside startBatch(), while a waiting step holds it there.
 * Steps, hooks, listeners and callbacks write into one Log, and comparing it whole fixes their
 * order. A batch can itself be a step of another and then works on the same parameter object.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "batch/BatchEvent.h"
#include "batch/BatchProcessManager.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

using Log = std::vector<std::string>;

// A step that records its start and either finishes at once or waits for finishNow().
class RecordingStep : public AbstractBatchTask {
 public:
  // The log is held by reference, here and in the classes below, so it has to be declared before
  // the batches that use it and outlive them.
  RecordingStep(Log& log, std::string name, bool immediate = true) : log_(log), name_(std::move(name)), immediate_(immediate) {}
  void execute() override {
    log_.push_back(name_);
    // The name is logged first because finishBatch() may run the following steps before it
    // returns.
    if (immediate_) finishBatch();
  }
  void finishNow() { finishBatch(); }

 private:
  Log& log_;
  std::string name_;
  bool immediate_;
};

// A step that writes a key into the shared parameter object.
class WritingStep : public AbstractBatchTask {
 public:
  WritingStep(Log& log, std::string key) : log_(log), key_(std::move(key)) {}
  void execute() override {
    log_.push_back("write " + key_);
    batchParam()->set(key_, true);
    finishBatch();
    // Read after finishBatch() on purpose: by then the step has been cut off from the parameter
    // object.
    paramAfterFinish = batchParam();
  }
  // Starts filled, so that finding it null later proves the step really read a null.
  BatchParamPtr paramAfterFinish = std::make_shared<BatchParam>();

 private:
  Log& log_;
  std::string key_;
};

class HookedBatch : public BatchProcessManager {
 public:
  explicit HookedBatch(Log& log) : log_(log) {}

 protected:
  // Does not call the base version, which is what would run the all-complete callback given to
  // startBatch().
  void batchAllComplete() override { log_.push_back("hook"); }

 private:
  Log& log_;
};

// Listeners run in the order they were added, so when a nested batch is recorded matters: done
// before the outer batch starts, these come ahead of the listener the outer one adds. The prefix
// is copied into each listener, the log only referred to.
void recordEvents(Log& log, BatchProcessManager& batch, const std::string& prefix = "") {
  batch.addEventListener(BatchEvent::BATCH_PROGRESSED, [&log, prefix](platform::Event&) { log.push_back(prefix + "progress"); });
  batch.addEventListener(BatchEvent::BATCH_COMPLETE, [&log, prefix](platform::Event&) { log.push_back(prefix + "complete"); });
  batch.addEventListener(BatchEvent::BATCH_ALL_COMPLETE, [&log, prefix](platform::Event&) { log.push_back(prefix + "all complete"); });
}

class BatchTest : public test::CleanStateTest {};

TEST_F(BatchTest, ImmediateStepsRunInOrderBeforeStartReturns) {
  Log log;
  auto batch = std::make_shared<HookedBatch>(log);
  for (const char* name : {"step 1", "step 2", "step 3"}) batch->addBatchProcess(std::make_shared<RecordingStep>(log, name));
  recordEvents(log, *batch);
  BatchParamPtr received;
  batch->startBatch(nullptr, [&](BatchParamPtr p) {
    received = p;
    log.push_back("callback");
  });
  // Three steps give two progress events, since the last step leads to the end instead. The end
  // runs in a fixed order: hook, callback, complete, all complete.
  EXPECT_EQ(log, (Log{"step 1", "progress", "step 2", "progress", "step 3", "hook", "callback", "complete", "all complete"}));
  ASSERT_NE(received, nullptr) << "a batch that never read its parameter object still hands one to its callback";
  EXPECT_EQ(batch->numBatchLen(), 0);
}

TEST_F(BatchTest, DefaultEndHookCallsAllCompleteOverridingHookNever) {
  Log log;
  auto plain = std::make_shared<BatchProcessManager>();
  plain->addBatchProcess(std::make_shared<RecordingStep>(log, "a"));
  recordEvents(log, *plain);
  plain->startBatch(std::make_shared<BatchParam>(), [&](BatchParamPtr) { log.push_back("callback"); },
                    [&] { log.push_back("all callback"); });
  // The base hook runs the all-complete callback, so it comes before the ordinary callback, in the
  // place where the log above has "hook".
  EXPECT_EQ(log, (Log{"a", "all callback", "callback", "complete", "all complete"}));

  log.clear();
  auto hooked = std::make_shared<HookedBatch>(log);
  hooked->addBatchProcess(std::make_shared<RecordingStep>(log, "b"));
  // Neither a parameter object nor an ordinary callback is required; the all-complete callback
  // given here is lost to the overriding hook.
  hooked->startBatch(nullptr, nullptr, [&] { log.push_back("all callback"); });
  EXPECT_EQ(log, (Log{"b", "hook"}));
}

TEST_F(BatchTest, EmptyTopLevelBatchOnlyCallsItsCallback) {
  Log log;
  auto batch = std::make_shared<HookedBatch>(log);
  recordEvents(log, *batch);
  bool called = false;
  // Filled beforehand, so that the null found below must have come from the batch, even though
  // startBatch() was given a parameter object.
  BatchParamPtr received = std::make_shared<BatchParam>();
  batch->startBatch(std::make_shared<BatchParam>(), [&](BatchParamPtr p) {
    called = true;
    received = p;
  }, [&] { log.push_back("all callback"); });
  EXPECT_TRUE(called);
  EXPECT_EQ(received, nullptr) << "a top-level empty batch hands an empty reference";
  EXPECT_TRUE(log.empty());

  // A completed batch started again without new steps behaves as an empty one.
  auto used = std::make_shared<BatchProcessManager>();
  used->addBatchProcess(std::make_shared<RecordingStep>(log, "once"));
  // Steps are used up as they run, so the second start finds nothing to do and "once" is logged a
  // single time.
  used->startBatch();
  int again = 0;
  used->startBatch(nullptr, [&](BatchParamPtr) { ++again; });
  EXPECT_EQ(again, 1);
  EXPECT_EQ(log, (Log{"once"}));
}

TEST_F(BatchTest, NestedBatchSharesParameterAndOuterGoesOnFirst) {
  Log log;
  auto outer = std::make_shared<BatchProcessManager>();
  auto inner = std::make_shared<BatchProcessManager>();
  auto writer = std::make_shared<WritingStep>(log, "inner");
  inner->addBatchProcess(std::make_shared<RecordingStep>(log, "B1"));
  inner->addBatchProcess(writer);
  // Recorded before the outer batch starts, which settles the order of "B complete" and the "A
  // progress" it causes.
  recordEvents(log, *inner, "B ");
  outer->addBatchProcess(std::make_shared<RecordingStep>(log, "A1"));
  outer->addBatchProcess(inner);
  outer->addBatchProcess(std::make_shared<RecordingStep>(log, "A3"));
  outer->addBatchProcess(std::make_shared<BatchProcessManager>());  // empty nested batch: one finished step
  outer->addBatchProcess(std::make_shared<RecordingStep>(log, "A5"));
  recordEvents(log, *outer, "A ");

  auto shared = std::make_shared<BatchParam>();
  BatchParamPtr received;
  outer->startBatch(shared, [&](BatchParamPtr p) {
    received = p;
    log.push_back("A callback");
  });

  // B's first completion comes from its finishBatch() as a step (our listener was registered
  // before A's); A then runs to its end before B dispatches its own final events.
  EXPECT_EQ(log, (Log{"A1", "A progress", "B1", "B progress", "write inner", "B complete", "A progress", "A3", "A progress",
                      "A progress", "A5", "A callback", "A complete", "A all complete", "B complete", "B all complete"}));
  EXPECT_EQ(received, shared);
  // The key was set by a step of the inner batch, so it shows that both batches worked on the one
  // object given to the outer start.
  EXPECT_EQ(shared->getOr("inner", false), true);
  EXPECT_EQ(writer->paramAfterFinish, nullptr) << "a finished step has no parameter object";
}

TEST_F(BatchTest, UnownedBatchCompletesFromDelayedStep) {
  Log log;
  auto waiting = std::make_shared<RecordingStep>(log, "wait", false);
  std::weak_ptr<BatchProcessManager> watch;
  {
    // The only named owner of the batch ends with this block. The waiting step is kept outside it,
    // so that the test can still finish it afterwards.
    auto batch = std::make_shared<BatchProcessManager>();
    watch = batch;
    batch->addBatchProcess(std::make_shared<RecordingStep>(log, "first"));
    batch->addBatchProcess(waiting);
    batch->startBatch(nullptr, [&](BatchParamPtr) { log.push_back("callback"); });
  }
  ASSERT_FALSE(watch.expired()) << "a running batch keeps itself alive";
  EXPECT_EQ(log, (Log{"first", "wait"}));

  waiting->finishNow();
  EXPECT_EQ(log, (Log{"first", "wait", "callback"}));
  EXPECT_TRUE(watch.expired()) << "a completed batch lets go of itself";
}

TEST_F(BatchTest, StepThatNeverFinishesHaltsTheBatch) {
  Log log;
  auto batch = std::make_shared<BatchProcessManager>();
  auto stuck = std::make_shared<RecordingStep>(log, "stuck", false);
  batch->addBatchProcess(stuck);
  batch->addBatchProcess(std::make_shared<RecordingStep>(log, "later"));
  bool called = false;
  batch->startBatch(nullptr, [&](BatchParamPtr) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(log, (Log{"stuck"}));
  // The stuck step has already left the queue, so the one counted is "later", which has not been
  // started.
  EXPECT_EQ(batch->numBatchLen(), 1);

  stuck->finishNow();  // lets the batch go, so it does not outlive the test
  EXPECT_TRUE(called);
}

// A start-up stopped on a fault never completes its batches: ending the game releases them,
// nested ones and their steps included.
TEST_F(BatchTest, BatchesThatNeverCompleteAreReleasedWhenTheGameEnds) {
  Log log;
  std::weak_ptr<BatchProcessManager> outerWatch, innerWatch;
  std::weak_ptr<RecordingStep> stepWatch;
  {
    auto outer = std::make_shared<BatchProcessManager>();
    auto inner = std::make_shared<BatchProcessManager>();
    // The step waits for a finishNow() that never comes, which leaves both batches running when
    // the block ends.
    auto stuck = std::make_shared<RecordingStep>(log, "stuck", false);
    inner->addBatchProcess(stuck);
    outer->addBatchProcess(inner);
    outer->startBatch();
    outerWatch = outer;
    innerWatch = inner;
    stepWatch = stuck;
  }
  // Checked before the release, as otherwise the expectations below would also hold for batches
  // that had simply gone with their block.
  ASSERT_FALSE(outerWatch.expired());
  BatchProcessManager::releaseRunningBatches();
  EXPECT_TRUE(outerWatch.expired());
  EXPECT_TRUE(innerWatch.expired());
  EXPECT_TRUE(stepWatch.expired());
}

}  // namespace
}  // namespace velku
