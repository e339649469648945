#pragma once

#include <functional>
#include <string>

#include "data/storage/AbstractDataStorageModule.h"

namespace velku {

// The web side of the storage modules: save and load both send a GET for the address `target`
// with the members of `data` as URL variables and hand back the reply as text, later, on the main
// thread: the callback (at most once) and then DATA_ACTION_SUCCESS, both with the text, or the
// callback with null and DATA_ACTION_FAILURE with an empty object. Both events bubble. Without a
// network it shows the offline notice instead, and neither calls back nor sends anything.
class ServerDataStorageModule : public AbstractDataStorageModule {
 public:
  using OfflineNotice = std::function<void()>;

  void save(const std::string& target, const nlohmann::json& data, StorageCallback callback = {}) override;
  void load(const std::string& target, const nlohmann::json& args = nullptr, StorageCallback callback = {}) override;

  // Installed by the UI: the toast "#ERR_MSG_000016", whose closing exits the application.
  void setOfflineNotice(OfflineNotice notice) { offlineNotice_ = std::move(notice); }

 private:
  void request(const std::string& url, const nlohmann::json& vars, StorageCallback callback);

  OfflineNotice offlineNotice_;
};

}  // namespace velku
