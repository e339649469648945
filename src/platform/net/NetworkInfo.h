#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Singleton.h"

namespace platform {

struct NetworkInterface {
  std::string name;  // "WIFI" for a wireless interface, else the system's name ("eth0")
  bool active = false;
};

// The device's network interfaces, loopback left out. Tests replace the source.
class NetworkInfo : public Singleton<NetworkInfo> {
 public:
  using Source = std::function<std::vector<NetworkInterface>()>;

  std::vector<NetworkInterface> interfaces() const;
  void setSource(Source source) { source_ = std::move(source); }

 private:
  friend class Singleton<NetworkInfo>;
  NetworkInfo() = default;

  Source source_;
};

}  // namespace platform
