/*
 * Keeps the key-to-text table and fills placeholders at lookup. loadFile hands the parsed file to
 * loadTable, which stores rows through setText, where a repeated key replaces the earlier text.
 */
#include "data/TextDataManager.h"

#include "data/StringFormatter.h"
#include "data/storage/DataLoader.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

void TextDataManager::setText(const std::string& key, std::string text) { texts_[key] = std::move(text); }

std::string TextDataManager::getText(const std::string& key, const nlohmann::json& params) const {
  auto it = texts_.find(key);
  if (it == texts_.end()) return "";
  // Works on a copy, so the stored text keeps its placeholders for the next lookup.
  std::string text = it->second;
  if (params.is_object())
    for (const auto& [placeholder, value] : params.items())
      text = StringFormatter::replaceFirst(std::move(text), placeholder, StringFormatter::valueText(value));
  return text;
}

bool TextDataManager::loadTable(const nlohmann::json& table) {
  if (!table.is_object() || !table.contains("Data") || !table["Data"].is_array()) {
    platform::logWarning(LogTag::DATA_LOAD, "text table without a \"Data\" list; no texts loaded");
    return false;
  }
  for (const auto& row : table["Data"]) {
    // A bad row costs only itself: the other rows are still stored and the table still counts as
    // loaded.
    if (row.is_object() && row.contains("code") && row["code"].is_string() && row.contains("text") &&
        row["text"].is_string()) {
      setText(row["code"].get<std::string>(), row["text"].get<std::string>());
    } else {
      platform::logWarning(LogTag::DATA_LOAD, "skipping text row without code and text: " + row.dump());
    }
  }
  return true;
}

bool TextDataManager::loadFile(const std::string& path) {
  const auto table = DataLoader::readJsonFile(path);
  // The table is dereferenced only if reading succeeded.
  return table && loadTable(*table);
}

}  // namespace velku
