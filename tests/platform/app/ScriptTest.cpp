#include "platform/app/Script.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

using platform::ScriptArgument;
using platform::ScriptCommands;
using platform::ScriptHost;
using platform::ScriptRunner;
using platform::StepOutcome;

// Records what the script does, one text per action.
class RecordingHost : public ScriptHost {
 public:
  void pointer(Pointer phase, float x, float y) override {
    const char* names[] = {"down", "move", "up"};
    log.push_back(std::string(names[static_cast<int>(phase)]) + " " + std::to_string(static_cast<int>(x)) + "," +
                  std::to_string(static_cast<int>(y)));
  }
  void backKey() override { log.push_back("back"); }
  bool screenshot(const std::filesystem::path& file) override {
    log.push_back("shot " + file.string());
    return file.extension() == ".png";
  }
  std::vector<std::string> log;
};

class ScriptTest : public velku::test::CleanStateTest {
 protected:
  ScriptRunner::Status runFrames(ScriptRunner& runner, int frames) {
    for (int i = 0; i < frames && runner.status() == ScriptRunner::Status::Running; ++i) runner.frame(1.0 / 60.0);
    return runner.status();
  }
  RecordingHost host;
};

TEST_F(ScriptTest, ParsesCommandsCommentsAndBlankLines) {
  const auto parse = platform::parseScript(
      "# start\n\nwait 0.5\ntap 100 200\r\ndrag 0 0 10 10 1\n  key back\nshot out/a.png\nquit\n");
  ASSERT_TRUE(parse.error.empty()) << parse.error;
  ASSERT_EQ(parse.lines.size(), 6u);
  EXPECT_EQ(parse.lines[0].command, "wait");
  EXPECT_EQ(parse.lines[0].number, 3);
  EXPECT_EQ(parse.lines[3].command, "key back");
  EXPECT_TRUE(parse.lines[3].arguments.empty());
  EXPECT_EQ(parse.lines[4].arguments.at(0), "out/a.png");
}

TEST_F(ScriptTest, BadLinesAreReportedWithTheirNumber) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"wait 1\njump 3\n", "line 2: unknown command \"jump\""},
      {"tap 10\n", "line 1: \"tap\" takes 2 argument(s), not 1"},
      {"tap 10 ten\n", "line 1: tap: \"ten\" is not a number"},
      {"wait -1\n", "line 1: wait: \"-1\" is not a time in seconds"},
      {"wait nan\n", "line 1: wait: \"nan\" is not a number"},
      {"key home\n", "line 1: unknown command \"key\""},
      {"quit now\n", "line 1: \"quit\" takes 0 argument(s), not 1"},
  };
  for (const Case& c : cases) {
    const auto parse = platform::parseScript(c.script);
    EXPECT_EQ(parse.error, c.error) << c.script;
    EXPECT_TRUE(parse.lines.empty());
  }
}

TEST_F(ScriptTest, WaitTakesExactlyItsFrames) {
  ScriptRunner runner(platform::parseScript("wait 0.5\nkey back\n").lines, host);
  runner.frame(0.0);  // starts the wait
  EXPECT_EQ(runFrames(runner, 29), ScriptRunner::Status::Running);
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(runFrames(runner, 1), ScriptRunner::Status::Finished);
  EXPECT_EQ(host.log, std::vector<std::string>{"back"});
}

TEST_F(ScriptTest, TapLiftsOnTheNextFrameAndDragMovesAlongTheLine) {
  ScriptRunner runner(platform::parseScript("tap 10 20\ndrag 0 0 100 50 0.05\n").lines, host);
  runner.frame(0.0);
  EXPECT_EQ(host.log, std::vector<std::string>{"down 10,20"});
  runFrames(runner, 10);
  const std::vector<std::string> expected = {"down 10,20", "up 10,20",   "down 0,0", "move 0,0",
                                             "move 33,16", "move 66,33", "move 100,50", "up 100,50"};
  EXPECT_EQ(host.log, expected);
  EXPECT_EQ(runner.status(), ScriptRunner::Status::Finished);
}

TEST_F(ScriptTest, QuitStopsAndAFailedStepNamesItsLine) {
  ScriptRunner quitting(platform::parseScript("quit\nkey back\n").lines, host);
  EXPECT_EQ(quitting.frame(0.0), ScriptRunner::Status::Quit);
  EXPECT_TRUE(host.log.empty());

  ScriptRunner failing(platform::parseScript("wait 0\nshot picture.bmp\n").lines, host);
  EXPECT_EQ(failing.frame(0.0), ScriptRunner::Status::Failed);
  EXPECT_EQ(failing.failure(), "line 2: shot: cannot write picture.bmp");
}

TEST_F(ScriptTest, TheGameAddsCommandsOfOneOrTwoWords) {
  int printed = 0;
  ScriptCommands::getInstance().add("print slot", {ScriptArgument::Word}, [&](const platform::ScriptLine&, ScriptHost&) {
    return [&](double) {
      ++printed;
      return StepOutcome::done();
    };
  });
  ScriptCommands::getInstance().add("print", {ScriptArgument::Word}, [](const platform::ScriptLine&, ScriptHost&) {
    return [](double) { return StepOutcome::failed("no such thing"); };
  });
  const auto parse = platform::parseScript("print slot item\nprint other\n");
  ASSERT_TRUE(parse.error.empty()) << parse.error;
  ScriptRunner runner(parse.lines, host);
  EXPECT_EQ(runner.frame(0.0), ScriptRunner::Status::Failed);
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(runner.failure(), "line 2: print: no such thing");
}

}  // namespace
