/*
 * Turns a tap on a friend's machine into either a toast or a help batch, depending on the help
 * chances left to the visited friend. Without a visited friend nothing happens. The batch
 * parameter carries the data both ways: it goes in with the friend, the target machine and the
 * gauge caption, and the end callback reads the result from the same object.
 */
#include "view/gameobj/machine/MachineHelpTap.h"

#include "batch/friend/VisitedFriend.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "view/gameobj/machine/Machine.h"
#include "view/ui/RootUI.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/popup/PopupIdentifier.h"

namespace velku {

void MachineHelpTap::request(const std::shared_ptr<Machine>& machine) {
  const FriendPtr owner = VisitedFriend::getInstance().get();
  if (!owner) return;
  const TextDataManager& texts = TextDataManager::getInstance();
  if (owner->helpCnt() <= 0) {
    RootUI& root = RootUI::getInstance();
    if (root.isRegistered(PopupIdentifier::HELP_CNT_ERROR)) return;
    auto toast = std::make_shared<ToastPopup>(texts.getText(NO_CHANCE_TEXT), ToastOptions{PopupIdentifier::HELP_CNT_ERROR});
    root.addObjectAtLayer(UILayerConstants::POPUP_LAYER, toast, PopupIdentifier::HELP_CNT_ERROR);
    return;
  }
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::FRIEND, owner);
  param->set(BatchParameterType::TARGET, std::static_pointer_cast<GameObject>(machine));
  param->set(BatchParameterType::GAUGE_TEXT, texts.getText(GAUGE_TEXT));
  std::weak_ptr<Machine> weak = machine;
  HudHooks::getInstance().startBatch(HELP_BATCH, param, [param, weak] {
    const auto helped = weak.lock();
    // A batch that ends without setting RESULT counts as not helped, so the old picture stays.
    if (helped && param->getOr(BatchParameterType::RESULT, false)) helped->drawOverlayForState();
  });
}

}  // namespace velku
