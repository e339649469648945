#include "platform/app/BuiltinScriptCommands.h"

#include <algorithm>
#include <memory>

#include "platform/app/Script.h"

namespace platform {
namespace {

using Arg = ScriptArgument;
using Pointer = ScriptHost::Pointer;

// Frame times add up with rounding errors; a wait of n frames must end on the n-th.
constexpr double kTimeTolerance = 1e-6;

// Counts the frames' time up to a duration; `during(share)` runs each frame with the share of the
// duration gone (0 to 1), and the step is done when it reaches 1.
template <class During>
ScriptStep timed(double duration, During during) {
  return [duration, during, elapsed = 0.0](double seconds) mutable {
    elapsed += seconds;
    const bool over = elapsed + kTimeTolerance >= duration;
    during(over ? 1.0 : elapsed / duration);
    return over ? StepOutcome::done() : StepOutcome::running();
  };
}

ScriptStep wait(const ScriptLine& line, ScriptHost&) {
  return timed(line.numberAt(0), [](double) {});
}

// Finger down now, up on the next frame.
ScriptStep tap(const ScriptLine& line, ScriptHost& host) {
  const auto x = static_cast<float>(line.numberAt(0));
  const auto y = static_cast<float>(line.numberAt(1));
  return [&host, x, y, down = false](double) mutable {
    host.pointer(down ? Pointer::Up : Pointer::Down, x, y);
    if (down) return StepOutcome::done();
    down = true;
    return StepOutcome::running();
  };
}

// Finger down at the first point, moved along the line every frame for S seconds, up at the second.
ScriptStep drag(const ScriptLine& line, ScriptHost& host) {
  const auto x1 = static_cast<float>(line.numberAt(0)), y1 = static_cast<float>(line.numberAt(1));
  const auto x2 = static_cast<float>(line.numberAt(2)), y2 = static_cast<float>(line.numberAt(3));
  host.pointer(Pointer::Down, x1, y1);
  return timed(line.numberAt(4), [&host, x1, y1, x2, y2](double share) {
    const auto s = static_cast<float>(share);
    host.pointer(Pointer::Move, x1 + (x2 - x1) * s, y1 + (y2 - y1) * s);
    if (share >= 1.0) host.pointer(Pointer::Up, x2, y2);
  });
}

ScriptStep keyBack(const ScriptLine&, ScriptHost& host) {
  return [&host](double) {
    host.backKey();
    return StepOutcome::done();
  };
}

ScriptStep shot(const ScriptLine& line, ScriptHost& host) {
  const std::filesystem::path file = line.arguments.at(0);
  return [&host, file](double) {
    if (host.screenshot(file)) return StepOutcome::done();
    return StepOutcome::failed("cannot write " + file.string());
  };
}

ScriptStep quit(const ScriptLine&, ScriptHost&) {
  return [](double) { return StepOutcome::quit(); };
}

}  // namespace

void addBuiltinScriptCommands(ScriptCommands& commands) {
  commands.add("wait", {Arg::Seconds}, wait);
  commands.add("tap", {Arg::Number, Arg::Number}, tap);
  commands.add("drag", {Arg::Number, Arg::Number, Arg::Number, Arg::Number, Arg::Seconds}, drag);
  commands.add("key back", {}, keyBack);
  commands.add("shot", {Arg::Word}, shot);
  commands.add("quit", {}, quit);
}

}  // namespace platform
