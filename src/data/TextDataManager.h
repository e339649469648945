#pragma once

#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/Singleton.h"

namespace velku {

// The one table of texts that code shows, by key ("#ERR_MSG_000016"). Filled at start-up from
// the text files {"Data": [{"code": key, "text": text}, ...]}; a later file overrides earlier keys.
class TextDataManager : public platform::Singleton<TextDataManager> {
 public:
  void setText(const std::string& key, std::string text);

  // The text of the key, "" when the table lacks it. Each key of params (a placeholder written
  // in full, such as "{1}") has its first occurrence replaced by the value as text:
  // getText("#DAILY_MSG_000002", {{"{1}", 3}}).
  std::string getText(const std::string& key, const nlohmann::json& params = nullptr) const;

  // Stores every well-formed row in order; a table that is not of the text format is logged
  // and left out. Returns whether the table had the format.
  bool loadTable(const nlohmann::json& table);
  // The same for a JSON file by address; false also when it cannot be read or is not JSON.
  bool loadFile(const std::string& path);

 private:
  friend class platform::Singleton<TextDataManager>;
  TextDataManager() = default;
  std::unordered_map<std::string, std::string> texts_;
};

}  // namespace velku
