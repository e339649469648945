#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velku {

// One line of a story script: the command word before the first blank, and the rest split at
// every "#" into arguments (none when the line has no blank).
class ScriptVO {
 public:
  explicit ScriptVO(std::string_view line);

  const std::string& func() const { return func_; }
  const std::vector<std::string>& params() const { return params_; }

  // The lines of a script file: a leading byte-order mark is dropped and only CR LF ends a line.
  static std::vector<std::string> splitLines(std::string_view text);

 private:
  std::string func_;
  std::vector<std::string> params_;
};

}  // namespace velku
