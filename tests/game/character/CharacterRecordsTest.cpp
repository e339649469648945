/*
 * Loads small character tables into the shared data manager and checks what it builds from them:
 * the list in table order, the pools by type, the index by code and the save data. The manager is
 * a singleton, and each load replaces the records of the load before.
 */
#include <gtest/gtest.h>

#include "data/character/CharacterDataManager.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

using Records = test::CleanStateTest;

// Keeps order and duplicates, so a comparison also checks the sequence of the rows.
std::vector<std::string> codes(const std::vector<CharacterPtr>& records) {
  std::vector<std::string> out;
  for (const auto& record : records) out.push_back(record->code());
  return out;
}

TEST_F(Records, TheSaveDataHoldsOneEntryPerRegularCustomer) {
  auto& manager = CharacterDataManager::getInstance();
  manager.loadFromJson(nlohmann::json::parse(R"({"Data": [
    {"code": "N", "type": "normal"}, {"code": "T", "type": "regular_touch"}, {"code": "P", "type": "regular_draw_poster"}
  ]})"));
  const nlohmann::json data = manager.saveData();
  ASSERT_TRUE(data.is_object());
  std::vector<std::string> keys;
  // An nlohmann::json object iterates by sorted key, so P comes before T although T stands first
  // in the table. The ordinary customer N gets no entry.
  for (const auto& [key, entry] : data.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"P", "T"}));
  // Entries for unknown or ordinary codes, and input that is no object, are skipped.
  manager.setSaveData(nlohmann::json::parse(R"({"N": {"favor": 3}, "nope": 1, "T": {"favor": 2}})"));
  // An array has no codes to look up; the two entries must survive it unchanged.
  manager.setSaveData(nlohmann::json::array());
  EXPECT_EQ(manager.saveData().size(), 2u);
}

TEST_F(Records, PoolsIndexAndDrinkOrders) {
  auto& manager = CharacterDataManager::getInstance();
  // The rows cover the pool rules: "normal" and "sleep" go to the normal pool, the "regular_"
  // types to the regular pool, "quest" and "player" to neither. Code A appears twice to show that
  // the list keeps both rows while the index holds one.
  manager.loadFromJson(nlohmann::json::parse(R"({"Data": [
    {"code": "A", "type": "normal", "texture": ["Ta", "unused"],
     "drinkOrder": [{"code": "D1", "requestComment": "milk"}], "comment": ["good", "ok", "bad"]},
    {"code": "B", "type": "sleep", "drinkOrder": [{"code": "D1", "requestComment": "milk"}]},
    {"code": "C", "type": "quest", "comment": ["only comments"]},
    {"code": "D", "type": "regular_touch"},
    {"code": "E", "type": "player"},
    {"code": "A", "type": "regular_eat_much", "name": "later"}
  ]})"));
  EXPECT_EQ(codes(manager.characters()), (std::vector<std::string>{"A", "B", "C", "D", "E", "A"}));
  EXPECT_EQ(codes(manager.normalCustomers()), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(codes(manager.regularCustomers()), (std::vector<std::string>{"D", "A"}));
  EXPECT_EQ(manager.findCharacterByCode("A")->name(), "later") << "a later row wins the index";
  EXPECT_EQ(manager.findCharacterByCode("nope"), nullptr);

  // The first row is taken from the list, because looking up "A" would give the later row, which
  // has no drinks or comments.
  const auto& first = *manager.characters().front();
  EXPECT_EQ(first.textureName(), "Ta");
  ASSERT_EQ(first.drinks().size(), 1u);
  EXPECT_EQ(first.drinks()[0].drinkCode, "D1");
  EXPECT_EQ(first.drinks()[0].requestComment, "milk");
  EXPECT_EQ(first.comments(), (std::vector<std::string>{"good", "ok", "bad"}));
  EXPECT_FALSE(first.spawned);
  // Drink orders and comments come only together.
  EXPECT_TRUE(manager.findCharacterByCode("B")->drinks().empty());
  EXPECT_TRUE(manager.findCharacterByCode("C")->comments().empty());
  EXPECT_EQ(manager.findCharacterByCode("E")->textureName(), "");
}

TEST_F(Records, ATableWithoutRowsGivesNoRecords) {
  auto& manager = CharacterDataManager::getInstance();
  manager.loadFromJson(nlohmann::json::parse(R"({"Data": [{"code": "A", "type": "normal"}]})"));
  // Only the first pass starts with a record loaded and shows that a table without rows clears it
  // from both list and index. The later passes show that the other shapes leave the manager empty.
  for (const char* text : {R"({})", R"({"Data": 3})", R"([1, 2])"}) {
    manager.loadFromJson(nlohmann::json::parse(text));
    EXPECT_TRUE(manager.characters().empty()) << text;
    EXPECT_EQ(manager.findCharacterByCode("A"), nullptr);
  }
}

}  // namespace
}  // namespace velku
