/*
 * Holds the save file module and the web module side by side and sends their success and failure
 * events on from itself, so a listener added here hears both. The constructor wires the events;
 * init() then opens the modules.
 */
#include "data/storage/DataLinkageManager.h"

#include "data/UserDataManager.h"
#include "data/event/GameDataEvent.h"
#include "data/storage/DataStorageType.h"

namespace velku {

DataLinkageManager::DataLinkageManager()
    : local_(std::make_shared<LocalDataStorageModule>()), server_(std::make_shared<ServerDataStorageModule>()) {
  forwardEventsOf(*local_);
  forwardEventsOf(*server_);
}

DataLinkageManager::~DataLinkageManager() {
  // The forwarding lambdas capture this, and a module handed out by findModule() can outlive the
  // manager.
  local_->removeEventListeners();
  server_->removeEventListeners();
}

void DataLinkageManager::forwardEventsOf(AbstractDataStorageModule& module) {
  for (const auto& type : {GameDataEvent::DATA_ACTION_SUCCESS, GameDataEvent::DATA_ACTION_FAILURE}) {
    module.addEventListener(type, [this](platform::Event& event) {
      const auto* received = dynamic_cast<const GameDataEvent*>(&event);
      if (received == nullptr) return;
      GameDataEvent forwarded(received->type(), received->loadedData(), received->bubbles());
      dispatchEvent(forwarded);
    });
  }
}

void DataLinkageManager::init() {
  // Has to come before local_->init(), which asks the source at once which file to open.
  local_->setUserCodeSource([] { return UserDataManager::getInstance().user()->uid(); });
  local_->init();
  server_->init();
}

std::shared_ptr<AbstractDataStorageModule> DataLinkageManager::findModule(const std::string& type) const {
  if (type == DataStorageType::LOCAL) return local_;
  if (type == DataStorageType::SERVER) return server_;
  return nullptr;
}

}  // namespace velku
