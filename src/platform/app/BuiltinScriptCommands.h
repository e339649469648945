#pragma once

namespace platform {

class ScriptCommands;

// wait S, tap X Y, tap name NAME, tap object KIND [N], drag X1 Y1 X2 Y2 S, key back, shot FILE.png,
// quit, type TEXT, native answer N, print NAME.
void addBuiltinScriptCommands(ScriptCommands& commands);

}  // namespace platform
