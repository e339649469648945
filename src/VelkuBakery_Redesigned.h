#pragma once

namespace platform {
class NativeStage;
}

namespace velku {

// The application object the platform starts. It draws nothing of its own (the GPU display list
// shows through) and holds no data.
class VelkuBakery_Redesigned {
 public:
  // The platform's application-complete notice: keyboard focus, keep-awake, then start-up.
  void onApplicationComplete(platform::NativeStage& stage);

  // What the application does on leaving and re-entering the foreground; installing twice
  // changes nothing.
  static void installActivationHandlers();

  // The game's input-script commands (GameScriptCommands).
  static void addScriptCommands();

 private:
  static void onDeactivate();
  static void onActivate();
};

}  // namespace velku
