#pragma once

namespace platform {
class ScriptCommands;
}

namespace velku {

// The script commands that answer the platform services in place of the device
// (`native tnk|video|coins|permission`) and the "services" printer (`print services`).
void addServiceScriptCommands(platform::ScriptCommands& commands);

}  // namespace velku
