/*
 * Builds a toast, puts it on the popup layer and returns it, so the caller can still listen to it.
 */
#include "view/ui/popup/PopupLayerToast.h"

#include "view/ui/RootUI.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

std::shared_ptr<ToastPopup> PopupLayerToast::show(const std::string& text) {
  auto toast = std::make_shared<ToastPopup>(text);
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, toast);
  return toast;
}

}  // namespace velku
