/*
 * Turns story script text into calls on a NovelScriptTarget. A table maps each command word to its
 * argument limits and to a function that reads the arguments and makes the call. initInterpreter()
 * queues the lines, and runNextLine() takes them from the front until one command has run; the
 * next line waits for another call. The argument count is checked before the function runs and the
 * numbers inside it, and either failure drops the line and goes on to the next. After release(),
 * runNextLine() does nothing until a new script is set.
 */
#include "novel/VelkuNovelScriptInterpreter.h"

#include <charconv>
#include <functional>
#include <map>
#include <vector>

#include "novel/NovelScriptTarget.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

namespace {

// The arguments of one line, read as the command needs them; a bad read is remembered.
class Args {
 public:
  explicit Args(const std::vector<std::string>& params) : params_(params) {}

  // There is no bounds check: an index is valid only below the command's minArgs, which takes()
  // has verified by then. Optional places go through textOr() or numberOr().
  const std::string& text(std::size_t i) const { return params_[i]; }
  std::string textOr(std::size_t i, const std::string& fallback) const {
    return i < params_.size() ? params_[i] : fallback;
  }
  // The whole text must be one number: "12" gives 12, but for "12px" the parser stops after the 2,
  // end falls short of the text's end and ok_ turns false. Empty text, a leading blank or a
  // leading plus sign fails too. A failed read still returns a value, so callers must test ok()
  // before using it.
  double number(std::size_t i) {
    double value = 0;
    const std::string& text = params_[i];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) ok_ = false;
    return value;
  }
  double numberOr(std::size_t i, double fallback) { return i < params_.size() ? number(i) : fallback; }
  // A fraction is cut toward zero: "3.9" becomes 3 and still counts as a good read.
  int count(std::size_t i) { return static_cast<int>(number(i)); }
  bool ok() const { return ok_; }

 private:
  // Only a reference, so the vector has to outlive this object; runNextLine() ensures that with
  // its local line.
  const std::vector<std::string>& params_;
  // Never set back to true, so a single test after the last read covers all of them.
  bool ok_ = true;
};

using T = NovelScriptTarget;
// Both limits are inclusive: {3, 5} accepts three, four or five arguments. Lowering minArgs means
// that the reads which become optional must move to the variants with a fallback.
struct Command {
  std::size_t minArgs;
  std::size_t maxArgs;
  // False when an argument could not be read; the command has then not run.
  std::function<bool(T&, Args&)> run;
};

template <class F>
Command none(F call) {
  return {0, 0, [call](T& t, Args&) { call(t); return true; }};
}

// Built on the first call and shared afterwards. Words match exactly, including upper and lower
// case. Commands that take only text return true at once, since no text can be misread.
const std::map<std::string, Command>& commands() {
  static const std::map<std::string, Command> table{
      {"showTextWindow", none([](T& t) { t.showTextWindow(); })},
      {"hideTextWindow", none([](T& t) { t.hideTextWindow(); })},
      {"removeName", none([](T& t) { t.removeName(); })},
      {"waitInput", none([](T& t) { t.waitInput(); })},
      {"characterVisibleOff", none([](T& t) { t.characterVisibleOff(); })},
      {"characterVisibleOn", none([](T& t) { t.characterVisibleOn(); })},
      {"end", none([](T& t) { t.end(); })},
      {"setName", {1, 1, [](T& t, Args& a) { t.setName(a.text(0)); return true; }}},
      {"showText", {1, 1, [](T& t, Args& a) { t.showText(a.text(0)); return true; }}},
      {"showTextAndWaitInput", {1, 1, [](T& t, Args& a) { t.showTextAndWaitInput(a.text(0)); return true; }}},
      {"drawCharacter", {3, 3, [](T& t, Args& a) { t.drawCharacter(a.text(0), a.text(1), a.text(2)); return true; }}},
      {"dim", {1, 1, [](T& t, Args& a) { t.dim(a.text(0)); return true; }}},
      {"removeDim", {1, 1, [](T& t, Args& a) { t.removeDim(a.text(0)); return true; }}},
      {"playSound", {1, 1, [](T& t, Args& a) { t.playSound(a.text(0)); return true; }}},
      {"hideImage", {1, 1, [](T& t, Args& a) { t.hideImage(a.text(0)); return true; }}},
      {"moveCharacter", {3, 5, [](T& t, Args& a) {
         // With the arguments "a", "100" and "300" this reads from 100, to 300 and 0.5 seconds.
         // Arguments are found by position, so a script that names an easing must give the seconds
         // as well.
         const double from = a.number(1), to = a.number(2), seconds = a.numberOr(3, 0.5);
         if (!a.ok()) return false;
         t.moveCharacter(a.text(0), from, to, seconds, a.textOr(4, "linear"));
         return true;
       }}},
      {"vibrateCharacter", {5, 5, [](T& t, Args& a) {
         const double angle = a.number(1), strength = a.number(2), period = a.number(3);
         const int count = a.count(4);
         if (!a.ok()) return false;
         t.vibrateCharacter(a.text(0), angle, strength, period, count);
         return true;
       }}},
      {"vibrateTextWindow", {3, 3, [](T& t, Args& a) {
         // No name comes first in this command, so its numbers start at index 0; in the other
         // commands with numbers they start at 1.
         const double strength = a.number(0), period = a.number(1);
         const int count = a.count(2);
         if (!a.ok()) return false;
         t.vibrateTextWindow(strength, period, count);
         return true;
       }}},
      {"showImage", {3, 3, [](T& t, Args& a) {
         const double x = a.number(1), y = a.number(2);
         if (!a.ok()) return false;
         t.showImage(a.text(0), x, y);
         return true;
       }}},
      {"moveImage", {6, 7, [](T& t, Args& a) {
         const double fromX = a.number(1), fromY = a.number(2), toX = a.number(3), toY = a.number(4),
                      seconds = a.number(5);
         if (!a.ok()) return false;
         t.moveImage(a.text(0), fromX, fromY, toX, toY, seconds, a.textOr(6, "linear"));
         return true;
       }}},
      {"moveImageWithVibration", {9, 9, [](T& t, Args& a) {
         const double fromX = a.number(1), fromY = a.number(2), toX = a.number(3), toY = a.number(4),
                      strength = a.number(5);
         const int count = a.count(6);
         const double seconds = a.number(7), angle = a.number(8);
         if (!a.ok()) return false;
         t.moveImageWithVibration(a.text(0), fromX, fromY, toX, toY, strength, count, seconds, angle);
         return true;
       }}},
      {"vibrateImage", {4, 4, [](T& t, Args& a) {
         const double strength = a.number(1), period = a.number(2);
         const int count = a.count(3);
         if (!a.ok()) return false;
         t.vibrateImage(a.text(0), strength, period, count);
         return true;
       }}},
      {"vibrateImageHorizontaly", {4, 4, [](T& t, Args& a) {
         const double strength = a.number(1), period = a.number(2);
         const int count = a.count(3);
         if (!a.ok()) return false;
         t.vibrateImageHorizontaly(a.text(0), strength, period, count);
         return true;
       }}},
      {"rotateLRTimes", {4, 4, [](T& t, Args& a) {
         const double angle = a.number(1), period = a.number(2);
         const int count = a.count(3);
         if (!a.ok()) return false;
         t.rotateLRTimes(a.text(0), angle, period, count);
         return true;
       }}},
      {"resizeImage", {2, 3, [](T& t, Args& a) {
         // The fallback of 2 applies only when the argument is absent; one that is present but not
         // a number fails the line.
         const double scale = a.number(1), seconds = a.numberOr(2, 2);
         if (!a.ok()) return false;
         t.resizeImage(a.text(0), scale, seconds);
         return true;
       }}},
      {"sizeOutIn", {3, 4, [](T& t, Args& a) {
         const double outScale = a.number(1), inScale = a.number(2), seconds = a.numberOr(3, 1);
         if (!a.ok()) return false;
         t.sizeOutIn(a.text(0), outScale, inScale, seconds);
         return true;
       }}},
      {"sizeOutInTimes", {5, 5, [](T& t, Args& a) {
         const double outScale = a.number(1), inScale = a.number(2);
         const int rounds = a.count(3);
         const double seconds = a.number(4);
         if (!a.ok()) return false;
         t.sizeOutInTimes(a.text(0), outScale, inScale, rounds, seconds);
         return true;
       }}},
      {"fadeImage", {4, 4, [](T& t, Args& a) {
         const double from = a.number(1), to = a.number(2), seconds = a.number(3);
         if (!a.ok()) return false;
         t.fadeImage(a.text(0), from, to, seconds);
         return true;
       }}},
  };
  return table;
}

// A trailing blank gives one empty argument, which counts as none.
std::size_t argumentCount(const ScriptVO& line) {
  const auto& params = line.params();
  // Only a single empty argument is dropped; two empty ones count as 2. So removeName with one
  // empty argument passes as 0, while setName with one is refused because it needs 1.
  return params.size() == 1 && params[0].empty() ? 0 : params.size();
}

}  // namespace

bool VelkuNovelScriptInterpreter::isCommand(const std::string& word) { return commands().count(word) != 0; }

// Checks the word and the count only; a line that passes can still be dropped later for a
// malformed number.
bool VelkuNovelScriptInterpreter::takes(const ScriptVO& line) {
  const auto command = commands().find(line.func());
  if (command == commands().end()) return false;
  const std::size_t given = argumentCount(line);
  return given >= command->second.minArgs && given <= command->second.maxArgs;
}

// Only fills the queue; nothing runs before runNextLine(). The player is not owned.
void VelkuNovelScriptInterpreter::initInterpreter(const std::string& script, NovelScriptTarget* player) {
  player_ = player;
  lines_.clear();
  for (const std::string& line : ScriptVO::splitLines(script)) lines_.emplace_back(line);
}

void VelkuNovelScriptInterpreter::release() {
  player_ = nullptr;
  lines_.clear();
}

void VelkuNovelScriptInterpreter::runNextLine() {
  while (player_ != nullptr) {
    if (lines_.empty()) return player_->end();
    // Taken off the queue before it runs, because the command may call back into runNextLine(),
    // initInterpreter() or release(), which change lines_. The local line also keeps the arguments
    // alive for Args.
    const ScriptVO line = std::move(lines_.front());
    lines_.pop_front();
    const auto command = commands().find(line.func());
    if (command == commands().end()) continue;
    // Must come before run(), which indexes the arguments unchecked.
    if (!takes(line)) {
      platform::logWarning(LogTag::GENERAL, "story line " + line.func() + " has " +
                                                std::to_string(argumentCount(line)) + " arguments; it is skipped");
      continue;
    }
    Args args(line.params());
    // On success, return without touching player_ or lines_ again, as the command may have
    // replaced or cleared them. On false the target was not called, so the loop can go on.
    if (command->second.run(*player_, args)) return;
    platform::logWarning(LogTag::GENERAL, "story line " + line.func() + " has an argument that is not a number; it is skipped");
  }
}

}  // namespace velku
