#pragma once

namespace velku {

// Whether the device has a network, from the platform's list of network interfaces.
class NetworkStatus {
 public:
  // True as soon as one interface is active.
  static bool isConnected();
  // The active flag of the first interface named "WIFI"; false without one.
  static bool wifi();
};

}  // namespace velku
