/*
 * Checks the bakery's ovens, stands and freezers in the real game: how they start from a save, run
 * down their times, hand goods on and pay. A test usually calls prepare to play the opening and
 * write machine slots into the save, then runs a script of taps at the fixed clock and compares
 * two views of the result, the live machines from machineLines and the saved slots through record.
 * Prints are matched by their order in the output, so a print added to a script shifts the indexes
 * and counts checked after it.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "data/StringFormatter.h"
#include "view/gameobj/MapText.h"

namespace {

using nlohmann::json;
using velku::test::clockAt;
using velku::test::FIXED_CLOCK_MS;
using velku::test::GameRunner;
using velku::test::linesStarting;
using velku::test::printedSlot;
using velku::test::printedSlots;
using velku::test::TO_PLAY;

// A slot keeps each machine as JSON text under its number, so the text has to be parsed a second
// time. A slot that is no object, lacks the number or holds something other than text there gives
// null; text that does not parse gives a discarded value.
json record(const json& slot, const std::string& number) {
  return slot.contains(number) && slot[number].is_string() ? json::parse(slot[number].get<std::string>(), nullptr, false)
                                                           : json();
}

// The state and seconds left of a machine in the lines of `print machines`, in the order printed.
std::vector<std::pair<std::string, double>> machineLines(const std::string& out, const std::string& kind, int number) {
  std::vector<std::pair<std::string, double>> found;
  // The space at the end keeps machine 1 from matching 10.
  const std::string prefix = "machine " + kind + " " + std::to_string(number) + " ";
  for (const std::string& line : linesStarting(out, prefix)) {
    std::istringstream rest(line.substr(prefix.size()));
    std::pair<std::string, double> entry;
    // Reads the state and the seconds and leaves the rest of the line, such as a gauge, unread. A
    // line without a number after the state keeps 0 seconds.
    rest >> entry.first >> entry.second;
    found.push_back(entry);
  }
  return found;
}

// A returning player with the tutorial done, whose save holds the given machine slots.
void prepare(GameRunner& game, const json& slots) {
  // The opening needs a player without a name, so a game that already has a save just starts up.
  const bool fresh = !std::filesystem::exists(game.saveFile());
  const std::string script = fresh ? velku::test::playOpening() : "wait-state in_game 60\n";
  ASSERT_EQ(game.run(script, clockAt(FIXED_CLOCK_MS)).status, 0);
  json save = game.save();
  velku::test::markReturningPlayer(save, FIXED_CLOCK_MS);
  // Each named slot replaces the saved one whole, without merging, so the caller must give all it
  // wants kept. The run has ended by now and cannot save over the change.
  for (const auto& [name, value] : slots.items()) save[name] = value;
  game.writeSave(save);
}

// Builds a slot for two machines with the records stored as text, the form that record reads back.
// Without a second record, number 2 is an empty string.
json slotOf(const json& first, const json& second = nullptr) {
  json slot{{"jx", "test"}, {"TG", "default_tdb"}, {"1", first.dump()}};
  slot["2"] = second.is_null() ? "" : second.dump();
  return slot;
}

TEST(Machines, BreadGoesFromAnOverdueOvenToAStandThatSellsAndPays) {
  GameRunner game;
  prepare(game, {{"oven", {{"1", json{{"pos", "(7,7)"},
                                       {"state", "baking"},
                                       {"startTime", FIXED_CLOCK_MS - 3'600'000},
                                       {"bread", "QXBREAD0022"},
                                       {"btype", "bread"},
                                       {"cnt", 5}}
                                     .dump()}}},
                 {"freezer", slotOf({{"pos", "(7,11)"}, {"state", "delivered"}, {"startTime", FIXED_CLOCK_MS},
                                     {"material", "QXMETL0001"}})}});
  const json before = game.save()["item"];
  const auto run = game.run(
      std::string(TO_PLAY) + "print machines\nprint slot oven\n"
      "tap name oven_bake_done\nwait 1.5\nprint machines\nprint slot oven\nprint slot stand\nprint slot bread\n"
      "tap name freezer_delivered\nwait 1.5\nprint slot freezer\nprint slot item\n"
      "wait 26.5\nprint machines\nwait 1\nprint machines\ntap name stand_sold_out\nwait 1.5\nprint machines\n"
      "print slot stand\nprint slot item\n",
      clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err << run.out;

  const auto oven = machineLines(run.out, "oven", 1);
  ASSERT_EQ(oven.size(), 5u) << run.out;
  EXPECT_EQ(oven[0].first, "bake_done") << "overdue at start-up";
  // The slot went in as baking; finding bake_done in the first print, before any tap, shows that
  // start-up wrote the new state back.
  EXPECT_EQ(record(printedSlots(run.out, "oven").at(0), "1")["state"], "bake_done") << "re-saved at start-up";
  EXPECT_EQ(record(printedSlot(run.out, "oven"), "1")["state"], "stand_by");
  const json stand = record(printedSlots(run.out, "stand").at(0), "1");
  EXPECT_EQ(stand["state"], "selling");
  EXPECT_EQ(stand["bread"], "QXBREAD0022");
  EXPECT_EQ(stand["cnt"], 5);
  EXPECT_EQ(printedSlot(run.out, "bread")["QXBREAD0022"]["exp"], 1);
  EXPECT_EQ(record(printedSlot(run.out, "freezer"), "1")["state"], "stand_by");
  EXPECT_FALSE(record(printedSlot(run.out, "freezer"), "1").contains("material"));

  const auto sold = machineLines(run.out, "stand", 1);
  ASSERT_EQ(sold.size(), 5u);
  EXPECT_EQ(sold[0].first, "stand_by");
  EXPECT_EQ(sold[1].first, "selling");
  EXPECT_NEAR(sold[1].second, 30 - 1.5, 0.15) << "5 pieces of 6 s";
  EXPECT_EQ(sold[2].first, "selling");
  EXPECT_EQ(sold[3].first, "sold_out") << "after 30 s";
  EXPECT_EQ(sold[4].first, "stand_by") << "collected";
  EXPECT_EQ(record(printedSlot(run.out, "stand"), "1")["state"], "stand_by");
  const json item = printedSlot(run.out, "item");
  // The amounts add up from separate steps: 12 x 5 = 60 gold from the sale, 5 material from the
  // freezer, and 1 + 4 + 1 = 6 experience. A code missing from an inventory counts as 0.
  EXPECT_EQ(item.value("MN00001", 0), before.value("MN00001", 0) + 12 * 5) << "sell price x pieces, no costume bonus";
  EXPECT_EQ(item.value("IT00001", 0), before.value("IT00001", 0) + 5) << "the delivered material";
  EXPECT_EQ(item.value("IT00002", 0), before.value("IT00002", 0) + 1 + 4 + 1) << "bake, order and sale experience";
}

// The sale's start is saved as a moment on the clock, and both runs start from the same clock, so
// both should find about the same time left.
TEST(Machines, ARestartResumesARunningSaleAtItsTimeLeft) {
  GameRunner game;
  prepare(game, {{"stand", slotOf({{"pos", "(10,13)"},
                                    {"state", "selling"},
                                    {"startTime", FIXED_CLOCK_MS},
                                    {"bread", "QXBREAD0022"},
                                    {"btype", "bread"},
                                    {"cnt", 5}})}});
  const auto run = game.run("wait-state in_game 60\nprint machines\n", clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto resumed = machineLines(run.out, "stand", 1);
  ASSERT_EQ(resumed.size(), 1u) << run.out;
  EXPECT_EQ(resumed[0].first, "selling");
  EXPECT_LT(resumed[0].second, 30) << "the start-up time has passed";
  EXPECT_GT(resumed[0].second, 10);

  // Waits as long as the first run saw left, so the sale should be over by the second print: with
  // 25 s left it waits 25 s.
  const auto later = game.run("wait-state in_game 60\nprint machines\nwait " + std::to_string(resumed[0].second) +
                                  "\nprint machines\n",
                              clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(later.status, 0) << later.err;
  const auto lines = machineLines(later.out, "stand", 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].second, resumed[0].second, 0.2) << "the same clock, the same time left";
  EXPECT_EQ(lines[1].first, "sold_out");
}

// Reads a set of machine slots from the source tree's saves folder. A missing or broken file gives
// a discarded value rather than an exception.
json fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(VELKU_SOURCE_DIR) / "tests" / "e2e" / "saves" / (name + ".json"));
  return json::parse(in, nullptr, false);
}

TEST(Machines, EachFixtureSaveBringsItsMachineBack) {
  struct Case {
    const char* save;
    const char* kind;
    const char* state;
    double left;
  };
  // The last column is the time remaining if start-up took none; the checks accept up to 10 s
  // less. A sale of 30 s must show more than 20 and at most 30, and a finished machine, with 0,
  // more than -10 and at most 0.
  for (const Case& c : std::vector<Case>{{"baking_oven", "oven", "baking", 20},
                                         {"overdue_oven", "oven", "bake_done", 0},
                                         {"over_bake_oven", "oven", "over_bake", 0},
                                         {"selling_stand", "stand", "selling", 30},
                                         {"delivering_freezer", "freezer", "delivering", 290},
                                         {"gone_sick_freezer", "freezer", "gone_sick", 0}}) {
    GameRunner game;
    const json slots = fixture(c.save);
    ASSERT_TRUE(slots.is_object()) << c.save;
    prepare(game, slots);
    const auto run = game.run("wait-state in_game 60\nprint machines\n", clockAt(FIXED_CLOCK_MS));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = machineLines(run.out, c.kind, 1);
    ASSERT_EQ(lines.size(), 1u) << c.save << run.out;
    EXPECT_EQ(lines[0].first, c.state) << c.save;
    EXPECT_LE(lines[0].second, c.left) << c.save;
    EXPECT_GT(lines[0].second, c.left - 10) << c.save << ": only the start-up has passed";
  }
}

TEST(Machines, UnusableSlotsLeaveTheMachinesIdle) {
  GameRunner game;
  // The entries are unusable in different ways: a slot that is text, an empty record, one that
  // does not parse, keys other than the two stands' numbers, and a freezer record with no position
  // and a start time that is not a number.
  prepare(game, {{"oven", "not an object"},
                 {"stand", {{"1", ""}, {"2", "{broken"}, {"x", "{}"}, {"9", "{}"}}},
                 {"freezer", slotOf({{"state", "delivering"}, {"startTime", "soon"}, {"material", "QXMETL9999"}})}});
  const auto run = game.run("wait-state in_game 60\nprint machines\nprint slot stand\n", clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err;
  for (const auto& [kind, number] : std::vector<std::pair<std::string, int>>{{"oven", 1}, {"stand", 1}, {"stand", 2}, {"freezer", 1}}) {
    const auto lines = machineLines(run.out, kind, number);
    ASSERT_EQ(lines.size(), 1u) << kind << number << run.out;
    EXPECT_EQ(lines[0].first, "stand_by") << kind << number;
  }
  // The record parses again, so start-up has replaced the broken text with an idle stand.
  EXPECT_EQ(record(printedSlot(run.out, "stand"), "2")["state"], "stand_by") << "the re-save after start-up";
}

}  // namespace

TEST(Machines, ADeliveringFreezerIsHurriedFromItsProgressPopup) {
  GameRunner game;
  prepare(game, fixture("delivering_freezer"));
  const std::string shot = (game.file("storage") / "freezer_popup.png").string();
  // The delivery has nearly 290 s to go, far more than the script waits, so a delivered freezer
  // can come only from the hurry. MN00002 pays for it and is given first.
  const auto run = game.run(std::string(TO_PLAY) + "give MN00002 10\ntap object freezer\nwait 1\nshot " + shot +
                                "\ntap name cashBtn\nwait 3\nprint machines\nprint slot freezer\n",
                            clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const auto lines = machineLines(run.out, "freezer", 1);
  ASSERT_EQ(lines.size(), 1u) << run.out;
  EXPECT_EQ(lines[0].first, "delivered");
  EXPECT_EQ(record(printedSlot(run.out, "freezer"), "1")["state"], "delivered");
  EXPECT_TRUE(std::filesystem::exists(shot));
}

// The gained amounts rise over the freezer after a harvest; a tap on the freezer meanwhile goes
// through them to the freezer: its order screen opens at once. (The player is at level 2 first, so
// that the harvest brings no level-up notice.)
TEST(Machines, AHarvestedFreezerOrdersAgainWhileItsGainsRiseOverIt) {
  GameRunner game;
  prepare(game, fixture("delivering_freezer"));
  // The three taps on the freezer differ by its state: the first opens the progress popup that
  // cashBtn hurries, the second harvests, the third orders. The last comes 1.5 s after the harvest
  // because the gains must still be rising; a longer wait might no longer test the tap through
  // them.
  const auto run = game.run(std::string(TO_PLAY) +
                                "give MN00002 10\ngive IT00002 30\nwait 1\ntap name checkBtn\nwait 1\n"
                                "tap object freezer\nwait 1\ntap name cashBtn\nwait 3\ntap object freezer\nwait 1.5\n"
                                "tap object freezer\nwait 1\ntap name DP_QXMETL0001\nwait 1\nprint hud\nprint machines\n",
                            clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const auto lines = machineLines(run.out, "freezer", 1);
  ASSERT_EQ(lines.size(), 1u) << run.out;
  EXPECT_EQ(lines[0].first, "delivering") << "ordered again";
}

namespace {

// Ends with its own newline, so the next command can follow directly. With two ovens it reaches
// number 1.
constexpr const char* TAP_OVEN = "tap object oven\n";

}  // namespace

TEST(Machines, TheIdleOvenBakesTheBreadChosenOnItsScreen) {
  GameRunner game;
  prepare(game, json::object());
  const std::string shot = (game.file("storage") / "bread_screen.png").string();
  const auto run = game.run(std::string(TO_PLAY) + "give IT00001 20\n" + TAP_OVEN + "wait 1\nshot " + shot +
                                "\ntap name DP_QXBREAD0022\nwait 0.5\ntap name makebtn\nwait 1\nprint machines\nprint slot oven\n",
                            clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const auto lines = machineLines(run.out, "oven", 1);
  ASSERT_EQ(lines.size(), 1u) << run.out;
  EXPECT_EQ(lines[0].first, "baking");
  const json oven = record(printedSlot(run.out, "oven"), "1");
  EXPECT_EQ(oven["state"], "baking");
  EXPECT_EQ(oven["bread"], "QXBREAD0022");
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(Machines, MaterialIsOrderedFromTheOrderScreenHurriedAndHarvested) {
  GameRunner game;
  prepare(game, json::object());
  const json before = game.save()["item"];
  const std::string shot = (game.file("storage") / "material_order.png").string();
  // The prints bracket the steps: machines after the order, the hurry and the harvest, the slots
  // after the first and the last of these.
  const auto run = game.run(std::string(TO_PLAY) +
                                "give MN00001 100\ngive MN00002 10\ntap object freezer\nwait 1\nshot " + shot +
                                "\ntap name DP_QXMETL0001\nwait 2\nprint machines\nprint slot freezer\nprint slot item\n"
                                "tap object freezer\nwait 1\ntap name cashBtn\nwait 2\nprint machines\n"
                                "tap object freezer\nwait 2\nprint machines\nprint slot freezer\nprint slot item\n",
                            clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_TRUE(std::filesystem::exists(shot));
  const auto freezer = machineLines(run.out, "freezer", 1);
  ASSERT_EQ(freezer.size(), 3u) << run.out;
  EXPECT_EQ(freezer[0].first, "delivering");
  EXPECT_EQ(freezer[1].first, "delivered") << "hurried";
  EXPECT_EQ(freezer[2].first, "stand_by") << "harvested";

  const json ordered = record(printedSlots(run.out, "freezer").at(0), "1");
  EXPECT_EQ(ordered["state"], "delivering");
  EXPECT_EQ(ordered["material"], "QXMETL0001");
  EXPECT_EQ(record(printedSlot(run.out, "freezer"), "1")["state"], "stand_by");
  const json paid = printedSlots(run.out, "item").at(0);
  EXPECT_EQ(paid.value("MN00001", 0), before.value("MN00001", 0) + 100 - 5) << "the order's gold";
  const json item = printedSlot(run.out, "item");
  EXPECT_EQ(item.value("MN00002", 0), before.value("MN00002", 0) + 10 - 1) << "a minute's hurry";
  EXPECT_EQ(item.value("IT00001", 0), before.value("IT00001", 0) + 5) << "the delivered material";
  EXPECT_EQ(item.value("IT00002", 0), before.value("IT00002", 0) + 4) << "the order's experience";
}

namespace {

// The default bakery with a second oven at (12, 7), beside the first. Room for it comes with the first
// map extension, which also grows the bakery by a row and a column: the pieces then lie one cell nearer
// the street, the second oven at (11, 6), on the screen's left.
json withSecondOven(const json& save) {
  // The inventory and the map are changed together: two ovens owned and one extension, then the
  // piece laid on its cell. The save must hold an item slot and a map that decodes.
  json item = save["item"];
  item["QXDECO0030"] = 2;
  item["QXEXTEND0001"] = 1;
  json map = save["map"];
  std::vector<std::string> cells = velku::StringFormatter::split(*velku::MapText::decode(map["mapData"]), ',');
  // Cells run row by row from (6, 6), 8 to a row, so (12, 7) is index 6 x 8 + 1 = 49.
  const std::size_t at = (12 - 6) * 8 + (7 - 6);
  cells.at(at) = cells.at(at).substr(0, cells.at(at).find('|')) + "|30_0";
  map["mapData"] = velku::MapText::encode(velku::StringFormatter::join(cells, ","));
  // Just the two changed slots are returned, whole, as prepare replaces slots rather than merging
  // them.
  return {{"map", map}, {"item", item}};
}

}  // namespace

TEST(Machines, TheWholeProductionLoopIsPlayedByTaps) {
  GameRunner game;
  prepare(game, json::object());
  const json before = game.save()["item"];
  const std::string shot = (game.file("storage") / "bread_screen.png").string();
  // Three taps on the freezer: idle, it opens the order screen; delivering, its progress popup;
  // delivered, it is harvested.
  const std::string order =
      "tap object freezer\nwait 1\ntap name DP_QXMETL0001\nwait 2\n"
      "tap object freezer\nwait 1\ntap name cashBtn\nwait 2\ntap object freezer\nwait 2\nprint slot freezer\n";
  // The oven answers by its state in the same way: the bread screen, then the progress popup with
  // cashsellbtn, then the move to the stand. Each part of the script relies on the state the one
  // before it left, so their order is fixed.
  const std::string bake = std::string(TAP_OVEN) + "wait 1\nshot " + shot +
                           "\ntap name DP_QXBREAD0022\nwait 0.5\ntap name makebtn\nwait 2\nprint slot oven\n" + TAP_OVEN +
                           "wait 1\ntap name cashsellbtn\nwait 2\nprint machines\n" + TAP_OVEN +
                           "wait 2\nprint machines\nprint slot oven\nprint slot stand\n";
  // One second more than the sale's 30 s, so that the stand is sold out when tapped.
  const std::string sell = "wait 31\nprint machines\ntap object stand\nwait 2\nprint machines\nprint slot stand\nprint slot item\n";
  const auto run = game.run(std::string(TO_PLAY) + "give MN00001 100\ngive MN00002 10\n" + order + bake + sell,
                            clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_TRUE(std::filesystem::exists(shot));

  EXPECT_EQ(record(printedSlot(run.out, "freezer"), "1")["state"], "stand_by") << "ordered, hurried, harvested";
  const auto ovenSlots = printedSlots(run.out, "oven");
  ASSERT_EQ(ovenSlots.size(), 2u);
  EXPECT_EQ(record(ovenSlots[0], "1")["state"], "baking");
  EXPECT_EQ(record(ovenSlots[0], "1")["bread"], "QXBREAD0022");
  EXPECT_EQ(record(ovenSlots[1], "1")["state"], "stand_by") << "moved to a stand";

  const auto oven = machineLines(run.out, "oven", 1);
  ASSERT_EQ(oven.size(), 4u) << run.out;
  EXPECT_EQ(oven[0].first, "bake_done") << "hurried";
  EXPECT_EQ(oven[1].first, "stand_by");
  const auto stand = machineLines(run.out, "stand", 1);
  ASSERT_EQ(stand.size(), 4u);
  EXPECT_EQ(stand[1].first, "selling");
  EXPECT_EQ(stand[2].first, "sold_out");
  EXPECT_EQ(stand[3].first, "stand_by") << "collected";
  const auto standSlots = printedSlots(run.out, "stand");
  ASSERT_EQ(standSlots.size(), 2u);
  EXPECT_EQ(record(standSlots[0], "1")["bread"], "QXBREAD0022");
  EXPECT_EQ(record(standSlots[1], "1")["state"], "stand_by");

  const json item = printedSlot(run.out, "item");
  // Gold ends at +100 - 5 + 60 = +155 and cash at +10 - 1 - 1 = +8; the 5 delivered pieces of
  // material go into the one bake.
  EXPECT_EQ(item.value("MN00001", 0), before.value("MN00001", 0) + 100 - 5 + 12 * 5) << "order paid, sale collected";
  EXPECT_EQ(item.value("MN00002", 0), before.value("MN00002", 0) + 10 - 1 - 1) << "two hurries of under a minute";
  EXPECT_EQ(item.value("IT00001", 0), before.value("IT00001", 0) + 5 - 5) << "delivered, then baked";
  EXPECT_EQ(item.value("IT00002", 0), before.value("IT00002", 0) + 4 + 1 + 1) << "order, bake and sale experience";
}

TEST(Machines, ASecondIdleOvenBakesTheRememberedRecipeWithoutTheScreen) {
  GameRunner game;
  // The opening is played here first, as withSecondOven needs a saved map to change; prepare then
  // finds the save and just starts up.
  ASSERT_EQ(game.run(velku::test::playOpening(), clockAt(FIXED_CLOCK_MS)).status, 0);
  prepare(game, withSecondOven(game.save()));
  const json before = game.save()["item"];
  const std::string shot = (game.file("storage") / "remembered.png").string();
  // The first oven's bake sets the recipe; the second is then tapped at a screen point, since
  // tapping by name reaches the first. The point depends on where the extended bakery is drawn, so
  // a change to the map or camera can move it.
  const auto run = game.run(std::string(TO_PLAY) + "give IT00001 20\nprint map\n" + TAP_OVEN +
                                "wait 1\ntap name DP_QXBREAD0022\nwait 0.5\ntap name makebtn\nwait 2\nprint machines\nshot " +
                                shot + "\n"
                                "tap 240 330\nwait 2\nprint machines\nprint slot oven\nprint slot item\n",
                            clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  // Checked before the results of the taps, because the screen point is right only with the oven
  // on this cell.
  ASSERT_NE(run.out.find("piece QXDECO0030 (11,6) 0 "), std::string::npos) << run.out;
  EXPECT_TRUE(std::filesystem::exists(shot));
  const auto first = machineLines(run.out, "oven", 1);
  const auto second = machineLines(run.out, "oven", 2);
  ASSERT_EQ(first.size(), 2u) << run.out;
  ASSERT_EQ(second.size(), 2u) << run.out;
  EXPECT_EQ(first[0].first, "baking");
  EXPECT_EQ(second[0].first, "stand_by");
  EXPECT_EQ(second[1].first, "baking") << "one tap, no choice";
  EXPECT_EQ(record(printedSlot(run.out, "oven"), "2")["bread"], "QXBREAD0022");
  EXPECT_EQ(printedSlot(run.out, "item").value("IT00001", 0), before.value("IT00001", 0) + 20 - 5 - 5);
}

namespace {

// The butter bread at its first threshold and 12000 gold, the price of its grade-2 study.
void prepareStudy(GameRunner& game) {
  prepare(game, {{"bread", {{"QXBREAD0022", {{"code", "QXBREAD0022"}, {"exp", 20}, {"level", 1}, {"isOpen", 1}, {"isVisible", 1}}}}}});
  json save = game.save();
  // Set in the save after prepare, as an item slot passed to it would replace the whole inventory.
  save["item"]["MN00001"] = 12000;
  game.writeSave(save);
}

}  // namespace

TEST(Machines, ARecipeIsStudiedForGoldFromTheHelpFriendButton) {
  // The study succeeds at 80 %: the seeds are tried in turn until one does, and every run pays.
  bool studied = false;
  // At 80 % four failures in a row have a chance of 0.2^4 = 0.16 %. Each seed gets a game of its
  // own, so that a study paid for by one leaves the next its full 12000 gold.
  for (int seed = 1; seed <= 4 && !studied; ++seed) {
    SCOPED_TRACE(seed);
    GameRunner game;
    prepareStudy(game);
    const std::string list = (game.file("storage") / "study_list.png").string();
    const std::string study = (game.file("storage") / "study_popup.png").string();
    const auto run = game.run(std::string(TO_PLAY) + "tap name helpfriend\nwait 1\nshot " + list +
                                  "\ntap name upgradebtn\nwait 1\nshot " + study +
                                  "\ntap name goldBtn\nwait 1\nprint slot bread\nprint slot item\n",
                              clockAt(FIXED_CLOCK_MS), "VELKU_RANDOM_SEED=" + std::to_string(seed));
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(std::filesystem::exists(list));
    EXPECT_TRUE(std::filesystem::exists(study));
    // The default of -1 tells a missing gold entry from one of 0.
    EXPECT_EQ(printedSlot(run.out, "item").value("MN00001", -1), 0) << run.out;
    const int level = printedSlot(run.out, "bread")["QXBREAD0022"].value("level", 0);
    // A failed study leaves level 1 and is no error here; the loop then goes on with the next
    // seed.
    EXPECT_TRUE(level == 1 || level == 2) << run.out;
    studied = level == 2;
  }
  EXPECT_TRUE(studied);
}

TEST(Machines, TheFreeStudyShowsItsNoticeAndChangesNothing) {
  GameRunner game;
  prepareStudy(game);
  const std::string notice = (game.file("storage") / "free_study.png").string();
  const auto run = game.run(std::string(TO_PLAY) + "tap name helpfriend\nwait 1\ntap name upgradebtn\nwait 1\n"
                                "tap name friendBtn\nwait 1\nshot " + notice + "\ntap name checkbtn\nwait 1\n"
                                "print slot bread\nprint slot item\ntap name backbtn\nwait 0.5\n",
                            clockAt(FIXED_CLOCK_MS), "VELKU_RANDOM_SEED=1");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_TRUE(std::filesystem::exists(notice));
  EXPECT_EQ(printedSlot(run.out, "bread")["QXBREAD0022"].value("level", 0), 1) << run.out;
  EXPECT_EQ(printedSlot(run.out, "item").value("MN00001", -1), 12000) << run.out;
}

// A progress popup left open closes itself when its countdown ends; the sanitizers watch that
// nothing reaches the closed popup afterwards.
TEST(Machines, AProgressPopupLeftOpenPastItsEndClosesCleanly) {
  const struct {
    const char* save;
    const char* machine;
    const char* endState;
  } cases[] = {{"baking_oven", "oven", "bake_done"}, {"selling_stand", "stand", "sold_out"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.save);
    GameRunner game;
    prepare(game, fixture(c.save));
    // 40 s outlast both countdowns, 20 s for the oven and 30 s for the stand, and the script never
    // closes the popup itself.
    const auto run = game.run(std::string(TO_PLAY) + "tap object " + c.machine + "\nwait 40\nprint machines\n",
                              clockAt(FIXED_CLOCK_MS));
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    // The undefined-behaviour sanitizer prints its findings and by default lets the program go on
    // to a normal exit, so the status alone would not show them.
    EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
    const auto lines = machineLines(run.out, c.machine, 1);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    EXPECT_EQ(lines[0].first, c.endState);
  }
}

// The game quits while the bread goes from the oven to a stand: nothing of the bakery is left
// behind (the leak checker of the sanitizer build fails the run otherwise).
TEST(Machines, QuittingDuringTheHarvestGaugeLeavesNothingBehind) {
  GameRunner game;
  prepare(game, fixture("overdue_oven"));
  // 0.3 s is short enough to quit with the gauge still running; the print just before the quit
  // lets the test confirm it.
  const auto run = game.run(std::string(TO_PLAY) + "tap name oven_bake_done\nwait 0.3\nprint machines\nquit\n",
                            clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_NE(run.out.find(" gauge 빵 꺼내는 중"), std::string::npos) << "quit while the gauge runs\n" << run.out;
  EXPECT_EQ(run.err.find("LeakSanitizer"), std::string::npos) << run.err;
}
