/*
 * Routes the decorate and extension batches, which the HUD starts by name, to their classes.
 * install() wraps the HUD's startBatch hook: names in the table are checked by mayStart() and
 * started here, and other names go on to the hook that was there before.
 */
#include "view/gameobj/deco/DecoModeWiring.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "batch/deco/DecoModeBatches.h"
#include "batch/deco/ExtendMapBatch.h"
#include "batch/deco/PlaceAllBatch.h"
#include "batch/item/PurchaseAndPlaceBatches.h"
#include "data/TextDataManager.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"
#include "view/gameobj/HomeBakery.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILayoutParser.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

// The ring of the held piece and the decorate HUD's corner.
constexpr const char* DECORATE_LAYOUTS[] = {"deco_obj_ui_config.json", "deco_rightbottom_config.json"};

// Gives the table one plain function for each class, so every start gets a fresh batch.
template <class Batch>
BatchPtr make() {
  return std::make_shared<Batch>();
}

const std::map<std::string, std::function<BatchPtr()>>& batches() {
  static const std::map<std::string, std::function<BatchPtr()>> table = {
      {"StartDecoModeBatch", make<StartDecoModeBatch>},
      {"PlaceAllBatch", make<PlaceAllBatch>},
      {"ExtendMapBatch", make<ExtendMapBatch>},
      {"PurchaseAndPlaceBatch", make<PurchaseAndPlaceBatch>},
      {"PurchaseAndPlaceAllBatch", make<PurchaseAndPlaceAllBatch>},
  };
  return table;
}

void refuseDecorating() {
  RootUI::getInstance().addObjectAtLayer(
      UILayerConstants::POPUP_LAYER,
      std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(DecoModeWiring::CANNOT_DECORATE_TEXT)));
}

}  // namespace

bool DecoModeWiring::layoutsPresent() {
  bool present = true;
  // The loop goes on after a missing file, so that each one gets its own log line.
  for (const char* file : DECORATE_LAYOUTS) {
    if (UILayoutParser::getLayoutJson(UILayoutParser::unpackedFolder() + file)) continue;
    platform::logError(LogTag::FURNITURE_HANDLING, std::string("decorate mode needs the layout ") + file);
    present = false;
  }
  return present;
}

bool DecoModeWiring::decoratingAllowed() {
  if (HomeBakery::allows("decorating")) return true;
  refuseDecorating();
  return false;
}

// The visit check covers all batches in the table, the layout check only the one that enters
// decorate mode.
bool DecoModeWiring::mayStart(const std::string& batch) {
  if (!decoratingAllowed()) return false;
  if (batch != "StartDecoModeBatch" || layoutsPresent()) return true;
  refuseDecorating();
  return false;
}

void DecoModeWiring::install() {
  HudHooks& hud = HudHooks::getInstance();
  // The previous hook is copied at this moment, so it must be set before install() runs; one
  // assigned later would replace this wrapper.
  hud.startBatch = [fallback = hud.startBatch](const std::string& name, BatchParamPtr param, HudHooks::Done onComplete) {
    const auto found = batches().find(name);
    if (found == batches().end()) return fallback(name, std::move(param), std::move(onComplete));
    if (!mayStart(name)) {
      // A refused batch still reports completion. The ring relies on this: its callback then finds
      // no RESULT, counts the purchase as failed and accepts touches again.
      if (onComplete) onComplete();
      return;
    }
    // The batch's own parameter is not passed on; a caller that wants the result reads it from the
    // parameter object it handed in.
    found->second()->startBatch(std::move(param), [onComplete](const BatchParamPtr&) {
      if (onComplete) onComplete();
    });
  };
}

}  // namespace velku
