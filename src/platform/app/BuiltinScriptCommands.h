#pragma once

namespace platform {

class ScriptCommands;

// wait S, tap X Y, drag X1 Y1 X2 Y2 S, key back, shot FILE.png, quit.
void addBuiltinScriptCommands(ScriptCommands& commands);

}  // namespace platform
