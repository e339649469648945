#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace velku {

// The save slots of the local storage module, as the data managers use them.
struct LocalSlots {
  // Sets the slot and rewrites the save file.
  static void save(const std::string& slot, const nlohmann::json& value);
  // The slot's value, null when the slot is absent.
  static nlohmann::json load(const std::string& slot);
  // The slot's value in the save's backup, as it was at the start; null when absent. For a slot
  // whose own value does not read.
  static nlohmann::json loadBackup(const std::string& slot);
  // Makes the slot follow a manager's live map: every later write of the file carries its contents.
  static void bindLive(const std::string& slot, std::shared_ptr<const nlohmann::json> value);
  // Saves a manager's live map and binds the slot to it, so later writes of other slots carry its
  // current contents.
  static void saveLive(const std::string& slot, std::shared_ptr<const nlohmann::json> value);
};

}  // namespace velku
