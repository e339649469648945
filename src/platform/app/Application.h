#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/app/Backend.h"
#include "platform/app/CommandLine.h"
#include "platform/app/NativeStage.h"
#include "platform/app/Script.h"

namespace platform {

// The frame loop. Each frame: system events, the script's next commands, notices handed over
// from other threads, the animation clock, then drawing (the window every frame, headless only
// for screenshots). While the runtime is paused only events and the script run.
class Application : private ScriptHost {
 public:
  enum ExitStatus { kSuccess = 0, kFailure = 1, kBadInput = 2 };

  // The animation clock's step for a frame that took `frameSeconds`: at most a tenth of a
  // second, so the frame after a long blocking call (a system dialog, a slow load) does not
  // jump over running animations.
  static constexpr double kMaxAnimationStep = 0.1;
  static double animationStep(double frameSeconds) { return std::min(frameSeconds, kMaxAnimationStep); }

  // With a script (even an empty one) the run ends when the script does.
  Application(const LaunchOptions& options, std::optional<std::vector<ScriptLine>> script);
  ~Application() override;

  // Opens the window or the offscreen picture, lets `start` set the game up on the native stage,
  // and runs frames until the script ends, the application quits or the window is closed.
  // A failure prints one line to stderr and gives kFailure.
  int run(const std::function<void(NativeStage&)>& start);

 private:
  std::optional<int> frame();

  void pointer(Pointer phase, float x, float y) override;
  void backKey() override;
  bool screenshot(const std::filesystem::path& file) override;
  Stage* stage() override;
  void print(const std::string& text) override;

  LaunchOptions options_;
  std::optional<ScriptRunner> script_;
  std::unique_ptr<Backend> backend_;
  // Destroyed before the backend: the display list's pictures go before the renderer.
  std::unique_ptr<NativeStage> stage_;
};

// Prints "velku-bakery: <message>" to stderr.
void reportFailure(const std::string& message);

}  // namespace platform
