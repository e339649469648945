/*
 * Sorts reward-log entries into an unfinished and a finished list and credits the confirmed ones.
 * Each loader passes the server's reply through takeEntries, which builds a record per entry and
 * lets the loader decide whether to keep it. The unfinished ones leave through takeDoNotList, and
 * markPaid files a reward as finished.
 */
#include "data/freecash/FreeCashLogDataManager.h"

#include "data/ItemDataManager.h"
#include "data/constants/ItemCode.h"
#include "platform/core/Settings.h"
#include "platform/native/GameServices.h"

namespace velku {

// A returned id is not empty: an empty player id counts as not signed in.
std::optional<std::string> FreeCashLogDataManager::signedInId() {
  platform::GameServices& services = platform::GameServices::getInstance();
  if (!services.isSignedIn()) return std::nullopt;
  const auto player = services.player();
  if (!player || player->id.empty()) return std::nullopt;
  return player->id;
}

std::string FreeCashLogDataManager::url(const char* path) {
  return platform::Settings::getInstance().get(HOST_SETTING) + path;
}

// Each call credits the amount and adds a finished entry, so call it once per record. It leaves
// doNotList_ alone.
void FreeCashLogDataManager::markPaid(const FreeCashLogPtr& record) {
  record->setDone(true);
  ItemDataManager::getInstance().getItem(ItemCode::CASH, record->amounts());
  finished_.push_back(record);
}

template <class Keep>
void FreeCashLogDataManager::takeEntries(nlohmann::json& reply, Keep keep) {
  if (!reply.is_object()) return;
  const auto list = reply.find("List");
  if (list == reply.end() || !list->is_array()) return;
  for (const auto& entry : *list) keep(std::make_shared<FreeCashLogVO>(entry));
  // This empties the caller's own reply, so a second loader given the same reply finds no entries.
  list->clear();
}

void FreeCashLogDataManager::loadDoNotDataFromJson(nlohmann::json& reply) {
  takeEntries(reply, [this](const FreeCashLogPtr& record) {
    if (!record->done()) doNotList_.push_back(record);
  });
}

void FreeCashLogDataManager::loadDataFromJson(nlohmann::json& reply) {
  takeEntries(reply, [this](const FreeCashLogPtr& record) {
    if (record->done()) finished_.push_back(record);
  });
}

nlohmann::json FreeCashLogDataManager::vo() const {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& record : finished_) list.push_back(record->saveVO());
  return {{"List", list}};
}

}  // namespace velku
