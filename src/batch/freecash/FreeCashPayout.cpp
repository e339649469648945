/*
 * Pays waiting rewards in two batches: the first loads the list into the ledger, and its
 * completion starts the second, which confirms the rewards one step at a time. Those steps share
 * one parameter object, where PAID counts successes and RESULT turns false on a refusal. A closing
 * step reads both to decide on saving and on the last toast.
 */
#include "batch/freecash/FreeCashPayout.h"

#include "batch/BatchProcessManager.h"
#include "data/ItemDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/storage/DataLoader.h"
#include "data/vo/ValueConversion.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

void toast(const std::string& text) {
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ToastPopup>(text));
}

// Saves and refreshes when something was paid, and closes with the all-paid toast when every
// reward was confirmed.
class FinishPayOutTask : public AbstractBatchTask {
 public:
  void execute() override {
    const BatchParamPtr param = batchParam();
    // PAID is missing when no reward was confirmed; it then reads as 0 and the save is skipped.
    if (param->getOr<int>(ConsumFreeCashProcess::PAID, 0) > 0) {
      ItemDataManager::getInstance().saveItemData();
      if (const auto counters = RootUI::getInstance().rightTopUI()) counters->update();
    }
    // An unset RESULT differs from false, so it counts as all paid. With two rewards confirmed and
    // one refused, the game is saved but this toast stays away.
    if (param->get<bool>(BatchParameterType::RESULT) != false) toast(FreeCashLogDataManager::ALL_PAID);
    finishBatch();
  }
};

}  // namespace

void FreeCashPayout::refresh() {
  const std::optional<std::string> usn = FreeCashLogDataManager::signedInId();
  if (!usn) return;
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<LoadFreeCashLogList>(*usn));
  // The id is copied into the callback because the local optional is gone by the time the reply
  // arrives.
  batch->startBatch(std::make_shared<BatchParam>(), [usn = *usn](BatchParamPtr) {
    if (FreeCashLogDataManager::getInstance().doNotList().empty()) return;
    toast(FreeCashLogDataManager::ARRIVED);
    payOut(usn);
  });
}

// FinishPayOutTask is added last because it needs the totals left by the confirm steps before it.
void FreeCashPayout::payOut(const std::string& usn) {
  auto batch = std::make_shared<BatchProcessManager>();
  for (const FreeCashLogPtr& record : FreeCashLogDataManager::getInstance().takeDoNotList())
    batch->addBatchProcess(std::make_shared<ConsumFreeCashProcess>(usn, record));
  batch->addBatchProcess(std::make_shared<FinishPayOutTask>());
  batch->startBatch(std::make_shared<BatchParam>());
}

// Finishes when the reply arrives, not when execute returns; the captured pointer keeps the step
// alive until then.
void LoadFreeCashLogList::execute() {
  std::make_shared<DataLoader>()->loadJsonFromWebpage(
      FreeCashLogDataManager::url(FreeCashLogDataManager::LIST_PATH), {{"usn", usn_}},
      [self = shared_from_this()](const nlohmann::json& reply) {
        nlohmann::json copy = reply;
        FreeCashLogDataManager::getInstance().loadDoNotDataFromJson(copy);
        std::static_pointer_cast<LoadFreeCashLogList>(self)->finishBatch();
      });
}

// Words are matched exactly as spelled here, including "NotInputParamter". An unknown or empty
// status gives an empty text, so the reward stays unpaid without a toast.
std::string ConsumFreeCashProcess::messageFor(const std::string& status) {
  if (status == "NotInputParamter") return "정보가 올바르지 않습니다.";
  if (status == "Duplicate") return "이미 지급되었습니다.";
  if (status == "error") return "지급 실패하였습니다.";
  return {};
}

void ConsumFreeCashProcess::execute() {
  std::make_shared<DataLoader>()->loadJsonFromWebpage(
      FreeCashLogDataManager::url(FreeCashLogDataManager::FINISH_PATH),
      {{"usn", usn_}, {"reward_key", record_->rewardKey()}}, [self = shared_from_this()](const nlohmann::json& reply) {
        std::static_pointer_cast<ConsumFreeCashProcess>(self)->onReply(reply);
      });
}

// Both outcomes finish the step, so one refused reward does not hold up the next. The credit is
// not saved here: FinishPayOutTask saves once for the whole run.
void ConsumFreeCashProcess::onReply(const nlohmann::json& reply) {
  const std::string status = vo::readText(reply, "status");
  const BatchParamPtr param = batchParam();
  if (status == "ok") {
    FreeCashLogDataManager::getInstance().markPaid(record_);
    param->set(PAID, param->getOr<int>(PAID, 0) + 1);
  } else {
    param->set(BatchParameterType::RESULT, false);
    if (const std::string message = messageFor(status); !message.empty()) toast(message);
  }
  finishBatch();
}

}  // namespace velku
