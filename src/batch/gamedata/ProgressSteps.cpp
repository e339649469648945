/*
 * Resets the loading screen's progress and hooks a counter to the batch's progress events.
 */
#include "batch/gamedata/ProgressSteps.h"

#include "batch/BatchEvent.h"
#include "batch/BatchProcessManager.h"
#include "batch/gamedata/LoadingScreen.h"
#include "view/splash/LoadingSplash.h"

namespace velku {

void EntryProgressCountTask::execute() {
  if (auto screen = LoadingScreen::find()) {
    screen->setTotalTaskCnt(TOTAL_TASK_COUNT);
    screen->setTaskProgressCnt(0);
  }
  *count_ = 0;
  if (BatchProcessManager* batch = batchManager()) {
    // The listener holds the counter itself rather than the task, so it stays valid however long
    // the batch keeps the task. The screen is looked up at each event because it may be gone by
    // then, while the count goes on.
    batch->addEventListener(BatchEvent::BATCH_PROGRESSED, [count = count_](platform::Event&) {
      ++*count;
      if (auto screen = LoadingScreen::find()) screen->setTaskProgressCnt(*count);
    });
  }
  finishBatch();
}

}  // namespace velku
