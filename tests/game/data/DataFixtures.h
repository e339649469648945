#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "data/ItemDataManager.h"
#include "data/LevelTableManager.h"
#include "data/UserDataManager.h"

namespace velku::test {

// The currency section every catalogue starts with.
inline nlohmann::json currencyRows() {
  nlohmann::json rows = nlohmann::json::array();
  for (const char* code : {"MN00001", "MN00002", "MN00003", "MN00004", "MN00005", "IT00001", "IT00002", "IT00003"}) {
    rows.push_back({{"code", code}, {"name", code}, {"type", "currency"}});
  }
  return rows;
}

// "ItemData.json" with the currencies and the given extra sections.
inline void loadItemTable(nlohmann::json sections = nlohmann::json::object()) {
  sections["Item"] = currencyRows();
  ItemDataManager::getInstance().loadFromJson({{"Data", sections}});
}

// A level table with the first thresholds of the game (18, 72, 169, ...), enough for 5 levels.
inline void loadSmallLevelTable() {
  LevelTableManager::getInstance().loadFromJson(
      {{"Data",
        {{"LevelTable", {18, 72, 169, 380}},
         {"DecoPts", {10, 15, 30, 45, 70}},
         {"maxDecos", {{{"casher", 1}, {"table", 2}, {"chair", 2}, {"stand", 2}, {"oven", 1}, {"freezer", 1}},
                       {{"casher", 1}, {"table", 2}, {"chair", 2}, {"stand", 2}, {"oven", 2}, {"freezer", 1}}}}}}});
}

inline void setStock(const std::string& code, int count) {
  ItemPtr item = ItemDataManager::getInstance().findItemByCode(code);
  item->setCnt(count);
}

inline int stockOf(const std::string& code) { return ItemDataManager::getInstance().findItemByCode(code)->cnt(); }

}  // namespace velku::test
