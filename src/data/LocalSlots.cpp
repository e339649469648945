#include "data/LocalSlots.h"

#include <map>

#include "platform/core/Singleton.h"

// Stand-in until the local storage module lands.
namespace velku {
namespace {
struct Store : platform::Singleton<Store> {
  std::map<std::string, nlohmann::json> slots;
};
}  // namespace

void LocalSlots::save(const std::string& slot, const nlohmann::json& value) { Store::getInstance().slots[slot] = value; }

nlohmann::json LocalSlots::load(const std::string& slot) {
  auto& slots = Store::getInstance().slots;
  auto it = slots.find(slot);
  return it == slots.end() ? nlohmann::json() : it->second;
}

}  // namespace velku
