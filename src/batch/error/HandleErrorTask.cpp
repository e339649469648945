/*
 * Translates a failed batch's error into one message on screen. The error code is looked up in a
 * table that pairs it with a way of reporting and a text key, and a switch carries that out. A
 * shortage of an item takes a longer path: the error's description holds the item code, which
 * decides between a toast and a dialog. A dialog gets its own batch, so the reporting step
 * finishes without waiting for the player.
 */
#include "batch/error/HandleErrorTask.h"

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "batch/BatchProcessManager.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/ui/ShowPopupTask.h"
#include "data/ItemDataManager.h"
#include "data/ItemType.h"
#include "data/QuestDataManager.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/constants/ItemCode.h"
#include "data/event/PopupEvent.h"
#include "data/vo/ItemVO.h"
#include "platform/core/Logger.h"
#include "platform/core/Singleton.h"
#include "util/LogTag.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/popup/PopupIdentifier.h"

namespace velku {

namespace {

// Holds the one shop opener shared by the cash dialogs; it is empty until setCashShopOpener()
// fills it.
struct ErrorReportHooks : platform::Singleton<ErrorReportHooks> {
  std::function<void()> openCashShop;
};

// The ways a rule can be reported; report() has one branch for each.
enum class Report {
  // The text alone, with nothing filled in.
  TOAST,
  // The error's description in place of "{1}".
  TOAST_WITH_DESC,
  // The code itself right after the text.
  TOAST_WITH_CODE,
  // One toast at a time, and none during the tutorial.
  HELP_COUNT_TOAST,
  // The description is an item code, and the text is picked from the item, so the rule's own key
  // stays unused.
  NOT_ENOUGH_ITEM,
};

struct Rule {
  Report how;
  std::string textKey;
};

// Built on the first call and reused afterwards. Several codes may share a text: the item and
// parameter errors all use one key and are told apart by the code added behind it.
const std::map<std::string, Rule>& rules() {
  using C = GameErrorCode;
  static const std::map<std::string, Rule> table = {
      {C::NOT_STACKABLE_ITEM, {Report::TOAST_WITH_DESC, "#ERR_MSG_000001"}},
      {C::BREAD_HELP_TIMEOUT, {Report::TOAST, "#ERR_MSG_000002"}},
      {C::PARTICIPATED_EVENT, {Report::TOAST, "#ERR_MSG_000003"}},
      {C::ALREADY_HELPED_OBJ, {Report::TOAST, "#ERR_MSG_000004"}},
      {C::NO_HELP_CHANCE, {Report::HELP_COUNT_TOAST, "#ERR_MSG_000005"}},
      {C::ALREADY_GOT_BOX, {Report::TOAST, "#ERR_MSG_000006"}},
      {C::ADDING_YOURSELF, {Report::TOAST, "#ERR_MSG_000007"}},
      {C::ALREADY_YOUR_FRIEND, {Report::TOAST, "#ERR_MSG_000008"}},
      {C::FRIEND_NOT_FOUND, {Report::TOAST, "#ERR_MSG_000009"}},
      {C::CONNECTION_ERROR, {Report::TOAST, "#ERR_MSG_000010"}},
      {C::ITEM_NOT_REGISTERED, {Report::TOAST_WITH_CODE, "#ERR_MSG_000011"}},
      {C::ITEM_TYPE_ERROR, {Report::TOAST_WITH_CODE, "#ERR_MSG_000011"}},
      {C::PARAM_INVALID_ERROR, {Report::TOAST_WITH_CODE, "#ERR_MSG_000011"}},
      {C::PARAM_NOT_EXIST_ERROR, {Report::TOAST_WITH_CODE, "#ERR_MSG_000011"}},
      {C::PARAM_SCOPE_ERROR, {Report::TOAST_WITH_CODE, "#ERR_MSG_000011"}},
      {C::NOT_ENOUGH_ITEM, {Report::NOT_ENOUGH_ITEM, ""}},
      {C::USED_COUPON, {Report::TOAST, "#UI_TEXT_000067"}},
      {C::USED_COUPON_TYPE, {Report::TOAST, "#UI_TEXT_000068"}},
      {C::INVALID_COUPON, {Report::TOAST, "#UI_TEXT_000069"}},
      {C::TICKET_LEVEL_ERR, {Report::TOAST, "#UI_TEXT_000116"}},
      {C::TICKET_NOT_FOUND, {Report::TOAST, "#UI_TEXT_000119"}},
      {C::TICKET_SELF, {Report::TOAST, "#UI_TEXT_000115"}},
      {C::TICKET_USER_ALREADY_USED, {Report::TOAST, "#UI_TEXT_000117"}},
      {C::TICKET_USED, {Report::TOAST, "#UI_TEXT_000121"}},
      {C::TICKET_TIMEOUT, {Report::TOAST, "#UI_TEXT_000118"}},
      {C::CLEARED_TOO_SOON, {Report::TOAST, "#UI_TEXT_000125"}},
      {C::MAP_FULL_SIZE, {Report::TOAST, "#EXTEND_MSG_000001"}},
  };
  return table;
}

// Texts of the not-enough cases that are toasts.
const std::string GOLD_SHORT = "#UI_TEXT_000134";
const std::string ITEM_SHORT = "#ERR_MSG_000014";

// `params` maps placeholders to their values; the default is a JSON null, for texts without any.
std::string text(const std::string& key, const nlohmann::json& params = nullptr) {
  return TextDataManager::getInstance().getText(key, params);
}

void showToast(const std::string& message) {
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ToastPopup>(message));
}

// A dialog runs in a batch of its own, apart from the reporter's.
void runDialog(const std::vector<BatchTaskPtr>& steps) {
  auto batch = std::make_shared<BatchProcessManager>();
  for (const BatchTaskPtr& step : steps) batch->addBatchProcess(step);
  // Starts with empty parameters, so the dialog's steps see neither the failed result nor the
  // error of the reporting batch.
  batch->startBatch(std::make_shared<BatchParam>());
}

std::shared_ptr<AbstractPopup> cashDialog() {
  auto dialog = std::make_shared<NotEnoughCashPopup>();
  dialog->addEventListener(PopupEvent::SELECTED_YES, [](platform::Event&) {
    // The opener is looked up when the player says yes, so one set after the dialog was built
    // still counts. Without one, the yes only leaves a warning in the log.
    if (const auto& open = ErrorReportHooks::getInstance().openCashShop) return open();
    platform::logWarning(LogTag::USER_INTERFACE, "no shop to charge cash in yet");
  });
  return dialog;
}

}  // namespace

void HandleErrorTask::setCashShopOpener(std::function<void()> opener) {
  ErrorReportHooks::getInstance().openCashShop = std::move(opener);
}

void HandleErrorTask::execute() {
  const BatchParamPtr param = batchParam();
  const std::any* error = param ? param->raw(BatchParameterType::ERROR) : nullptr;
  // A batch that never set a result does not count as failed, even if an error is present.
  const bool failed = param && param->has(BatchParameterType::RESULT) && !param->getOr(BatchParameterType::RESULT, true);
  if (failed && error != nullptr && error->has_value()) {
    // The pointer form of any_cast returns null on a type mismatch instead of throwing. The stored
    // type must be exactly shared_ptr<GameErrorVO>; anything else brings up the fixed
    // NOT_AN_ERROR_RECORD text. A null record of the right type shows nothing.
    const auto* record = std::any_cast<std::shared_ptr<GameErrorVO>>(error);
    if (record == nullptr) {
      showToast(text(NOT_AN_ERROR_RECORD));
    } else if (*record) {
      report(**record);
    }
  }
  // Reached on each path, so a failure to report never holds up the batch.
  finishBatch();
}

void HandleErrorTask::report(const GameErrorVO& error) {
  const auto found = rules().find(error.code());
  // A code without a rule is passed over silently; a new error code needs a table entry to be seen
  // by the player.
  if (found == rules().end()) return;
  const Rule& rule = found->second;
  switch (rule.how) {
    case Report::TOAST:
      return showToast(text(rule.textKey));
    case Report::TOAST_WITH_DESC:
      // The nested braces build a JSON object with the key "{1}", because nlohmann::json reads a
      // list of string-led pairs as an object.
      return showToast(text(rule.textKey, {{"{1}", error.desc()}}));
    case Report::TOAST_WITH_CODE:
      // For a purchase refused with PARAM_INVALID_ERROR and "gain", the player sees the text and
      // the code, but not "gain".
      return showToast(text(rule.textKey) + error.code());
    case Report::HELP_COUNT_TOAST: {
      auto& root = RootUI::getInstance();
      // A refused toast is never built, so the open one keeps its key.
      if (QuestDataManager::getInstance().isTutorial() || root.isRegistered(PopupIdentifier::HELP_CNT_ERROR)) return;
      // The same identifier goes to the toast's options and to the layer call, and is the one
      // tested above.
      auto toast = std::make_shared<ToastPopup>(text(rule.textKey), ToastOptions{PopupIdentifier::HELP_CNT_ERROR});
      root.addObjectAtLayer(UILayerConstants::POPUP_LAYER, toast, PopupIdentifier::HELP_CNT_ERROR);
      return;
    }
    case Report::NOT_ENOUGH_ITEM:
      return reportNotEnough(error.desc());
  }
}

// Gold gets its own toast, hearts and both kinds of cash get a dialog, and other items get a toast
// with their name.
void HandleErrorTask::reportNotEnough(const std::string& itemCode) {
  const ItemPtr item = ItemDataManager::getInstance().findItemByCode(itemCode);
  if (!item) {
    platform::logWarning(LogTag::USER_INTERFACE, "short of an item the catalogue lacks: " + itemCode);
    // With no catalogue entry there is no name to show, so the raw code takes its place.
    return showToast(text(ITEM_SHORT, {{"{1}", itemCode}}));
  }
  const std::string code = item->code();
  if (code == ItemCode::GOLD) return showToast(text(GOLD_SHORT));
  // An empty list means that no dialog exists for the item, and control falls through to the named
  // toast.
  if (const auto steps = dialogStepsFor(code); !steps.empty()) return runDialog(steps);
  showToast(text(ITEM_SHORT, {{"{1}", item->name()}}));
}

std::vector<BatchTaskPtr> HandleErrorTask::dialogStepsFor(const std::string& itemCode) {
  std::shared_ptr<AbstractPopup> dialog;
  std::string packageKey;
  if (itemCode == ItemCode::HEART) {
    dialog = std::make_shared<NotEnoughHeartPopup>();
    packageKey = PackageRecommendKeyConst::HEART_NOT_ENOUGH;
  } else if (itemCode == ItemCode::CASH || itemCode == ItemCode::EVENT_CASH) {
    dialog = cashDialog();
    packageKey = PackageRecommendKeyConst::CASH_NOT_ENOUGH;
  } else {
    return {};
  }
  // The dialog step stands first, so the package offer follows the dialog.
  return {std::make_shared<ShowPopupTask>(dialog, true), std::make_shared<PushPackageItemTask>(packageKey)};
}

}  // namespace velku
