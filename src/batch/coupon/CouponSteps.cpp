/*
 * Sends a coupon to the service, turns the status text of the reply into a result, and pays the
 * reward. The steps talk through the shared parameter object: the request leaves "result" and
 * perhaps an error there, and the reward step reads "result". The batch stands still between
 * request and reply, because the request step finishes in its reply handler.
 */
#include "batch/coupon/CouponSteps.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/constants/ItemCode.h"
#include "data/freecash/FreeCashLogDataManager.h"
#include "data/storage/DataLoader.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"
#include "platform/core/Settings.h"
#include "util/LogTag.h"
#include "view/ui/popup/PopupLayerToast.h"

namespace velku {

void RequestCouponTask::execute() {
  const BatchParamPtr param = batchParam();
  // Set before anything can go wrong, so that each way out except an "ok" reply leaves the reward
  // step with nothing to pay.
  param->set(BatchParameterType::RESULT, false);
  const std::optional<std::string> player = FreeCashLogDataManager::signedInId();
  if (!player) {
    platform::logInfo(LogTag::USER_INTERFACE, "no signed-in player; the coupon is not sent");
    return finishBatch();
  }
  const std::string url = platform::Settings::getInstance().get(HOST_SETTING) + PATH;
  const std::string coupon = param->getOr<std::string>(BatchParameterType::COUPON, "");
  // The callback holds a shared pointer to this step, so the step is still there when the reply
  // comes. finishBatch is not called here, since the reward step would then run before the answer
  // is known.
  std::make_shared<DataLoader>()->loadJsonFromWebpage(url, {{"sx", *player}, {"cu", coupon}},
                                                      [self = shared_from_this()](const nlohmann::json& reply) {
                                                        std::static_pointer_cast<RequestCouponTask>(self)->onReply(reply);
                                                      });
}

void RequestCouponTask::onReply(const nlohmann::json& reply) {
  const BatchParamPtr param = batchParam();
  // A status that matches no branch leaves "result" false and adds neither notice nor error, but
  // the step still finishes so that the veil can be taken down.
  const std::string status = vo::readText(reply, "status");
  if (status == "ok") {
    param->set(BatchParameterType::RESULT, true);
    PopupLayerToast::show(TextDataManager::getInstance().getText("#UI_TEXT_000066"));
  } else if (status == "Exist") {
    PopupLayerToast::show(ALREADY_USED);
  } else if (status == "NotCouponLen") {
    PopupLayerToast::show(WRONG_LENGTH);
  } else if (status == "NotCreate") {
    // The two refusals from here on are stored as errors instead of shown, and are left to the
    // error step later in the queue.
    param->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::INVALID_COUPON));
  } else if (status == "Used") {
    param->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::USED_COUPON));
  }
  finishBatch();
}

void UpdateRewardCouponTask::execute() {
  // A missing "result" does not equal true, so without a stored success nothing is added.
  if (batchParam()->get<bool>(BatchParameterType::RESULT) == true) {
    ItemDataManager& items = ItemDataManager::getInstance();
    items.getItem("QXCOTM0019", 1);
    items.getItem("QXDECO0914", 1);
    items.getItem(ItemCode::HEART, 5000);
  }
  finishBatch();
}

RequestCouponBatch::RequestCouponBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<RequestCouponTask>());
  addBatchProcess(std::make_shared<UpdateRewardCouponTask>());
  // Saving comes after the reward step, or the slot would be written without the new items.
  addBatchProcess(std::make_shared<SaveItemDataTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

}  // namespace velku
