#include "batch/ui/ShowPopupTask.h"

#include "data/event/PopupEvent.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/RootUI.h"

namespace velku {

void ShowPopupTask::execute() {
  // The popup is the step's until shown; the layer owns it from then on.
  const auto popup = std::move(popup_);
  if (waitUntilHide_) popup->addEventListener(PopupEvent::HIDE_POPUP, [this](platform::Event&) { finishBatch(); });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup);
  if (!waitUntilHide_) finishBatch();
}

}  // namespace velku
