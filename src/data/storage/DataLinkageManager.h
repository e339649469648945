#pragma once

#include <memory>
#include <string>

#include "data/storage/AbstractDataStorageModule.h"
#include "data/storage/LocalDataStorageModule.h"
#include "data/storage/ServerDataStorageModule.h"
#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"

namespace velku {

// Owns the two storage modules, hands out the one for a storage type word, and sends every
// GameDataEvent of either again to its own listeners.
class DataLinkageManager : public platform::Singleton<DataLinkageManager>, public platform::EventDispatcher {
 public:
  ~DataLinkageManager() override;

  // Names the save file after the player record's user code and opens it; the web module has
  // nothing to open.
  void init();
  // "local" or "server"; null for any other word.
  std::shared_ptr<AbstractDataStorageModule> findModule(const std::string& type) const;

  // For wiring at start (live slots, the offline notice).
  LocalDataStorageModule& localModule() { return *local_; }
  ServerDataStorageModule& serverModule() { return *server_; }

 private:
  friend class platform::Singleton<DataLinkageManager>;
  DataLinkageManager();

  void forwardEventsOf(AbstractDataStorageModule& module);

  std::shared_ptr<LocalDataStorageModule> local_;
  std::shared_ptr<ServerDataStorageModule> server_;
};

}  // namespace velku
