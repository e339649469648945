/*
 * Both answers come from an interface list asked for anew on each call, so nothing is remembered
 * between calls.
 */
#include "data/storage/NetworkStatus.h"

#include <algorithm>

#include "platform/net/NetworkInfo.h"

namespace velku {

bool NetworkStatus::isConnected() {
  const auto interfaces = platform::NetworkInfo::getInstance().interfaces();
  return std::any_of(interfaces.begin(), interfaces.end(), [](const auto& interface) { return interface.active; });
}

bool NetworkStatus::wifi() {
  const auto interfaces = platform::NetworkInfo::getInstance().interfaces();
  auto found = std::find_if(interfaces.begin(), interfaces.end(), [](const auto& interface) { return interface.name == "WIFI"; });
  // Without a "WIFI" entry found is end(), which must not be dereferenced.
  return found != interfaces.end() && found->active;
}

}  // namespace velku
