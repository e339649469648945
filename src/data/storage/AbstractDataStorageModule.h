#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/events/EventDispatcher.h"

namespace velku {

// A storage module's callback; it takes the value read (null for nothing).
using StorageCallback = std::function<void(const nlohmann::json&)>;

// The interface shared by the save file and the web-page module. `target` is a slot key for the
// one and a page address for the other. The base does nothing. Results are GameDataEvents.
class AbstractDataStorageModule : public platform::EventDispatcher {
 public:
  virtual void init() {}
  virtual void save(const std::string& /*target*/, const nlohmann::json& /*data*/, StorageCallback /*callback*/ = {}) {}
  virtual void load(const std::string& /*target*/, const nlohmann::json& /*args*/ = nullptr,
                    StorageCallback /*callback*/ = {}) {}
  virtual void reset() {}
};

}  // namespace velku
