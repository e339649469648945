/*
 * Gives the start-up prompts and the server module functions that show their messages as popups.
 * The two helpers attach the caller's callback as a listener before the dialog goes onto the popup
 * layer. The offline notice uses the toast helper with a callback that exits the application once
 * the toast is hidden.
 */
#include "view/ui/popup/PopupPresenters.h"

#include <functional>
#include <memory>

#include "batch/startup/StartupPrompts.h"
#include "data/TextDataManager.h"
#include "data/event/PopupEvent.h"
#include "data/storage/DataLinkageManager.h"
#include "data/storage/ServerDataStorageModule.h"
#include "platform/app/NativeApplication.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

void showToast(const std::string& text, std::function<void()> onHidden) {
  auto toast = std::make_shared<ToastPopup>(text);
  // Calling an empty std::function throws, so no listener is added for one.
  if (onHidden)
    toast->addEventListener(PopupEvent::HIDE_POPUP, [onHidden = std::move(onHidden)](platform::Event&) { onHidden(); });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, toast);
}

void showChoice(const std::string& text, std::function<void()> onYes) {
  auto choice = std::make_shared<ChoiceToastPopup>(text);
  // Only yes is listened for; a no closes the dialog without telling the caller.
  if (onYes)
    choice->addEventListener(PopupEvent::SELECTED_YES, [onYes = std::move(onYes)](platform::Event&) { onYes(); });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, choice);
}

}  // namespace

void PopupPresenters::install() {
  auto& prompts = StartupPrompts::getInstance();
  prompts.setChoicePresenter(showChoice);
  prompts.setToastPresenter(showToast);
  DataLinkageManager::getInstance().serverModule().setOfflineNotice([] {
    // The text is looked up when the notice is shown, not when it is installed.
    showToast(TextDataManager::getInstance().getText(OFFLINE_MESSAGE),
              [] { platform::NativeApplication::getInstance().exit(); });
  });
}

}  // namespace velku
