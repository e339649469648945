#pragma once

#include <functional>
#include <string>

namespace velku {

class Machine;

// The "work done" notification of one machine kind: scheduled for the machine of that kind in its
// working state with the most time left (the first in the furniture layer's order on ties) after
// that time + 1 s, or cancelled when none works. Nothing happens while visiting a friend.
class MachinePush {
 public:
  using Body = std::function<std::string(const Machine&)>;
  static void recalculate(const std::string& kind, const std::string& workingState, int id, const Body& body);
};

}  // namespace velku
