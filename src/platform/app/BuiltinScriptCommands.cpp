#include "platform/app/BuiltinScriptCommands.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/app/Script.h"
#include "platform/app/ScriptProbes.h"
#include "platform/app/ScriptTargets.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeDialog.h"
#include "platform/native/TextInputFocus.h"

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

ScriptStep failing(std::string why) {
  return [why = std::move(why)](double) { return StepOutcome::failed(why); };
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

ScriptStep wait(const ScriptLine& line, ScriptHost&) {
  return timed(line.numberAt(0), [](double) {});
}

// Finger down now, up on the next frame, at a point in design units.
ScriptStep tapAt(ScriptHost& host, Point point) {
  return [&host, point, down = false](double) mutable {
    host.pointer(down ? Pointer::Up : Pointer::Down, point.x, point.y);
    if (down) return StepOutcome::done();
    down = true;
    return StepOutcome::running();
  };
}

ScriptStep tap(const ScriptLine& line, ScriptHost& host) {
  return tapAt(host, {static_cast<float>(line.numberAt(0)), static_cast<float>(line.numberAt(1))});
}

Point inDesignUnits(Point onStage, const Stage& stage) {
  return {onStage.x * ScriptHost::kDesignWidth / static_cast<float>(stage.stageWidth()),
          onStage.y * ScriptHost::kDesignHeight / static_cast<float>(stage.stageHeight())};
}

// The centre of the topmost tappable object of that name.
ScriptStep tapName(const ScriptLine& line, ScriptHost& host) {
  const std::string& name = line.arguments.at(0);
  Stage* stage = host.stage();
  const auto target = stage ? topmostTappableNamed(*stage, name) : nullptr;
  if (!target) return failing("no visible, touchable object named " + inQuotes(name));
  return tapAt(host, inDesignUnits(*tapPointOf(*target, *stage), *stage));
}

// Like tapName for the first of the names (joined by ",") that is shown; nothing when none is, for
// scripts that do not know what is on the screen.
ScriptStep tapShown(const ScriptLine& line, ScriptHost& host) {
  const std::string& names = line.arguments.at(0);
  Stage* stage = host.stage();
  for (std::size_t start = 0; stage && start <= names.size();) {
    const std::size_t end = std::min(names.find(',', start), names.size());
    if (const auto target = topmostTappableNamed(*stage, std::string_view(names).substr(start, end - start)))
      return tapAt(host, inDesignUnits(*tapPointOf(*target, *stage), *stage));
    start = end + 1;
  }
  return [](double) { return StepOutcome::done(); };
}

// The centres, on the stage, of the objects of a kind that can be tapped: drawn, taking touches,
// and inside the stage. KIND may name several kinds joined by ",": the first of them that has
// such an object gives the points. Nothing when a kind is unknown.
std::optional<std::vector<Point>> tapPointsOfKind(const std::string& kinds, ScriptHost& host) {
  std::vector<Point> points;
  for (std::size_t start = 0; start <= kinds.size();) {
    const std::size_t end = std::min(kinds.find(',', start), kinds.size());
    const auto objects = ScriptProbes::getInstance().objectsOf(std::string_view(kinds).substr(start, end - start));
    if (!objects) return std::nullopt;
    Stage* stage = host.stage();
    if (!stage) return points;
    const Rectangle screen{0, 0, static_cast<float>(stage->stageWidth()), static_cast<float>(stage->stageHeight())};
    for (const auto& object : *objects) {
      if (!object) continue;
      if (const auto point = tapPointOf(*object, *stage); point && screen.contains(*point)) points.push_back(*point);
    }
    if (!points.empty()) return points;
    start = end + 1;
  }
  return points;
}

// The centre of the N-th tappable object of a kind that a feature registered (the first without N).
ScriptStep tapObject(const ScriptLine& line, ScriptHost& host) {
  const std::string& kind = line.arguments.at(0);
  const std::size_t wanted = line.arguments.size() > 1 ? static_cast<std::size_t>(line.integerAt(1)) : 1;
  const auto points = tapPointsOfKind(kind, host);
  if (!points) return failing("no object kind " + inQuotes(kind));
  if (points->size() < wanted) {
    return failing("only " + std::to_string(points->size()) + " visible " + inQuotes(kind) + " object(s), not " +
                   std::to_string(wanted));
  }
  return tapAt(host, inDesignUnits((*points)[wanted - 1], *host.stage()));
}

// Frames pass until an object of the kind can be tapped.
ScriptStep waitObject(const ScriptLine& line, ScriptHost& host) {
  return [&host, kind = line.arguments.at(0), limit = line.numberAt(1), elapsed = 0.0](double seconds) mutable {
    elapsed += seconds;
    const auto points = tapPointsOfKind(kind, host);
    if (!points) return StepOutcome::failed("no object kind " + inQuotes(kind));
    if (!points->empty()) return StepOutcome::done();
    if (elapsed + kTimeTolerance >= limit) {
      std::ostringstream why;
      why << "no visible " << inQuotes(kind) << " object after " << limit << " s";
      return StepOutcome::failed(why.str());
    }
    return StepOutcome::running();
  };
}

// Frames pass until an object of that name can be tapped.
ScriptStep waitName(const ScriptLine& line, ScriptHost& host) {
  return [&host, name = line.arguments.at(0), limit = line.numberAt(1), elapsed = 0.0](double seconds) mutable {
    elapsed += seconds;
    Stage* stage = host.stage();
    if (stage && topmostTappableNamed(*stage, name)) return StepOutcome::done();
    if (elapsed + kTimeTolerance >= limit) {
      std::ostringstream why;
      why << "no visible, touchable object named " << inQuotes(name) << " after " << limit << " s";
      return StepOutcome::failed(why.str());
    }
    return StepOutcome::running();
  };
}

ScriptStep typeText(const ScriptLine& line, ScriptHost&) {
  return [text = line.arguments.at(0)](double) {
    TextInputFocus& focus = TextInputFocus::getInstance();
    if (!focus.focused()) return StepOutcome::failed("no text field has the focus");
    focus.handleTextInput(text);
    return StepOutcome::done();
  };
}

// The text shown as the input method's composition, not yet committed, the cursor at its end.
ScriptStep typeComposing(const ScriptLine& line, ScriptHost&) {
  return [text = line.arguments.at(0)](double) {
    TextInputFocus& focus = TextInputFocus::getInstance();
    if (!focus.focused()) return StepOutcome::failed("no text field has the focus");
    const auto characters = std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    focus.handleTextEditing(text, static_cast<int>(characters), 0);
    return StepOutcome::done();
  };
}

ScriptStep nativeAnswer(const ScriptLine& line, ScriptHost&) {
  return [button = line.integerAt(0)](double) {
    NativeDialog::getInstance().answerNext(button);
    return StepOutcome::done();
  };
}

// From here on the system cannot show dialogs, as on an X server without its fonts.
ScriptStep nativeFail(const ScriptLine&, ScriptHost&) {
  return [](double) {
    NativeDialog::getInstance().setBackend([](const DialogRequest&) { return std::optional<int>(); });
    return StepOutcome::done();
  };
}

// The text of a printer that a feature registered.
ScriptStep printProbe(const ScriptLine& line, ScriptHost& host) {
  return [&host, name = line.arguments.at(0)](double) {
    const auto text = ScriptProbes::getInstance().print(name);
    if (!text) return StepOutcome::failed("nothing prints " + inQuotes(name));
    host.print(*text);
    return StepOutcome::done();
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
  commands.add("tap name", {Arg::Word}, tapName);
  commands.add("tap shown", {Arg::Word}, tapShown);
  commands.add("tap object", {Arg::Word, Arg::Ordinal}, tapObject, 1);
  commands.add("wait-object", {Arg::Word, Arg::Seconds}, waitObject);
  commands.add("wait-name", {Arg::Word, Arg::Seconds}, waitName);
  commands.add("drag", {Arg::Number, Arg::Number, Arg::Number, Arg::Number, Arg::Seconds}, drag);
  commands.add("key back", {}, keyBack);
  commands.add("shot", {Arg::Word}, shot);
  commands.add("quit", {}, quit);
  commands.add("type", {Arg::Text}, typeText);
  commands.add("type --composing", {Arg::Text}, typeComposing);
  commands.add("native answer", {Arg::Button}, nativeAnswer);
  commands.add("native fail", {}, nativeFail);
  commands.add("print", {Arg::Word}, printProbe);
}

}  // namespace platform
