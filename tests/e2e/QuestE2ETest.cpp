#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::GameRunner;

std::filesystem::path saveFile(const GameRunner& game) { return game.file("storage") / "configs" / "default_uid"; }

// The lines after the one that starts with `first`, up to the next line that starts with "slot".
std::string block(const std::string& out, const std::string& first) {
  std::istringstream lines(out);
  std::string text;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(first)) inside = true;
    else if (inside && line.starts_with("slot")) break;
    if (inside) text += line + "\n";
  }
  return text;
}

// Every printed value of the slot, in print order.
std::vector<json> printedSlots(const std::string& out, const std::string& slot) {
  std::vector<json> values;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("slot " + slot + " ")) values.push_back(json::parse(line.substr(slot.size() + 6), nullptr, false));
  }
  return values;
}

// A returning player past the tutorial whose quest slot holds a received quest, a cleared one and
// a malformed entry: the received quest comes back, the malformed one is skipped, and the first
// pass offers the next normal and story quests. Experience given through the game's gain step
// crosses levels and is saved.
TEST(QuestEndToEnd, RestoredAndTriggeredQuestsAndAGainThatCrossesLevels) {
  GameRunner game;
  std::filesystem::create_directories(saveFile(game).parent_path());
  const json quest{{"lastNormalIndex", 5},
                   {"lastStoryIndex", 0},
                   {"data",
                    {{{"code", "TQ1_4"}, {"state", "2"}},
                     {{"code", "MQ1_2"}, {"state", "1"}, {"conds", "broken"}},
                     {{"code", "TQ1_5"}, {"state", "1"}, {"conds", {{{"cv", 0}}}}}}}};
  std::ofstream(saveFile(game)) << json{{"quest", quest}}.dump();

  const auto run = game.run("wait-state in_game 60\nprint quests\nprint slot item\ngive IT00002 100\nprint slot item\n",
                            {"--headless"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(block(run.out, "normal"), "normal 8 story 11\nTQ1_5:1\nMQ1_1:3\nSQ1_1:3\n") << run.out;

  const std::vector<json> items = printedSlots(run.out, "item");
  ASSERT_EQ(items.size(), 2u) << run.out;
  ASSERT_TRUE(items[0].is_object()) << run.out;
  const int experience = items[0].value("IT00002", 0);
  EXPECT_LT(experience, 18) << "the player starts at level 1";
  EXPECT_EQ(items[1]["IT00002"], experience + 100) << "level 3 now";
  std::ifstream saved(saveFile(game));
  EXPECT_EQ(json::parse(saved, nullptr, false)["item"]["IT00002"], experience + 100);
}

}  // namespace
