#pragma once

#include <deque>
#include <string>

#include "novel/ScriptVO.h"
#include "platform/core/Singleton.h"

namespace velku {

class NovelScriptTarget;

// Runs a story script line by line on the player. A line whose command word is no command is
// skipped; one whose arguments are too few, too many or not numbers where numbers belong is
// skipped with a log line. When no line is left the scene ends.
class VelkuNovelScriptInterpreter : public platform::Singleton<VelkuNovelScriptInterpreter> {
 public:
  // Replaces whatever was left of an earlier script.
  void initInterpreter(const std::string& script, NovelScriptTarget* player);
  void runNextLine();
  // Forgets the player and the lines left, once the scene has ended.
  void release();

  std::size_t linesLeft() const { return lines_.size(); }
  static bool isCommand(const std::string& word);
  // Whether the line names a command and gives it as many arguments as it takes.
  static bool takes(const ScriptVO& line);

 private:
  friend class platform::Singleton<VelkuNovelScriptInterpreter>;
  VelkuNovelScriptInterpreter() = default;

  NovelScriptTarget* player_ = nullptr;
  std::deque<ScriptVO> lines_;
};

}  // namespace velku
