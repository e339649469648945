#include "data/freecash/FreeCashLogDataManager.h"

#include "batch/BatchProcessManager.h"
#include "data/ItemDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/ItemCode.h"
#include "data/storage/DataLoader.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Settings.h"
#include "platform/native/GameServices.h"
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
    if (param->getOr<int>(ConsumFreeCashProcess::PAID, 0) > 0) {
      ItemDataManager::getInstance().saveItemData();
      if (const auto counters = RootUI::getInstance().rightTopUI()) counters->update();
    }
    if (param->get<bool>(BatchParameterType::RESULT) != false) toast(FreeCashLogDataManager::ALL_PAID);
    finishBatch();
  }
};

}  // namespace

std::optional<std::string> FreeCashLogDataManager::signedInId() {
  platform::GameServices& services = platform::GameServices::getInstance();
  if (!services.isSignedIn()) return std::nullopt;
  const auto player = services.player();
  if (!player || player->id.empty()) return std::nullopt;
  return player->id;
}

std::string FreeCashLogDataManager::url(const char* path) {
  return platform::Settings::getInstance().get(HOST_SETTING) + path;
}

void FreeCashLogDataManager::refresh() {
  const std::optional<std::string> usn = signedInId();
  if (!usn) return;
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<LoadFreeCashLogList>(*usn));
  batch->startBatch(std::make_shared<BatchParam>(), [this, usn = *usn](BatchParamPtr) {
    if (doNotList_.empty()) return;
    toast(ARRIVED);
    payOut(usn);
  });
}

void FreeCashLogDataManager::payOut(const std::string& usn) {
  auto batch = std::make_shared<BatchProcessManager>();
  while (!doNotList_.empty()) {
    batch->addBatchProcess(std::make_shared<ConsumFreeCashProcess>(usn, doNotList_.front()));
    doNotList_.pop_front();
  }
  batch->addBatchProcess(std::make_shared<FinishPayOutTask>());
  batch->startBatch(std::make_shared<BatchParam>());
}

void FreeCashLogDataManager::markPaid(const FreeCashLogPtr& record) {
  record->setDone(true);
  ItemDataManager::getInstance().getItem(ItemCode::CASH, record->amounts());
  finished_.push_back(record);
}

template <class Keep>
void FreeCashLogDataManager::takeEntries(nlohmann::json& reply, Keep keep) {
  if (!reply.is_object()) return;
  const auto list = reply.find("List");
  if (list == reply.end() || !list->is_array()) return;
  for (const auto& entry : *list) keep(std::make_shared<FreeCashLogVO>(entry));
  list->clear();
}

void FreeCashLogDataManager::loadDoNotDataFromJson(nlohmann::json& reply) {
  takeEntries(reply, [this](const FreeCashLogPtr& record) {
    if (!record->done()) doNotList_.push_back(record);
  });
}

void FreeCashLogDataManager::loadDataFromJson(nlohmann::json& reply) {
  takeEntries(reply, [this](const FreeCashLogPtr& record) {
    if (record->done()) finished_.push_back(record);
  });
}

nlohmann::json FreeCashLogDataManager::vo() const {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& record : finished_) list.push_back(record->saveVO());
  return {{"List", list}};
}

void LoadFreeCashLogList::execute() {
  std::make_shared<DataLoader>()->loadJsonFromWebpage(
      FreeCashLogDataManager::url(FreeCashLogDataManager::LIST_PATH), {{"usn", usn_}},
      [self = shared_from_this()](const nlohmann::json& reply) {
        nlohmann::json copy = reply;
        FreeCashLogDataManager::getInstance().loadDoNotDataFromJson(copy);
        std::static_pointer_cast<LoadFreeCashLogList>(self)->finishBatch();
      });
}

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
