#pragma once

namespace platform {
class NativeStage;
}

namespace velku {

// The application object the platform starts. It draws nothing of its own (the GPU display list
// shows through) and holds no data.
class VelkuBakery_Redesigned {
 public:
  VelkuBakery_Redesigned() = default;
  VelkuBakery_Redesigned(const VelkuBakery_Redesigned&) = delete;
  VelkuBakery_Redesigned& operator=(const VelkuBakery_Redesigned&) = delete;
  // Releases the batches that never completed (a start-up stopped on a fault, a run ended part
  // way), while the application they draw on still exists.
  ~VelkuBakery_Redesigned();

  // The platform's application-complete notice: keyboard focus, keep-awake, then start-up.
  void onApplicationComplete(platform::NativeStage& stage);

  // What start-up takes from the application: the story-scene player and the activation handlers.
  static void installStartHooks();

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
