/*
 * Sends a storage request and passes its reply on. Saving and loading share one path, in which the
 * reply goes first to the callback and then out as an event. The module must be owned by a
 * shared_ptr, because the pending request finds its way back through a weak pointer.
 */
#include "data/storage/ServerDataStorageModule.h"

#include "data/event/GameDataEvent.h"
#include "data/storage/DataLoader.h"
#include "data/storage/NetworkStatus.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

void ServerDataStorageModule::save(const std::string& target, const nlohmann::json& data, StorageCallback callback) {
  request(target, data, std::move(callback));
}

void ServerDataStorageModule::load(const std::string& target, const nlohmann::json& args, StorageCallback callback) {
  request(target, args, std::move(callback));
}

void ServerDataStorageModule::request(const std::string& url, const nlohmann::json& vars, StorageCallback callback) {
  if (!NetworkStatus::isConnected()) {
    platform::logWarning(LogTag::DATA_LOAD, "no network for " + url);
    if (offlineNotice_) offlineNotice_();
    return;
  }
  // The pending request does not keep the module alive; if it is gone when the reply arrives,
  // neither callback nor event follows.
  auto weakSelf = weak_from_this();
  platform::loadUrl(url, DataLoader::urlVariables(vars), [weakSelf, url, callback = std::move(callback)](platform::HttpReply reply) {
    auto self = weakSelf.lock();
    if (!self) return;
    if (!reply.ok) platform::logWarning(LogTag::DATA_LOAD, "webpage called : " + url + "(IOError - " + reply.error + ")");
    // The body is wrapped as a JSON string, not parsed, so a reply of {"a":1} still has to be
    // parsed by the receiver.
    const nlohmann::json text = reply.ok ? nlohmann::json(reply.body) : nlohmann::json();
    if (callback) callback(text);
    GameDataEvent event(reply.ok ? GameDataEvent::DATA_ACTION_SUCCESS : GameDataEvent::DATA_ACTION_FAILURE,
                        reply.ok ? text : nlohmann::json::object(), true);
    self->dispatchEvent(event);
  });
}

}  // namespace velku
