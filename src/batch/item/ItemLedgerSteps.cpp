/*
 * Applies a batch's "gain" and "cost" to the player's stock and reports the outcome in "result".
 * In a purchase LoseItemTask runs first, and the false it leaves on a shortage makes GetItemTask
 * skip its gains. Gaining experience can lead into the level-up feature, and a ticket starts a
 * separate map extension batch.
 */
#include "batch/item/ItemLedgerSteps.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "batch/ItemLists.h"
#include "batch/deco/ExtendMapBatch.h"
#include "batch/levelup/LevelUpBatch.h"
#include "batch/map/MapSteps.h"
#include "batch/production/MachineSaveSteps.h"
#include "batch/splash/SplashSteps.h"
#include "data/BakeryMapHooks.h"
#include "data/ItemDataManager.h"
#include "data/LocalSlots.h"
#include "data/TimeManager.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/constants/ItemCode.h"
#include "data/storage/SaveDataClassification.h"
#include "data/vo/UserVO.h"
#include "util/Log.h"

namespace velku {

namespace {

// Only an explicit false is a failure; an unset "result" lets the step go on.
bool failedBefore(const BatchParam& param) { return param.get<bool>(BatchParameterType::RESULT) == false; }

void saveItems() { ItemDataManager::getInstance().saveItemData(); }

// Twice the count, held at the largest count an item can have.
int doubled(int count) {
  // The product is formed in 64 bits because an int would overflow: a count of 2,000,000,000
  // doubles to 4,000,000,000 and is held at 2,147,483,647.
  return static_cast<int>(std::min<std::int64_t>(2 * static_cast<std::int64_t>(count), std::numeric_limits<int>::max()));
}

// The first extension whose name holds the map's width, as the extension shop chooses it.
ExtensionPtr extensionForMapWidth() {
  const auto& width = BakeryMapHooks::getInstance().mapWidth;
  if (!width) return nullptr;
  // The width is compared as text anywhere in the name, so a width of 12 matches a name containing
  // "12", and list order decides between several matches.
  const std::string edge = std::to_string(width());
  for (const ExtensionPtr& extension : ItemDataManager::getInstance().extensions()) {
    if (extension->name().find(edge) != std::string::npos) return extension;
  }
  return nullptr;
}

class UpdateExtensionFurnitureLimitTask : public AbstractBatchTask {
 public:
  void execute() override {
    UserDataManager::getInstance().user()->updateExtensionFurnitureLimit();
    finishBatch();
  }
};

}  // namespace

void ItemGains::set(BatchParam& param, std::vector<ItemPtr> gains) {
  ItemLists::set(param, BatchParameterType::GAIN, std::move(gains));
}

const std::vector<ItemPtr>* ItemGains::of(const BatchParam& param) { return ItemLists::of(param, BatchParameterType::GAIN); }

void GetItemTask::execute() {
  const BatchParamPtr param = batchParam();
  const auto* list = ItemGains::of(*param);
  // Leaves "result" untouched: a failure stays visible to later steps, and a batch without gains
  // is not marked as a success.
  if (failedBefore(*param) || !list) return finishBatch();

  // Read before the gains are applied, since experience may change the level.
  const int previousLevel = UserDataManager::getInstance().level();
  bool gainedExp = false;
  for (const ItemPtr& gain : *list) {
    if (gain) applyGain(gain->code(), gain->cnt(), gainedExp);
  }
  // Without experience the current level is passed as the previous one, so there is no difference
  // to act on. The step finishes only in the callback, which holds a shared pointer to keep the
  // task alive until then.
  LevelUpHandoff::handOver(gainedExp ? previousLevel : UserDataManager::getInstance().level(),
                           [self = std::static_pointer_cast<GetItemTask>(shared_from_this())] { self->succeed(); });
}

void GetItemTask::applyGain(const std::string& code, int count, bool& gainedExp) {
  ItemDataManager& items = ItemDataManager::getInstance();
  if (code == ItemCode::EXPERIENCE) {
    gainedExp = true;
    items.getItem(code, TimeManager::getInstance().checkBoostActive() ? doubled(count) : count);
  } else if (code == ItemCode::TICKET) {
    const ExtensionPtr extension = extensionForMapWidth();
    if (!extension) {
      // Only this gain is dropped; the rest of the list is still applied and the step still ends
      // with "result" true.
      Log::error("an extension ticket found no extension for the map's width");
      return;
    }
    items.getItem(extension->code(), 1);
    // Runs with its own empty parameters, so nothing it sets reaches the batch that granted the
    // ticket, and this step does not wait for it.
    std::make_shared<TicketExtendMapBatch>()->startBatch(std::make_shared<BatchParam>());
  } else {
    items.getItem(code, count);
  }
}

void GetItemTask::succeed() {
  batchParam()->set(BatchParameterType::RESULT, true);
  finishBatch();
}

void LoseItemTask::execute() {
  const BatchParamPtr param = batchParam();
  if (failedBefore(*param)) return finishBatch();
  const ItemPtr cost = param->get<ItemVO>(BatchParameterType::COST);
  // A missing cost and a negative count are both refused before the stock is touched; a count of 0
  // passes on to take().
  if (!cost || cost->cnt() < 0) {
    Log::error("Item cnt is negative.", cost ? nlohmann::json(cost->code()) : nlohmann::json("no cost"));
    param->set(BatchParameterType::RESULT, false);
    param->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::PARAM_INVALID_ERROR, "cost"));
    return finishBatch();
  }
  const bool taken = take(cost->code(), cost->cnt());
  param->set(BatchParameterType::RESULT, taken);
  if (!taken)
    param->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::NOT_ENOUGH_ITEM, cost->code()));
  finishBatch();
}

bool LoseItemTask::take(const std::string& code, int count) const {
  ItemDataManager& items = ItemDataManager::getInstance();
  // The real-cash switch matters only for these two codes; other items are taken from their own
  // count.
  if (code == ItemCode::CASH || code == ItemCode::EVENT_CASH) return items.loseCash(count, useRealCash_);
  return items.loseItem(code, count);
}

void SaveItemDataTask::execute() {
  saveItems();
  finishBatch();
}

TicketExtendMapBatch::TicketExtendMapBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<ExtendMapTask>(false));
  // The saves follow ExtendMapTask so that they store the map and machines as they are after the
  // extension.
  addBatchProcess(std::make_shared<CallSaveMapPageTask>());
  addBatchProcess(std::make_shared<SaveAllFreezerDataTask>());
  addBatchProcess(std::make_shared<SaveAllOvenDataTask>());
  addBatchProcess(std::make_shared<SaveAllStandDataTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
  addBatchProcess(std::make_shared<UpdateExtensionFurnitureLimitTask>());
}

}  // namespace velku
