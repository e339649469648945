/*
 * Lists the network interfaces other than loopback, from an installed source if there is one, else
 * from the system. A failed system query gives an empty list.
 */
#include "platform/net/NetworkInfo.h"

#include <algorithm>
#include <filesystem>

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {

namespace {

// Linux has this directory for wireless devices; an error while looking counts as not wireless.
bool isWireless(const std::string& name) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::path("/sys/class/net") / name / "wireless", ignored);
}

std::vector<NetworkInterface> systemInterfaces() {
  std::vector<NetworkInterface> found;
  std::vector<std::string> seen;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return found;
  for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    if ((entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
    const std::string name = entry->ifa_name;
    // getifaddrs gives an entry per address, so an interface with IPv4 and IPv6 appears more than
    // once; the first entry is kept.
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
    seen.push_back(name);
    const bool active = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
    found.push_back({isWireless(name) ? "WIFI" : name, active});
  }
  ::freeifaddrs(list);
  return found;
}

}  // namespace

std::vector<NetworkInterface> NetworkInfo::interfaces() const { return source_ ? source_() : systemInterfaces(); }

}  // namespace platform
