/*
 * Runs the game on short scripts and checks what script commands promise: what they print, what
 * reaches the save, and how a run ends. A finished run exits with 0, a command that finds its
 * target missing during play with 1, and a refused argument or clock setting with 2, before a save
 * exists. The last tests cover the random seed and the fixed clock, on which repeatable
 * screenshots depend. Results are read back from printed lines, error output, the save file and
 * pictures.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::clockAt;
using velku::test::countOf;
using velku::test::GameRunner;
using velku::test::readAll;

constexpr double NEW_YEAR_MS = 1'767'225'600'000;  // 2026-01-01 00:00:00 UTC

// The JSON after "PREFIX " on the printed line that starts with it.
json printed(const std::string& out, const std::string& prefix) {
  // The first matching line wins, so a caller that wants a later one passes only the tail of the
  // output. The space after the prefix keeps "slot item" from matching a longer slot name. A
  // missing line and malformed JSON both give a discarded value, which is not an object and equals
  // nothing a test expects.
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(prefix + " ")) return json::parse(line.substr(prefix.size() + 1), nullptr, false);
  }
  return json::value_t::discarded;
}

// The amounts are followed through three places. If the first hud shows 300 gold, the slot print
// must hold 800 after the gift of 500, and the second hud and the save must both hold 801 after
// the gift of 1.
TEST(ScriptCommands, AScriptPreparesANewPlayerAndTheSaveKeepsIt) {
  GameRunner game;
  // The last gift is saved in the frame that quits: the run waits for that write.
  const auto run = game.run(velku::test::playOpening() + "print hud\ngive MN00001 500\nprint slot item\ngive MN00001 1\n"
                            "print hud\nquit\n",
                            clockAt(NEW_YEAR_MS));
  ASSERT_EQ(run.status, 0) << run.err;
  const json hud = printed(run.out, "hud");
  ASSERT_TRUE(hud.is_object()) << run.out;
  for (const char* key : {"hearts", "gold", "cash", "level", "experience", "material", "decoration"})
    EXPECT_TRUE(hud[key].is_string()) << key << " in " << run.out;
  // The hud gives its figures as text. The sum relies on gold being plain digits, since stoi stops
  // at the first other character: "1,200" would read as 1.
  const int gold = std::stoi(hud["gold"].get<std::string>()) + 500;

  EXPECT_EQ(printed(run.out, "slot item")["MN00001"], gold) << run.out;
  // The head-up display shows what was given, as after any gain in play.
  const auto lastHud = run.out.rfind("hud ");
  // Without this check a missing hud line would make the substr below throw instead of reporting a
  // plain failure.
  ASSERT_NE(lastHud, std::string::npos);
  EXPECT_EQ(printed(run.out.substr(lastHud), "hud")["gold"], std::to_string(gold + 1)) << run.out;
  EXPECT_EQ(game.save()["item"]["MN00001"], gold + 1);
}

// A returning player past the tutorial (whose taps the tutorial would hold) who has not agreed
// to the terms yet.
TEST(ScriptCommands, NamedControlsAndDialogAnswersAreUsedAsAPlayerWould) {
  GameRunner game;
  game.writeSave({{"nick", "벨쿠빵집"}, {"quest", {{"lastNormalIndex", 5}}}});
  // The terms dialog: "이용 약관" opens the terms and asks again, closing asks again, then the
  // headless stand-in confirms.
  const auto run = game.run(
      "native answer 1\nnative answer -1\nwait-state in_game 60\ntap name main_heartbox\nprint slot config\n",
      {"--headless"}, "VELKU_LOG=1");
  ASSERT_EQ(run.status, 0) << run.err;
  // Two scripted answers and one default answer make three showings of the same dialog, and each
  // must be logged exactly once. A script answer that was ignored or used twice would change one
  // of these counts.
  EXPECT_EQ(countOf(run.err, "\"중요공지\" answered by the script with button 1"), 1);
  EXPECT_EQ(countOf(run.err, "\"중요공지\" answered by the script with button -1"), 1);
  EXPECT_EQ(countOf(run.err, "\"중요공지\" answered with its first button"), 1);
  EXPECT_EQ(printed(run.out, "slot config"), json({{"isContracted", true}})) << run.out;
  EXPECT_EQ(countOf(run.err, "no batch InviteFriendFeedBatch"), 0) << "the heart box runs its own batch";
}

TEST(ScriptCommands, CommandsThatFindNothingExitWithOneAndLeaveTheSave) {
  struct Case {
    const char* command;
    const char* failure;
  };
  const Case cases[] = {
      {"give MN99999 1", "line 2: give: no item \"MN99999\" in the catalogue"},
      {"tap name no_such_button", "line 2: tap name: no visible, touchable object named \"no_such_button\""},
      {"tap object QXDECO9999", "line 2: tap object: no object kind \"QXDECO9999\""},
      {"print figures_of_nobody", "line 2: print: nothing prints \"figures_of_nobody\""},
      {"type 빵집", "line 2: type: no text field has the focus"},
  };
  // One player serves every case. That works because each failed command must leave the save byte
  // for byte as it was, so the next case starts from the same state.
  GameRunner game;
  ASSERT_EQ(game.run(velku::test::playOpening(), {"--headless"}).status, 0);
  const std::string saved = readAll(game.saveFile());
  for (const Case& c : cases) {
    const auto run = game.run(std::string("wait-state in_game 60\n") + c.command + "\n", {"--headless"});
    EXPECT_EQ(run.status, 1) << c.command;
    // The whole error output is compared, so any extra line fails too.
    EXPECT_EQ(run.err, std::string("velku-bakery: ") + c.failure + "\n");
    EXPECT_EQ(readAll(game.saveFile()), saved) << c.command;
  }
}

TEST(ScriptCommands, BadArgumentsExitWithTwoBeforeAnythingIsSaved) {
  struct Case {
    const char* script;
    std::vector<std::string> options;
    const char* environment;
    const char* failure;
  };
  // Number cases sit just outside the accepted range: 2147483648 is one above the largest 32-bit
  // signed value, 0 is one below the first object index, and -2 is one below the -1 that closes a
  // dialog. The last two cases leave the script valid and break an option and a setting instead.
  const Case cases[] = {
      {"print slot ../item\n", {}, "", "line 1: print slot: \"../item\" is not a name"},
      {"give MN00001 1.5\n", {}, "", "line 1: give: \"1.5\" is not a whole number from 0 to 2147483647"},
      {"give MN00001 2147483648\n", {}, "", "line 1: give: \"2147483648\" is not a whole number"},
      {"tap object QXDECO0006 0\n", {}, "", "line 1: tap object: \"0\" is not a whole number from 1"},
      {"native answer -2\n", {}, "", "line 1: native answer: \"-2\" is not a button"},
      {"quit\n", {"--clock", "soon"}, "", "--clock takes milliseconds since the epoch, not \"soon\""},
      {"quit\n", {}, "VELKU_HEADLESS_CLOCK_START=x", "the setting headless_clock_start takes milliseconds"},
  };
  for (const Case& c : cases) {
    // A new game folder for each case, because the check below needs a folder where no save has
    // ever been written.
    GameRunner game;
    std::vector<std::string> options = {"--headless"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const auto run = game.run(c.script, options, c.environment);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.err.find(c.failure), std::string::npos) << run.err;
    // Counting line ends shows that the refusal is a single line, with nothing logged around it.
    EXPECT_EQ(countOf(run.err, "\n"), 1) << run.err;
    EXPECT_FALSE(std::filesystem::exists(game.saveFile())) << c.script;
  }
}

// A seed that is not a number only costs repeatability: the run goes on with unseeded draws.
TEST(ScriptCommands, ASeedThatIsNotANumberIsLoggedAndTheRunGoesOn) {
  GameRunner game;
  // A bad seed ends with status 0, unlike a bad headless_clock_start, which ends with 2.
  const auto run = game.run("quit\n", {"--headless"}, "VELKU_LOG=1 VELKU_RANDOM_SEED=abc");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(countOf(run.err, "the setting random_seed takes a number from 0 to 4294967295, not \"abc\"; draws stay unseeded"), 1)
      << run.err;
}

// The loading screen shows the tips in a shuffled order.
TEST(ScriptCommands, ASeededRunWithAFixedClockRepeatsExactly) {
  // Every shot comes from a fresh game, so no save from an earlier run can influence the picture.
  // The status check is an EXPECT because an ASSERT cannot be used in a function that returns a
  // value.
  const auto loadingShot = [](const std::string& seed) {
    GameRunner game;
    const auto run = game.run("wait 4\nshot loading.png\n", clockAt(NEW_YEAR_MS), "VELKU_RANDOM_SEED=" + seed);
    EXPECT_EQ(run.status, 0) << run.err;
    return readAll(game.file("loading.png"));
  };
  const std::string first = loadingShot("7");
  // Two empty results would compare equal below and prove nothing.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(loadingShot("7"), first);
  // Another seed has to change the picture; otherwise the match above would also pass if the seed
  // were ignored.
  EXPECT_NE(loadingShot("8"), first);
}

// A save that cannot be read is moved aside under the time the data layer reads.
TEST(ScriptCommands, TheFixedClockIsTheWallClockOfTheGame) {
  // The same moment is set in two ways, by command-line option and by settings.json. The cast to a
  // whole number matters, since to_string on a double would add ".000000" to the milliseconds.
  const struct {
    std::vector<std::string> options;
    std::string settings;
  } starts[] = {
      {clockAt(NEW_YEAR_MS), "{}"},
      {{"--headless"}, json{{"headless_clock_start", std::to_string(static_cast<long long>(NEW_YEAR_MS))}}.dump()}};
  for (const auto& start : starts) {
    GameRunner game;
    // The game has not run yet and ofstream creates no folders, so the save's folder must be made
    // first.
    std::filesystem::create_directories(game.saveFile().parent_path());
    std::ofstream(game.saveFile()) << "{not json";
    std::ofstream(game.file("storage") / "settings.json") << start.settings;
    ASSERT_EQ(game.run(velku::test::playOpening(), start.options).status, 0);
    int movedAside = 0;
    // The expected name carries the fixed date, hour and minute, 2026-01-01 00:00, and leaves open
    // what follows. A file named after the machine's real time would not be counted.
    for (const auto& entry : std::filesystem::directory_iterator(game.saveFile().parent_path()))
      movedAside += entry.path().filename().string().starts_with("default_uid.unreadable-20260101-0000");
    EXPECT_EQ(movedAside, 1) << start.settings;
  }
}

}  // namespace
