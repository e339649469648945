/*
 * Gives the data managers static access to the local storage module, going through
 * DataLinkageManager on each call. A slot is either saved once by value or bound to a shared map
 * whose later changes are written too.
 */
#include "data/LocalSlots.h"

#include "data/storage/DataLinkageManager.h"
#include "data/storage/DataStorageType.h"

namespace velku {

namespace {

std::shared_ptr<AbstractDataStorageModule> localModule() {
  return DataLinkageManager::getInstance().findModule(DataStorageType::LOCAL);
}

}  // namespace

void LocalSlots::save(const std::string& slot, const nlohmann::json& value) { localModule()->save(slot, value); }

nlohmann::json LocalSlots::load(const std::string& slot) {
  nlohmann::json value;
  // The result is returned right after this call, so it relies on the callback running before load
  // returns.
  localModule()->load(slot, nullptr, [&value](const nlohmann::json& loaded) { value = loaded; });
  return value;
}

nlohmann::json LocalSlots::loadBackup(const std::string& slot) {
  return DataLinkageManager::getInstance().localModule().backupSlot(slot);
}

void LocalSlots::bindLive(const std::string& slot, std::shared_ptr<const nlohmann::json> value) {
  DataLinkageManager::getInstance().localModule().bindLiveSlot(slot, std::move(value));
}

void LocalSlots::saveLive(const std::string& slot, std::shared_ptr<const nlohmann::json> value) {
  // Bound first, so the slot already follows the map when the file is written.
  bindLive(slot, value);
  save(slot, *value);
}

}  // namespace velku
