#pragma once

namespace platform {
class ScriptCommands;
}

namespace velku {

// The game's input-script commands: wait-state, print state, print root, print slot, give and
// debug quad.
class GameScriptCommands {
 public:
  static void addTo(platform::ScriptCommands& commands);
};

}  // namespace velku
