// A returning player's save wrong in one place: the start reaches play, the other slots and the
// backup stay as they were (but for the slots every start writes), and no count goes up.
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "view/gameobj/MapText.h"

namespace {

using nlohmann::json;
using velku::test::clockAt;
using velku::test::FIXED_CLOCK_MS;
using velku::test::GameRun;
using velku::test::GameRunner;

constexpr const char* COUNTED[] = {"MN00001", "MN00002", "MN00003", "MN00005", "IT00001", "QXDECO0001", "QXDECO0002"};

std::filesystem::path backupOf(const GameRunner& game) { return game.saveFile().string() + ".bak"; }

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

struct Start {
  GameRun run;
  json before;
  json after;
  std::string backupBefore;
  std::string backupAfter;
};

// Puts the save and its backup in a fresh storage folder and starts the game on them.
Start startOn(const json& save, const std::string& backup, const std::string& script) {
  GameRunner game;
  game.writeSave(save);
  writeBytes(backupOf(game), backup);
  Start start{{}, save, {}, backup, {}};
  start.run = game.run(script, clockAt(FIXED_CLOCK_MS));
  start.after = game.save();
  start.backupAfter = velku::test::readAll(backupOf(game));
  return start;
}

std::string withMapText(const std::string& text) { return velku::MapText::encode(text); }

TEST(SaveSlots, ASaveWrongInOnePlaceReachesPlayAndChangesNothingElse) {
  GameRunner returning;
  velku::test::startReturningPlayer(returning, FIXED_CLOCK_MS, [](json& save) {
    save["letter"] = json::array({{{"sn", "1"}, {"mtyp", 1}, {"item", {{"code", "MN00001"}, {"cnt", 100}}}}});
  });
  const json save = returning.save();
  const std::string backup = velku::test::readAll(backupOf(returning));
  ASSERT_TRUE(save.is_object());
  const std::string toPlay = std::string(velku::test::TO_PLAY) + "print quests\n";

  // What a start of the unchanged save writes by itself.
  const Start control = startOn(save, backup, toPlay);
  ASSERT_EQ(control.run.status, 0) << control.run.err;
  std::set<std::string> writtenByEveryStart;
  for (const auto& [slot, value] : control.after.items())
    if (!save.contains(slot) || save[slot] != value) writtenByEveryStart.insert(slot);

  const std::string cell = "1_0|0_0";
  const struct {
    const char* name;
    const char* slot;
    std::function<void(json&)> alter;
    bool asksTheName = false;
  } cases[] = {
      {"an oven record's state is a number", "oven", [](json& s) { s["oven"]["1"] = R"({"state":5})"; }},
      {"a stand record's helper is no text", "stand",
       [](json& s) { s["stand"]["1"] = R"({"state":"stand_by","helper":{"uid":1,"tdb":[]}})"; }},
      {"a freezer record is broken JSON", "freezer", [](json& s) { s["freezer"]["1"] = "{\"state\":"; }},
      {"the name is missing", "nick", [](json& s) { s.erase("nick"); }, true},
      {"the name is a number", "nick", [](json& s) { s["nick"] = 5; }, true},
      {"the map is no object", "map", [](json& s) { s["map"] = "map"; }},
      {"the map text is missing", "map", [](json& s) { s["map"].erase("mapData"); }},
      {"the map text is a number", "map", [](json& s) { s["map"]["mapData"] = 7; }},
      {"the map text is one cell", "map", [&](json& s) { s["map"]["mapData"] = withMapText(cell); }},
      {"the map text is three cells", "map",
       [&](json& s) { s["map"]["mapData"] = withMapText(cell + "," + cell + "," + cell); }},
      {"the map text has no separators", "map", [](json& s) { s["map"]["mapData"] = withMapText("garbage"); }},
      {"a quest entry is broken", "quest",
       [](json& s) { s["quest"]["data"] = json::array({{{"code", "MQ1_1"}, {"state", "1"}, {"conds", "x"}}}); }},
      {"the quest index is at the top", "quest", [](json& s) { s["quest"]["lastNormalIndex"] = 2147483647; }},
      {"a letter takes gold", "letter", [](json& s) { s["letter"][0]["item"]["cnt"] = -500; }},
      {"a letter names no item", "letter", [](json& s) { s["letter"][0]["item"]["code"] = "QXGONE0001"; }},
      {"gold is below the range", "item", [](json& s) { s["item"]["MN00001"] = -2147483649.0; }},
      {"gold is a huge text", "item", [](json& s) { s["item"]["MN00001"] = "1e20"; }},
      {"the attendance time is huge", "daily_count", [](json& s) { s["daily_count"]["time"] = 1e308; }},
      {"the attendance slot is no object", "daily_count", [](json& s) { s["daily_count"] = "x"; }},
      {"the attendance days are NaN text", "daily_count", [](json& s) { s["daily_count"]["idx"] = "NaN"; }},
      // A value the parser cannot hold and a malformed item slot belong here too, once the file is
      // read slot by slot and a slot that does not read is taken from the backup.
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json altered = save;
    c.alter(altered);
    const Start start = startOn(altered, backup, c.asksTheName ? velku::test::playOpening() + "print quests\n" : toPlay);
    ASSERT_EQ(start.run.status, 0) << start.run.err;
    ASSERT_TRUE(start.after.is_object());
    // The backup is the save before the start's last write: it too holds the other slots as they were.
    const json backupAfter = json::parse(start.backupAfter, nullptr, false);
    for (const auto& [slot, value] : altered.items()) {
      // Naming the bakery again writes the name and what the opening hands out.
      const bool named = c.asksTheName && (slot == "item" || slot == "userData");
      if (slot == c.slot || writtenByEveryStart.count(slot) > 0 || named) continue;
      EXPECT_EQ(start.after.value(slot, json()), value) << "slot " << slot;
      if (start.backupAfter != start.backupBefore) {
        EXPECT_EQ(backupAfter.value(slot, json()), value) << "backup slot " << slot;
      }
    }
    if (std::string(c.slot) == "map") {
      EXPECT_EQ(start.after["map"], altered["map"]) << "the unreadable map is not written over";
    }
    for (const char* code : COUNTED) {
      // A count that is itself the case is held in range, not kept.
      if (std::string(c.slot) == "item" && std::string(code) == "MN00001") continue;
      const json& held = control.after["item"].value(code, json(0));
      EXPECT_LE(start.after["item"].value(code, json(0)), held) << code;
    }
  }
}

}  // namespace
