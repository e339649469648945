/*
 * Cuts a story script into lines, and a line into its command word and arguments.
 */
#include "novel/ScriptVO.h"

namespace velku {

ScriptVO::ScriptVO(std::string_view line) {
  const std::size_t blank = line.find(' ');
  func_ = std::string(line.substr(0, blank));
  if (blank == std::string_view::npos) return;
  std::string_view rest = line.substr(blank + 1);
  // Empty arguments are kept, so positions hold: "f 1##2" gives "1", "" and "2", and "f " gives
  // one empty argument.
  for (std::size_t hash; (hash = rest.find('#')) != std::string_view::npos; rest.remove_prefix(hash + 1))
    params_.emplace_back(rest.substr(0, hash));
  params_.emplace_back(rest);
}

std::vector<std::string> ScriptVO::splitLines(std::string_view text) {
  constexpr std::string_view BOM = "\xEF\xBB\xBF";
  if (text.starts_with(BOM)) text.remove_prefix(BOM.size());
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  // Blank lines are kept as empty texts, but a CR LF at the very end adds no further line.
  for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos; text.remove_prefix(end + 2))
    lines.emplace_back(text.substr(0, end));
  if (!text.empty()) lines.emplace_back(text);
  return lines;
}

}  // namespace velku
