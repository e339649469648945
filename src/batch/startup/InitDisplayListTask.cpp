#include "batch/startup/InitDisplayListTask.h"

#include "platform/app/NativeStage.h"
#include "platform/display/Renderer.h"
#include "view/RootStageView.h"

namespace velku {

void InitDisplayListTask::execute() {
  // Multi-touch needs no switch: the touch processor always follows every finger.
  platform::Renderer::setHandleLostContext(true);
  RootStageView::setReadyCallback([this] {
    RootStageView::setReadyCallback(nullptr);
    finishBatch();
  });
  stage_.createDisplayList([] { return std::make_shared<RootStageView>(); }).start();
}

}  // namespace velku
