#pragma once

#include <functional>
#include <string>

#include "batch/BatchProcessManager.h"
#include "batch/item/ServerPageSteps.h"
#include "data/vo/ItemVO.h"

namespace velku {

class GameObject;

// Where a server would confirm a chore of the shop; the game keeps it on the device.
class CallShopManagementPageTask : public ServerPageTask<PageResult::Keep> {};

// Runs the chore's own follow-up once the gains are in ("result" true).
class ShopManagementPostActionTask : public AbstractBatchTask {
 public:
  explicit ShopManagementPostActionTask(std::function<void()> onSuccess) : onSuccess_(std::move(onSuccess)) {}
  void execute() override;

 private:
  std::function<void()> onSuccess_;
};

// What every chore of the shop does once its page has answered: "gain" into the stock, the HUD,
// the pop-outs and the fade over the target, `onSuccess` ("result" true), the error report and the
// gauge's end.
void addChorePayoutSteps(BatchProcessManager& batch, std::function<void()> onSuccess);

// A tapped chore of the shop (sweeping trash, waking a customer, clearing a plate): a 1 s gauge
// over "target", the chore counted for quests under its key, "gain" into the stock, the HUD,
// the pop-outs over the target, then `onSuccess`; the batch ends when the gauge is full.
class BasicShopManagementBatch : public BatchProcessManager {
 public:
  BasicShopManagementBatch(std::function<void()> onSuccess, const std::string& questKey);

  // What a chore's tap starts: the batch over `target`, whose gains are also what pops out, with
  // its label ("desc") and the text of `gaugeTextCode` on the gauge.
  struct Chore {
    std::string desc;
    std::string gaugeTextCode;
    std::string questKey;
  };
  static void start(const std::shared_ptr<GameObject>& target, std::vector<ItemPtr> gains, const Chore& chore,
                    std::function<void()> onSuccess, Callback completion = nullptr);

 protected:
  // Only the starter's completion follows the last step.
  void batchAllComplete() override {}
};

}  // namespace velku
