/*
 * Marks a start as a new player's and, once a name has been entered, sets up the new bakery.
 * OpenNewUserBatch lines up the work between showing and hiding the loading overlay: the name is
 * stored, the starting stock granted, then the items saved. The name arrives and the result leaves
 * through the batch parameter.
 */
#include "batch/startup/NewUserSteps.h"

#include <memory>

#include "batch/item/ItemLedgerSteps.h"
#include "batch/splash/SplashSteps.h"
#include "data/ItemDataManager.h"
#include "data/LocalSlots.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/storage/DataLinkageManager.h"
#include "data/storage/DataStorageType.h"
#include "data/storage/SaveDataClassification.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

void LoadUserIDTask::execute() {
  // The flag is only ever raised here; when the file exists, its earlier value stays.
  if (!GameConstants::LOCALFILE_EXIST) GameConstants::NEW_USER = true;
  finishBatch();
}

void CheckUserOpenTask::execute() { finishBatch(); }

void OpenUserTask::execute() {
  BatchParamPtr param = batchParam();
  // A missing name becomes an empty nickname, which PlayIntroEventTask::playsOpening() takes as a
  // reason to play the opening.
  const std::string name = param->getOr<std::string>(BatchParameterType::SHOP_NAME, "");
  UserDataManager::getInstance().user()->setNickname(name);
  DataLinkageManager::getInstance().findModule(DataStorageType::LOCAL)->save(SaveDataClassification::NICKNAME, name);
  param->set(BatchParameterType::RESULT, true);
  finishBatch();
}

const std::vector<std::pair<std::string, int>>& LoadUserInitDataTask::startingStock() {
  // The entries are gains and not totals, so a code may appear twice: MN00002 gains 20 and later
  // 0, which leaves the 20 as it is.
  static const std::vector<std::pair<std::string, int>> stock{
      {"MN00001", 100000}, {"MN00002", 20}, {"MN00003", 5000}, {"MN00002", 0},
      {"MN00005", 0},      {"MN00003", 0},  {"IT00001", 200},  {"IT00002", 0}};
  return stock;
}

void LoadUserInitDataTask::execute() {
  // Naming may be asked again of a save that lost its name; the stock is paid once per save.
  if (LocalSlots::load(SaveDataClassification::STARTING_STOCK) == true) {
    platform::logInfo(LogTag::INIT_PROCESS, "this save has had its starting stock; nothing is granted again");
    return finishBatch();
  }
  ItemDataManager& items = ItemDataManager::getInstance();
  for (const auto& [code, amount] : startingStock()) items.getItem(code, amount);
  // Set only after the loop, so the marker is never written before the whole list has been handed
  // out.
  LocalSlots::save(SaveDataClassification::STARTING_STOCK, true);
  finishBatch();
}

OpenNewUserBatch::OpenNewUserBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<OpenUserTask>());
  // Stands before the item save, which would otherwise write the inventory without the stock.
  addBatchProcess(std::make_shared<LoadUserInitDataTask>());
  // Kept at once: a run ended later in the opening must not lose the stock.
  addBatchProcess(std::make_shared<SaveItemDataTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

}  // namespace velku
