#pragma once

#include "batch/AbstractBatchTask.h"
#include "data/constants/BatchParameterType.h"

namespace velku {

// The places in the gain, spend and purchase batches where a server would confirm a change of
// currency. The game keeps everything on the device, so each finishes at once; all that is left
// is what each does to "result".
enum class PageResult {
  Keep,         // leaves "result" as it is
  SetTrue,      // sets it true, whatever it held
  TrueIfAbsent  // sets it true only when no step has set it
};

template <PageResult effect>
class ServerPageTask : public AbstractBatchTask {
 public:
  void execute() override {
    BatchParam& param = *batchParam();
    if (effect == PageResult::SetTrue || (effect == PageResult::TrueIfAbsent && !param.has(BatchParameterType::RESULT)))
      param.set(BatchParameterType::RESULT, true);
    finishBatch();
  }
};

class CallGetCashPageTask : public ServerPageTask<PageResult::Keep> {};
class CallGetMaterialPageTask : public ServerPageTask<PageResult::Keep> {};
class CallGetExpPageTask : public ServerPageTask<PageResult::Keep> {};
class CallGetHeartPageTask : public ServerPageTask<PageResult::Keep> {};
class CallGetStickerPageTask : public ServerPageTask<PageResult::Keep> {};
class CallGetGoldPageTask : public ServerPageTask<PageResult::SetTrue> {};
class CallUseCashPageTask : public ServerPageTask<PageResult::Keep> {};
class CallUseGoldPageTask : public ServerPageTask<PageResult::TrueIfAbsent> {};
class CallUseHeartPageTask : public ServerPageTask<PageResult::TrueIfAbsent> {};
class CallUseStickerPageTask : public ServerPageTask<PageResult::Keep> {};
class CallPurchaseItemPageTask : public ServerPageTask<PageResult::Keep> {};

}  // namespace velku
