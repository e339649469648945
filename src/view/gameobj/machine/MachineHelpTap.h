#pragma once

#include <memory>
#include <string>

namespace velku {

class Machine;

// A visitor's tap on a working machine of the visited bakery: with no help chance left a toast
// says so (one at a time); otherwise the help batch runs on the machine, which redraws its state
// picture when the help went through.
class MachineHelpTap {
 public:
  static inline const std::string HELP_BATCH = "HelpFriendObjectBatch";
  static inline const std::string NO_CHANCE_TEXT = "#FRIEND_MSG_000005";
  static inline const std::string GAUGE_TEXT = "#GAUGE_MSG_000006";

  static void request(const std::shared_ptr<Machine>& machine);
};

}  // namespace velku
