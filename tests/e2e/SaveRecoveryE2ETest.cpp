#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::GameRunner;

constexpr const char* SET_ASIDE_TOLD = "\"저장된 게임\" answered with its first button";
const std::string PLAY_AND_PRINT = std::string(velku::test::TO_PLAY) +
                                   "print state\nprint slot item\nprint slot map\nprint slot oven\nprint slot stand\n"
                                   "print slot nick\nprint slot quest\nprint map\n";

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct BadSpot {
  std::string what;
  // The slot that is replaced (or added) and its new text.
  std::string slot;
  std::string value;
  // Whether the file as a whole does not read, so that it is moved aside.
  bool setAside;
  // Whether the backup holds the same value in that slot, so that no copy of it reads.
  bool inBackupToo = false;
};

// The save file's text with one slot's value replaced by any text, well-formed JSON or not.
std::string withSlotText(json save, const std::string& slot, const std::string& value) {
  save.erase(slot);
  const std::string rest = save.dump();
  return "{\"" + slot + "\":" + value + (rest == "{}" ? "}" : "," + rest.substr(1));
}

// A returning player's save wrong in one place: the game reaches play with the rest of it, the
// map and machines as saved, an unreadable inventory taken from the backup, nothing raised. With
// no readable inventory at all the map still stands whole: no piece is taken for not being held.
TEST(SaveRecovery, OneBadSpotCostsOnlyItsSlot) {
  const BadSpot spots[] = {
      {"a number no double holds in an unknown slot", "zz", "1e309", true},
      {"an unknown slot nested past the limit", "zz", nested(100'000), true},
      {"a number no double holds in the inventory", "item", R"({"MN00001":1e309})", true},
      {"an inventory that is not a map", "item", R"("broken")", false},
      {"an inventory that is not a map, in the backup too", "item", R"("broken")", false, true},
  };
  for (const auto& spot : spots) {
    GameRunner game;
    velku::test::startReturningPlayer(game, velku::test::FIXED_CLOCK_MS);
    const auto before = game.run(std::string(velku::test::TO_PLAY) + "print map\n", velku::test::clockAt(velku::test::FIXED_CLOCK_MS));
    ASSERT_EQ(before.status, 0) << before.err;
    const json save = game.save();
    const json backup = json::parse(velku::test::readAll(game.saveFile().string() + ".bak"));
    ASSERT_TRUE(backup["item"].is_object()) << spot.what;
    const std::string text = withSlotText(save, spot.slot, spot.value);
    std::ofstream(game.saveFile(), std::ios::binary) << text;
    if (spot.inBackupToo)
      std::ofstream(game.saveFile().string() + ".bak", std::ios::binary) << withSlotText(backup, spot.slot, spot.value);

    const auto run = game.run(PLAY_AND_PRINT, velku::test::clockAt(velku::test::FIXED_CLOCK_MS), "VELKU_LOG=1");
    ASSERT_EQ(run.status, 0) << spot.what << "\n" << run.err;
    EXPECT_TRUE(velku::test::hasLine(run.out, "state in_game")) << spot.what;
    // With no readable copy the run goes on from an empty stock, and saves that.
    const json item = velku::test::printedSlot(run.out, "item");
    EXPECT_EQ(item, spot.inBackupToo ? json::object() : spot.slot == "item" ? backup["item"] : save["item"]) << spot.what;
    EXPECT_EQ(velku::test::linesStarting(run.out, "piece "), velku::test::linesStarting(before.out, "piece ")) << spot.what;
    for (const char* kept : {"map", "oven", "stand", "nick", "quest"})
      EXPECT_EQ(velku::test::printedSlot(run.out, kept), save.value(kept, json())) << spot.what << ": " << kept;
    EXPECT_EQ(velku::test::countOf(run.err, SET_ASIDE_TOLD), spot.setAside ? 1 : 0) << spot.what;

    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.saveFile().parent_path())) {
      if (!entry.path().filename().string().starts_with("default_uid.unreadable-")) continue;
      ++aside;
      EXPECT_EQ(velku::test::readAll(entry.path()), text) << spot.what << ": kept as it was";
    }
    EXPECT_EQ(aside, spot.setAside ? 1 : 0) << spot.what;
  }
}

}  // namespace
