#include "platform/app/Script.h"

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
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::uint32_t> parseColor(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (text.size() != 6 || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string checkArgument(ScriptArgument kind, const std::string& text) {
  if (kind == ScriptArgument::Word || kind == ScriptArgument::OptionalWord) return {};
  if (kind == ScriptArgument::Color) return parseColor(text) ? "" : "\"" + text + "\" is not a colour RRGGBB";
  const auto value = parseNumber(text);
  if (!value) return "\"" + text + "\" is not a number";
  if (kind == ScriptArgument::Seconds && *value < 0.0) return "\"" + text + "\" is not a time in seconds";
  return {};
}

std::vector<std::string> words(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<std::string> result;
  for (std::string word; stream >> word;) result.push_back(word);
  return result;
}

}  // namespace

double ScriptLine::numberAt(std::size_t index) const { return parseNumber(arguments.at(index)).value_or(0.0); }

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

void ScriptCommands::add(std::string name, std::vector<ScriptArgument> arguments, Start start) {
  commands_[std::move(name)] = Command{std::move(arguments), std::move(start)};
}

const ScriptCommands::Command* ScriptCommands::find(std::string_view name) const {
  const auto found = commands_.find(name);
  return found == commands_.end() ? nullptr : &found->second;
}

ScriptParse parseScript(std::string_view text, const ScriptCommands& commands) {
  ScriptParse parse;
  int number = 0;
  std::istringstream stream{std::string(text)};
  for (std::string raw; std::getline(stream, raw);) {
    ++number;
    std::vector<std::string> tokens = words(raw);
    if (tokens.empty() || tokens.front().starts_with('#')) continue;

    const auto fail = [&](const std::string& why) {
      parse.lines.clear();
      parse.error = "line " + std::to_string(number) + ": " + why;
      return parse;
    };
    std::size_t nameWords = 1;
    if (tokens.size() > 1 && commands.find(tokens[0] + " " + tokens[1])) nameWords = 2;
    std::string name = nameWords == 2 ? tokens[0] + " " + tokens[1] : tokens[0];
    const ScriptCommands::Command* command = commands.find(name);
    if (!command) return fail("unknown command \"" + name + "\"");

    std::vector<std::string> arguments(tokens.begin() + static_cast<std::ptrdiff_t>(nameWords), tokens.end());
    const std::size_t most = command->arguments.size();
    const bool lastOptional = most > 0 && command->arguments.back() == ScriptArgument::OptionalWord;
    if (arguments.size() > most || arguments.size() < most - (lastOptional ? 1 : 0)) {
      return fail("\"" + name + "\" takes " + std::to_string(most) + " argument(s), not " +
                  std::to_string(arguments.size()));
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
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

ScriptRunner::Status ScriptRunner::frame(double seconds) {
  if (status_ != Status::Running) return status_;
  if (current_ && !settle(current_(seconds))) return status_;
  while (next_ < lines_.size()) {
    currentLine_ = &lines_[next_++];
    const ScriptCommands::Command* command = commands_.find(currentLine_->command);
    if (!command) {
      settle(StepOutcome::failed("not a command of this run"));
      return status_;
    }
    current_ = command->start(*currentLine_, host_);
    if (!settle(current_(0.0))) return status_;
  }
  status_ = Status::Finished;
  return status_;
}

// Whether the script may go on to its next command.
bool ScriptRunner::settle(const StepOutcome& outcome) {
  switch (outcome.kind) {
    case StepOutcome::Kind::Running:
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
  current_ = nullptr;
  return false;
}

}  // namespace platform
