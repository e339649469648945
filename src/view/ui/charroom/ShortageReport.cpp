/*
 * Reports a lack of an item by running the error task on a made-up failed result, so no request or
 * purchase takes place.
 */
#include "view/ui/charroom/ShortageReport.h"

#include "batch/BatchProcessManager.h"
#include "batch/error/HandleErrorTask.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"

namespace velku {

void reportShortage(const std::string& itemCode) {
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<HandleErrorTask>());
  auto param = std::make_shared<BatchParam>();
  // RESULT false marks the failure; ERROR carries the item code with NOT_ENOUGH_ITEM.
  param->set(BatchParameterType::RESULT, false);
  param->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::NOT_ENOUGH_ITEM, itemCode));
  batch->startBatch(param);
}

}  // namespace velku
