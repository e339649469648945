#include "batch/startup/EntryBatch.h"

#include "VelkuBakery_Redesigned.h"
#include "batch/splash/FadeTask.h"
#include "batch/splash/ShowTitleSplashTask.h"
#include "batch/splash/SplashSteps.h"
#include "batch/startup/InitDisplayListTask.h"
#include "batch/startup/InitSystemValuesTask.h"
#include "platform/app/NativeStage.h"
#include "view/NativeStageHolder.h"
#include "view/RootStageView.h"

namespace velku {

// So far start-up sets up the display and shows the logo and the title; the data and map steps
// join it here.
EntryBatch::EntryBatch(platform::NativeStage& stage) {
  NativeStageHolder::getInstance().stage = &stage;
  addBatchProcess(std::make_shared<InitDisplayListTask>(stage));
  addBatchProcess(std::make_shared<InitSystemValuesTask>(stage));
  addBatchProcess(std::make_shared<LoadTipTextTask>());
  addBatchProcess(std::make_shared<ShowPemvixSplashTask>());
  addBatchProcess(std::make_shared<FadeTask>(FadeEffectConstants::FADE_IN, 1));
  addBatchProcess(std::make_shared<HidePemvixSplashTask>());
  addBatchProcess(std::make_shared<FadeTask>(FadeEffectConstants::REMOVE_FADE, 0));
  addBatchProcess(std::make_shared<ShowTitleSplashTask>());
}

void EntryBatch::batchAllComplete() {
  platform::NativeStage& stage = *NativeStageHolder::getInstance().stage;
  VelkuBakery_Redesigned::installActivationHandlers();
  stage.setDisplayState(platform::StageDisplayState::FullScreenInteractive);
  RootStageView::getInstance().readyToExit();
  stage.focus();
}

}  // namespace velku
