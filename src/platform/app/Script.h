#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Singleton.h"

namespace platform {

// One command of an input script, its arguments checked against the command's table entry.
struct ScriptLine {
  int number = 0;       // line in the script, from 1
  std::string command;  // the table's name: "tap", or two words such as "key back"
  std::vector<std::string> arguments;

  double numberAt(std::size_t index) const;
  std::int32_t integerAt(std::size_t index) const;
  std::uint32_t colorAt(std::size_t index) const;
};

// What a running command reports.
struct StepOutcome {
  enum class Kind { Running, Done, Failed, Quit };
  Kind kind = Kind::Done;
  std::string message;  // why it failed

  static StepOutcome running() { return {Kind::Running, {}}; }
  static StepOutcome done() { return {Kind::Done, {}}; }
  static StepOutcome failed(std::string why) { return {Kind::Failed, std::move(why)}; }
  static StepOutcome quit() { return {Kind::Quit, {}}; }
};

// A started command. It is called at once with 0 seconds, then once a frame with the frame's time,
// until it stops running.
using ScriptStep = std::function<StepOutcome(double seconds)>;

class Stage;

// What the script may do to the running application. Points are in design units (1280 x 720).
class ScriptHost {
 public:
  enum class Pointer { Down, Move, Up };
  static constexpr float kDesignWidth = 1280.0f;
  static constexpr float kDesignHeight = 720.0f;

  virtual ~ScriptHost() = default;
  virtual void pointer(Pointer phase, float x, float y) = 0;
  virtual void backKey() = 0;
  virtual bool screenshot(const std::filesystem::path& file) = 0;
  // The display list's stage, null before the display list is made.
  virtual Stage* stage() = 0;
  // One or more lines on standard output.
  virtual void print(const std::string& text) = 0;
};

enum class ScriptArgument {
  Number,
  Seconds,  // a number of at least 0
  Word,
  Color,    // RRGGBB in hex
  Ordinal,  // a whole number from 1 to 2147483647
  Count,    // a whole number from 0 to 2147483647
  Button,   // a button from 0 to 2147483647, or -1 for closing
  Name,     // letters, digits, "_" and "-": nothing that could name a path
  Text,     // the rest of the line as written; only as the last argument
};

// The commands a script may use. The platform's own ones are always there; the game adds its
// own at start (wait-state, print ...).
class ScriptCommands : public Singleton<ScriptCommands> {
 public:
  using Start = std::function<ScriptStep(const ScriptLine& line, ScriptHost& host)>;
  struct Command {
    std::vector<ScriptArgument> arguments;
    Start start;
    // How many of the last arguments may be left out.
    std::size_t optional = 0;
  };

  // A name may be two words ("print slot"); it then wins over its first word alone.
  void add(std::string name, std::vector<ScriptArgument> arguments, Start start, std::size_t optional = 0);
  const Command* find(std::string_view name) const;

 private:
  friend class Singleton<ScriptCommands>;
  ScriptCommands();
  std::map<std::string, Command, std::less<>> commands_;
};

struct ScriptParse {
  std::vector<ScriptLine> lines;
  std::string error;  // "line 3: ...", empty when the script is good
};

// One command a line; blank lines and lines starting with '#' are skipped.
ScriptParse parseScript(std::string_view text, const ScriptCommands& commands = ScriptCommands::getInstance());

// The text of a script file, or of standard input for "-"; nothing when it cannot be read.
std::optional<std::string> readScriptSource(const std::string& source);

// Runs a parsed script frame by frame.
class ScriptRunner {
 public:
  enum class Status { Running, Finished, Failed, Quit };

  ScriptRunner(std::vector<ScriptLine> lines, ScriptHost& host,
               const ScriptCommands& commands = ScriptCommands::getInstance());

  // Gives the running command the frame's time, then starts the following commands until one has
  // to wait for later frames.
  Status frame(double seconds);
  Status status() const { return status_; }
  // "line 3: ..." once the script has failed.
  const std::string& failure() const { return failure_; }

 private:
  bool settle(const StepOutcome& outcome);

  std::vector<ScriptLine> lines_;
  ScriptHost& host_;
  const ScriptCommands& commands_;
  std::size_t next_ = 0;
  const ScriptLine* currentLine_ = nullptr;
  ScriptStep current_;
  Status status_ = Status::Running;
  std::string failure_;
};

}  // namespace platform
