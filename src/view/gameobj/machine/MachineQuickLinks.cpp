/*
 * Leads from a link to a screen: it looks for the first standing-by machine of a kind on the
 * current map and opens that machine's own choice popup, or shows a toast instead. Having no map
 * is treated like having no idle machine.
 */
#include "view/gameobj/machine/MachineQuickLinks.h"

#include <memory>

#include "data/TextDataManager.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/machine/Freezer.h"
#include "view/gameobj/machine/Oven.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

// Only the front of the idle list is tried. If that object is not a Kind the result is null, even
// when a later one would fit, and the caller shows its toast.
template <class Kind>
std::shared_ptr<Kind> firstIdle(const std::string& type) {
  const GameMap* world = GameMap::existing();
  const UserMap* map = world != nullptr ? world->userMap().get() : nullptr;
  if (map == nullptr) return nullptr;
  const auto idle = Machine::idleOfKind(*map, type);
  return idle.empty() ? nullptr : std::dynamic_pointer_cast<Kind>(idle.front());
}

void toast(const char* key) {
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                         std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(key)));
}

}  // namespace

void MachineQuickLinks::bake(const std::string& tabId) {
  if (const auto oven = firstIdle<Oven>(GameObjectType::OVEN)) return oven->showBreadSelectPopup(tabId);
  toast(NO_IDLE_OVEN_TEXT);
}

void MachineQuickLinks::material() {
  if (const auto freezer = firstIdle<Freezer>(GameObjectType::FREEZER)) return freezer->showMaterialOrderPopup();
  toast(NO_IDLE_FREEZER_TEXT);
}

}  // namespace velku
