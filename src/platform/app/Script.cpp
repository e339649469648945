/*
 * Reads an input script, checks it against a table of commands and plays it over the frames of the
 * application. Parsing checks the command and arguments of the whole script first, so a mistake on
 * the last line leaves nothing to run. Arguments stay text and are converted again when a command
 * asks for them. The runner holds one started step at a time and calls it each frame until it is
 * done, fails or quits. It refers to the host and the command table without owning them, so both
 * must outlive it.
 */
#include "platform/app/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/app/BuiltinScriptCommands.h"

namespace platform {
namespace {

std::optional<double> parseNumber(std::string_view text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", which the isfinite check turns away.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::uint32_t> parseColor(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // The length check makes "fff" fail although it is valid hex; "ff8000" gives 0xff8000.
  if (text.size() != 6 || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

struct IntegerRange {
  ScriptArgument kind;
  std::int32_t least;
  const char* what;
};

// checkArgument dereferences its search in this table without an end check, so a kind that leaves
// its switch by break needs a row here.
constexpr IntegerRange kIntegerRanges[] = {
    {ScriptArgument::Ordinal, 1, "a whole number from 1 to 2147483647"},
    {ScriptArgument::Count, 0, "a whole number from 0 to 2147483647"},
    {ScriptArgument::Button, -1, "a button from 0 to 2147483647, or -1"},
};

std::optional<std::int32_t> parseInteger(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool isName(std::string_view text) {
  // The unsigned char parameter matters: isalnum is undefined for the negative values a plain char
  // can hold.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// Returns why the text does not fit the kind, or an empty string when it does.
std::string checkArgument(ScriptArgument kind, const std::string& text) {
  switch (kind) {
    case ScriptArgument::Word:
    case ScriptArgument::Text:
      return {};
    case ScriptArgument::Color:
      return parseColor(text) ? "" : inQuotes(text) + " is not a colour RRGGBB";
    case ScriptArgument::Name:
      return isName(text) ? "" : inQuotes(text) + " is not a name (letters, digits, \"_\" and \"-\")";
    case ScriptArgument::Number:
    case ScriptArgument::Seconds: {
      const auto value = parseNumber(text);
      if (!value) return inQuotes(text) + " is not a number";
      if (kind == ScriptArgument::Seconds && *value < 0.0) return inQuotes(text) + " is not a time in seconds";
      return {};
    }
    case ScriptArgument::Ordinal:
    case ScriptArgument::Count:
    case ScriptArgument::Button:
      break;
  }
  const IntegerRange& range = *std::find_if(std::begin(kIntegerRanges), std::end(kIntegerRanges),
                                            [kind](const IntegerRange& entry) { return entry.kind == kind; });
  const auto value = parseInteger(text);
  return value && *value >= range.least ? "" : inQuotes(text) + " is not " + range.what;
}

// The words of a line, each with where it starts.
struct Word {
  std::string text;
  std::size_t start;
};

constexpr std::string_view kBlanks = " \t\r";

std::vector<Word> words(std::string_view line) {
  std::vector<Word> result;
  for (std::size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;) {
    // The last word has no blank after it, so find_first_of gives npos and min brings that back to
    // the line's length. "tap 10 20" yields words starting at 0, 4 and 7.
    const std::size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
    result.push_back({std::string(line.substr(start, end - start)), start});
    start = line.find_first_not_of(kBlanks, end);
  }
  return result;
}

// The line from the word at `first` on, without the blanks at its end.
std::string restOfLine(std::string_view line, const std::vector<Word>& tokens, std::size_t first) {
  const std::string_view rest = line.substr(tokens[first].start);
  // Blanks inside the text survive, and a "\r" left by a Windows line ending is cut off with the
  // trailing ones.
  return std::string(rest.substr(0, rest.find_last_not_of(kBlanks) + 1));
}

}  // namespace

// Text that is no number gives 0, but at() throws for an index past the given arguments, so a
// command must check the count before reading an optional one.
double ScriptLine::numberAt(std::size_t index) const { return parseNumber(arguments.at(index)).value_or(0.0); }

std::int32_t ScriptLine::integerAt(std::size_t index) const { return parseInteger(arguments.at(index)).value_or(0); }

std::uint32_t ScriptLine::colorAt(std::size_t index) const { return parseColor(arguments.at(index)).value_or(0); }

std::optional<std::string> readScriptSource(const std::string& source) {
  std::ostringstream text;
  if (source == "-") {
    text << std::cin.rdbuf();
    return text.str();
  }
  std::ifstream file(source, std::ios::binary);
  if (!file) return std::nullopt;
  text << file.rdbuf();
  return text.str();
}

ScriptCommands::ScriptCommands() { addBuiltinScriptCommands(*this); }

void ScriptCommands::add(std::string name, std::vector<ScriptArgument> arguments, Start start, std::size_t optional) {
  // The cap keeps arityError's unsigned subtraction from wrapping below zero.
  optional = std::min(optional, arguments.size());
  // Adding a name that is already in the table replaces its command.
  commands_[std::move(name)] = Command{std::move(arguments), std::move(start), optional};
}

const ScriptCommands::Command* ScriptCommands::find(std::string_view name) const {
  // The map's transparent comparison takes the string_view as it is, without building a string for
  // each lookup.
  const auto found = commands_.find(name);
  return found == commands_.end() ? nullptr : &found->second;
}

namespace {

std::string arityError(const std::string& name, const ScriptCommands::Command& command, std::size_t given) {
  const std::size_t most = command.arguments.size();
  const std::size_t least = most - command.optional;
  const std::string takes = least == most ? std::to_string(most) : std::to_string(least) + " to " + std::to_string(most);
  return inQuotes(name) + " takes " + takes + " argument(s), not " + std::to_string(given);
}

}  // namespace

ScriptParse parseScript(std::string_view text, const ScriptCommands& commands) {
  ScriptParse parse;
  int number = 0;
  std::istringstream stream{std::string(text)};
  for (std::string raw; std::getline(stream, raw);) {
    // Counted before blank and comment lines are skipped, so error messages match the line numbers
    // of the script text.
    ++number;
    const std::vector<Word> tokens = words(raw);
    if (tokens.empty() || tokens.front().text.starts_with('#')) continue;

    const auto fail = [&](const std::string& why) {
      // Lines already parsed are dropped too, so a failed parse never hands over half a script.
      parse.lines.clear();
      parse.error = "line " + std::to_string(number) + ": " + why;
      return parse;
    };
    std::size_t nameWords = 1;
    // The two-word name is tried first: with "print slot" in the table, "print slot" picks it,
    // while "print other" falls back to "print" with "other" as its argument.
    if (tokens.size() > 1 && commands.find(tokens[0].text + " " + tokens[1].text)) nameWords = 2;
    std::string name = nameWords == 2 ? tokens[0].text + " " + tokens[1].text : tokens[0].text;
    const ScriptCommands::Command* command = commands.find(name);
    if (!command) return fail("unknown command " + inQuotes(name));

    std::vector<std::string> arguments;
    for (std::size_t i = nameWords; i < tokens.size(); ++i) {
      const std::size_t index = arguments.size();
      // A Text argument is cut from the raw line rather than joined from its words, which would
      // lose the spacing, and it ends the loop because it takes all that is left.
      if (index < command->arguments.size() && command->arguments[index] == ScriptArgument::Text) {
        arguments.push_back(restOfLine(raw, tokens, i));
        break;
      }
      arguments.push_back(tokens[i].text);
    }
    const std::size_t given = arguments.size();
    // Adding on the left avoids an unsigned subtraction. With 2 arguments of which 1 is optional,
    // 1 given passes (1 + 1 is not below 2) and 0 given fails (0 + 1 is).
    if (given > command->arguments.size() || given + command->optional < command->arguments.size()) {
      return fail(arityError(name, *command, given));
    }
    for (std::size_t i = 0; i < given; ++i) {
      if (std::string why = checkArgument(command->arguments[i], arguments[i]); !why.empty()) {
        return fail(name + ": " + why);
      }
    }
    parse.lines.push_back({number, std::move(name), std::move(arguments)});
  }
  return parse;
}

ScriptRunner::ScriptRunner(std::vector<ScriptLine> lines, ScriptHost& host, const ScriptCommands& commands)
    : lines_(std::move(lines)), host_(host), commands_(commands) {}

// Once the status has left Running, further calls return it and do nothing.
ScriptRunner::Status ScriptRunner::frame(double seconds) {
  if (status_ != Status::Running) return status_;
  // A step that finishes here lets the loop below start the next command in the same frame.
  if (current_ && !settle(current_(seconds))) return status_;
  while (next_ < lines_.size()) {
    // This points into lines_, which must therefore stay unchanged while the script runs.
    currentLine_ = &lines_[next_++];
    // Looked up again by name, since the runner's table need not be the one the script was parsed
    // with.
    const ScriptCommands::Command* command = commands_.find(currentLine_->command);
    if (!command) {
      settle(StepOutcome::failed("not a command of this run"));
      return status_;
    }
    current_ = command->start(*currentLine_, host_);
    // The frame's time went to the step that was waiting, so a new step begins at 0. Steps that
    // are done at once all run within this one frame.
    if (!settle(current_(0.0))) return status_;
  }
  // Reached when no command is left, so an empty script finishes on its first frame.
  status_ = Status::Finished;
  return status_;
}

// Whether the script may go on to its next command.
bool ScriptRunner::settle(const StepOutcome& outcome) {
  switch (outcome.kind) {
    case StepOutcome::Kind::Running:
      // The step stays in current_ and is called again next frame.
      return false;
    case StepOutcome::Kind::Done:
      current_ = nullptr;
      return true;
    case StepOutcome::Kind::Failed:
      status_ = Status::Failed;
      failure_ = "line " + std::to_string(currentLine_->number) + ": " + currentLine_->command + ": " + outcome.message;
      break;
    case StepOutcome::Kind::Quit:
      status_ = Status::Quit;
      break;
  }
  // A failed or quitting step is released as well, so whatever it captured does not live on with
  // the runner.
  current_ = nullptr;
  return false;
}

}  // namespace platform
