#include "batch/startup/EntryBatch.h"

#include "VelkuBakery_Redesigned.h"
#include "batch/startup/InitDisplayListTask.h"
#include "batch/startup/InitSystemValuesTask.h"
#include "platform/app/NativeStage.h"
#include "view/NativeStageHolder.h"
#include "view/RootStageView.h"

namespace velku {

// So far start-up sets up the display only; the screens, data and map steps join it here.
EntryBatch::EntryBatch(platform::NativeStage& stage) {
  NativeStageHolder::getInstance().stage = &stage;
  addBatchProcess(std::make_shared<InitDisplayListTask>(stage));
  addBatchProcess(std::make_shared<InitSystemValuesTask>(stage));
}

void EntryBatch::batchAllComplete() {
  platform::NativeStage& stage = *NativeStageHolder::getInstance().stage;
  VelkuBakery_Redesigned::installActivationHandlers();
  stage.setDisplayState(platform::StageDisplayState::FullScreenInteractive);
  RootStageView::getInstance().readyToExit();
  stage.focus();
}

}  // namespace velku
