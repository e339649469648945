/*
 * Runs small scripts from text to effect. parseScript turns the text into numbered lines or a
 * single error, and a ScriptRunner works through those lines as frame() is called with the seconds
 * passed. Commands act on a RecordingHost, whose log shows the touches, keys and prints in order,
 * or on its stage and the shared dialog. ScriptCommands and ScriptProbes are shared registries, so
 * commands, object kinds and printers must be registered before a script that names them is parsed
 * or run.
 */
#include "platform/app/Script.h"

#include <gtest/gtest.h>

#include "platform/app/ScriptProbes.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/native/DrawnDialog.h"
#include "platform/native/NativeDialog.h"
#include "platform/native/NativeTextEditor.h"
#include "support/RecordingScriptHost.h"
#include "support/TestSupport.h"

namespace {

using platform::ScriptArgument;
using platform::ScriptCommands;
using platform::ScriptHost;
using platform::ScriptRunner;
using platform::StepOutcome;
using velku::test::RecordingHost;

class ScriptTest : public velku::test::CleanStateTest {
 protected:
  // Stops early once the runner is no longer running, so the frame count is an upper limit and the
  // returned status tells whether the script ended within it.
  ScriptRunner::Status runFrames(ScriptRunner& runner, int frames) {
    for (int i = 0; i < frames && runner.status() == ScriptRunner::Status::Running; ++i) runner.frame(1.0 / 60.0);
    return runner.status();
  }
  // Scripts run this way share one host, so the log grows from run to run; tests that compare it
  // after a second script clear it first.
  ScriptRunner run(const std::string& script) { return velku::test::runScript(script, host); }
  // A quad on the stage, in stage pixels.
  std::shared_ptr<platform::Quad> quadAt(platform::DisplayObjectContainer& parent, float x, float y,
                                         const std::string& name) {
    // The fixed 100 by 60 size puts the centre 50 right of and 30 below the given corner, which is
    // where the expected tap positions come from.
    auto quad = parent.addChild(std::make_shared<platform::Quad>(100, 60));
    quad->setX(x);
    quad->setY(y);
    quad->setName(name);
    return quad;
  }
  RecordingHost host;
};

TEST_F(ScriptTest, ParsesCommandsCommentsAndBlankLines) {
  const auto parse = platform::parseScript(
      "# start\n\nwait 0.5\ntap 100 200\r\ndrag 0 0 10 10 1\n  key back\nshot out/a.png\nquit\n");
  ASSERT_TRUE(parse.error.empty()) << parse.error;
  ASSERT_EQ(parse.lines.size(), 6u);
  EXPECT_EQ(parse.lines[0].command, "wait");
  // Comments and blank lines yield no entry but still count, so the first command carries number 3
  // and error messages match the text as written.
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
  // Two-word commands are matched before one-word ones: "tap name" without an argument is reported
  // as "tap name" with 0, not as "tap" with 1. When no pair matches, as in "key home", only the
  // first word is named. The count 2147483648 is one above the largest 32-bit signed integer.
  const Case cases[] = {
      {"wait 1\njump 3\n", "line 2: unknown command \"jump\""},
      {"tap 10\n", "line 1: \"tap\" takes 2 argument(s), not 1"},
      {"tap 10 ten\n", "line 1: tap: \"ten\" is not a number"},
      {"wait -1\n", "line 1: wait: \"-1\" is not a time in seconds"},
      {"wait nan\n", "line 1: wait: \"nan\" is not a number"},
      {"key home\n", "line 1: unknown command \"key\""},
      {"quit now\n", "line 1: \"quit\" takes 0 argument(s), not 1"},
      {"tap name\n", "line 1: \"tap name\" takes 1 argument(s), not 0"},
      {"tap object\n", "line 1: \"tap object\" takes 1 to 2 argument(s), not 0"},
      {"tap object tray 1 2\n", "line 1: \"tap object\" takes 1 to 2 argument(s), not 3"},
      {"tap object tray 0\n", "line 1: tap object: \"0\" is not a whole number from 1 to 2147483647"},
      {"tap object tray 1.5\n", "line 1: tap object: \"1.5\" is not a whole number from 1 to 2147483647"},
      {"tap object tray 2147483648\n", "line 1: tap object: \"2147483648\" is not a whole number from 1 to 2147483647"},
      {"native answer -2\n", "line 1: native answer: \"-2\" is not a button from 0 to 2147483647, or -1"},
      {"native answer yes\n", "line 1: native answer: \"yes\" is not a button from 0 to 2147483647, or -1"},
      {"type\n", "line 1: \"type\" takes 1 argument(s), not 0"},
      {"print\n", "line 1: \"print\" takes 1 argument(s), not 0"},
  };
  for (const Case& c : cases) {
    const auto parse = platform::parseScript(c.script);
    EXPECT_EQ(parse.error, c.error) << c.script;
    // One bad line empties the whole result, even when good lines came before it, as with "wait 1"
    // in the first case. A script is therefore never half run because of a parse error.
    EXPECT_TRUE(parse.lines.empty());
  }
}

TEST_F(ScriptTest, NamesCountsAndTextsAreCheckedAsTheyAreRead) {
  auto& commands = ScriptCommands::getInstance();
  // A command has two stages: the outer function receives the parsed line and the host and returns
  // a step, and the runner then calls that step with the frame's seconds. This one finishes at
  // once, as only the argument checks matter here.
  const auto nothing = [](const platform::ScriptLine&, ScriptHost&) { return [](double) { return StepOutcome::done(); }; };
  commands.add("slot", {ScriptArgument::Name}, nothing);
  commands.add("count", {ScriptArgument::Count}, nothing);
  // Path separators, dots and colons are refused, so a Name argument cannot lead out of a folder
  // or carry a file extension.
  for (const char* name : {"../item", "a/b", "a\\b", "item.bak", "c:item"}) {
    EXPECT_EQ(platform::parseScript(std::string("slot ") + name).error,
              std::string("line 1: slot: \"") + name + "\" is not a name (letters, digits, \"_\" and \"-\")");
  }
  for (const char* count : {"-1", "2147483648", "1e3", "x"}) {
    EXPECT_EQ(platform::parseScript(std::string("count ") + count).error,
              std::string("line 1: count: \"") + count + "\" is not a whole number from 0 to 2147483647");
  }
  // The type command takes the rest of its line as one text: blanks, tabs and the carriage return
  // around it are cut, while the double space inside it stays.
  const auto good = platform::parseScript("slot show_notice-2\ncount 2147483647\ntype   빵  집 \t\r\n");
  ASSERT_TRUE(good.error.empty()) << good.error;
  EXPECT_EQ(good.lines[1].integerAt(0), 2147483647);
  EXPECT_EQ(good.lines[2].arguments, std::vector<std::string>{"빵  집"});
}

TEST_F(ScriptTest, WaitTakesExactlyItsFrames) {
  ScriptRunner runner(platform::parseScript("wait 0.5\nkey back\n").lines, host);
  runner.frame(0.0);  // starts the wait
  // Half a second is 30 frames at 60 per second. After 29 the wait still holds; the 30th ends it
  // and also runs the key command, since finished steps do not use up a frame of their own.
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
  // 0.05 s is three frames, so the drag advances by a third of the line each time: (33.3, 16.7),
  // (66.7, 33.3), (100, 50). The log shows whole numbers with the fraction cut off, hence 33,16.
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
  // A wait of 0 is over in the frame that starts it, so a single call reaches the failing second
  // line.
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
  // "print slot item" goes to the two-word command although "print" alone is registered too.
  // "print other" reaches the function added above, which takes the place of the built-in print:
  // the failure text is the one given here.
  const auto parse = platform::parseScript("print slot item\nprint other\n");
  ASSERT_TRUE(parse.error.empty()) << parse.error;
  ScriptRunner runner(parse.lines, host);
  EXPECT_EQ(runner.frame(0.0), ScriptRunner::Status::Failed);
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(runner.failure(), "line 2: print: no such thing");
}

// Failures at run time end the script with one line naming the command and what was missing.
TEST_F(ScriptTest, CommandsThatFindNothingFailWithOneLine) {
  // A registered kind with no objects fails differently from an unknown kind: "tray" reports 0
  // visible objects, "plate" reports that there is no such kind.
  platform::ScriptProbes::getInstance().addObjectKind("tray", [] { return std::vector<std::shared_ptr<platform::DisplayObject>>{}; });
  struct Case {
    const char* script;
    const char* failure;
  };
  const Case cases[] = {
      {"tap name ok\n", "line 1: tap name: no visible, touchable object named \"ok\""},
      {"tap object plate\n", "line 1: tap object: no object kind \"plate\""},
      {"tap object tray\n", "line 1: tap object: only 0 visible \"tray\" object(s), not 1"},
      {"print quests\n", "line 1: print: nothing prints \"quests\""},
      {"type 빵\n", "line 1: type: no text field has the focus"},
  };
  for (const Case& c : cases) {
    const ScriptRunner runner = run(c.script);
    EXPECT_EQ(runner.status(), ScriptRunner::Status::Failed) << c.script;
    EXPECT_EQ(runner.failure(), c.failure);
  }
  // The log is checked once for the whole table: a command that finds no target must not send a
  // touch first.
  EXPECT_TRUE(host.log.empty());
}

TEST_F(ScriptTest, TapNameTapsTheTopmostShownObjectOfThatName) {
  platform::Stage& stage = *host.displayStage;
  auto lower = quadAt(stage, 200, 100, "ok");
  auto upper = quadAt(stage, 1000, 600, "ok");
  // Three decoys follow, later on the stage and so above the other two: one invisible itself, one
  // inside a parent that takes no touch, and one at x 1400 in a parent clipped to 100 by 100. Each
  // must be passed over, whether the reason lies in the object or in its parent.
  quadAt(stage, 40, 40, "ok")->setVisible(false);
  auto hidden = stage.addChild(std::make_shared<platform::Sprite>());
  quadAt(*hidden, 1800, 40, "ok");
  hidden->setTouchable(false);
  auto clipped = stage.addChild(std::make_shared<platform::Sprite>());
  clipped->setClipRect(platform::Rectangle{0, 0, 100, 100});
  quadAt(*clipped, 1400, 40, "ok");
  std::vector<std::string> touched;
  lower->addEventListener(platform::TouchEvent::TOUCH, [&touched](platform::Event&) { touched.push_back("lower"); });
  upper->addEventListener(platform::TouchEvent::TOUCH, [&touched](platform::Event&) { touched.push_back("upper"); });

  run("tap name ok\n");
  // Centre (1050, 630) on a stage twice the design size.
  EXPECT_EQ(host.log, (std::vector<std::string>{"down 525,315", "up 525,315"}));
  // Two events, one for the finger going down and one for it lifting, and both reach the upper
  // quad only.
  EXPECT_EQ(touched, (std::vector<std::string>{"upper", "upper"}));

  // Zero alpha counts as not shown, so the search falls through to the lower quad: centre (250,
  // 130), halved to 125,65.
  upper->setAlpha(0);
  host.log.clear();
  run("tap name ok\n");
  EXPECT_EQ(host.log, (std::vector<std::string>{"down 125,65", "up 125,65"}));
}

// The first of the names that is shown is tapped; none shown taps nothing and the script goes on.
TEST_F(ScriptTest, TapShownTapsTheFirstShownOfItsNamesOrNothing) {
  platform::Stage& stage = *host.displayStage;
  quadAt(stage, 200, 100, "yes");
  quadAt(stage, 1000, 600, "no")->setVisible(false);

  EXPECT_EQ(run("tap shown no,yes\n").status(), ScriptRunner::Status::Finished);
  EXPECT_EQ(host.log, (std::vector<std::string>{"down 125,65", "up 125,65"}));

  host.log.clear();
  // Neither name can be tapped, one being hidden and the other absent; the key press in the log
  // shows that the script still went on.
  EXPECT_EQ(run("tap shown no,maybe\nkey back\n").status(), ScriptRunner::Status::Finished);
  EXPECT_EQ(host.log, std::vector<std::string>{"back"});
}

// The wait ends on the frame the object turns tappable, and fails when it never does.
TEST_F(ScriptTest, WaitNameEndsWhenTheNamedObjectCanBeTapped) {
  const auto button = quadAt(*host.displayStage, 0, 0, "ok");
  button->setVisible(false);
  ScriptRunner runner(platform::parseScript("wait-name ok 1\nkey back\n").lines, host);
  // Ten frames are well inside the limit of 1 s, or 60 frames, so the runner must still be waiting
  // here.
  EXPECT_EQ(runFrames(runner, 10), ScriptRunner::Status::Running);
  button->setVisible(true);
  EXPECT_EQ(runFrames(runner, 2), ScriptRunner::Status::Finished);
  EXPECT_EQ(host.log, std::vector<std::string>{"back"});

  button->setVisible(false);
  const ScriptRunner timedOut = run("wait-name ok 0.5\n");
  EXPECT_EQ(timedOut.failure(), "line 1: wait-name: no visible, touchable object named \"ok\" after 0.5 s");
}

TEST_F(ScriptTest, TapObjectTakesTheNthShownObjectOfAKind) {
  platform::Stage& stage = *host.displayStage;
  std::vector<std::shared_ptr<platform::DisplayObject>> trays = {quadAt(stage, 0, 0, "a"), quadAt(stage, 200, 0, "b"),
                                                                 quadAt(stage, 400, 0, "c")};
  // Hidden objects are left out before counting, so number 2 is the third tray: its centre (450,
  // 30) is logged as 225,15. For the same reason number 3 does not exist.
  trays[1]->setVisible(false);
  platform::ScriptProbes::getInstance().addObjectKind("tray", [&trays] { return trays; });

  run("tap object tray\ntap object tray 2\n");
  EXPECT_EQ(host.log, (std::vector<std::string>{"down 25,15", "up 25,15", "down 225,15", "up 225,15"}));
  const ScriptRunner past = run("tap object tray 3\n");
  EXPECT_EQ(past.failure(), "line 1: tap object: only 2 visible \"tray\" object(s), not 3");
}

TEST_F(ScriptTest, PrintAsksTheRegisteredPrinter) {
  platform::ScriptProbes::getInstance().addPrinter("quests", [] { return std::string("quests 2 open\nQ1 done"); });
  EXPECT_EQ(run("print quests\n").status(), ScriptRunner::Status::Finished);
  // The printer's text reaches the host whole, line break included, in one call.
  EXPECT_EQ(host.log, std::vector<std::string>{"print quests 2 open\nQ1 done"});
}

TEST_F(ScriptTest, TypeGoesToTheEditorThatATapFocused) {
  auto editor = host.displayStage->addChild(std::make_shared<platform::NativeTextEditor>(400, 80, 24));
  editor->setName("nick");
  // The tap has to come first: type writes to the field with the focus and fails when there is
  // none.
  EXPECT_EQ(run("tap name nick\ntype 빵집 주인\n").status(), ScriptRunner::Status::Finished);
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(editor->text(), "빵집 주인");
}

TEST_F(ScriptTest, NativeAnswersGoToTheNextDialogsInTurnThenTheFirstButtonAgain) {
  // The answers are queued before any dialog exists, and each dialog then takes the next one. The
  // fourth finds the queue empty and gets button 0.
  run("native answer 1\nnative answer -1\nnative answer 5\n");
  std::vector<int> answers;
  for (int i = 0; i < 4; ++i)
    platform::NativeDialog::getInstance().show({"Quit?", "", {"Yes", "No"}}, [&answers](int button) { answers.push_back(button); });
  // The answers are compared after the main-thread queue has run, as a dialog's callback may be
  // waiting there.
  platform::MainThreadQueue::instance().drain();
  // Button 5 is not there: closed.
  EXPECT_EQ(answers, (std::vector<int>{1, -1, -1, 0}));
}

TEST_F(ScriptTest, AfterNativeFailDialogsAreDrawnOnTheStage) {
  platform::NativeDialog::getInstance().setStage(host.displayStage);
  run("native fail\n");
  int answered = 0;
  platform::NativeDialog::getInstance().show({"Quit?", "", {"Yes", "No"}}, [&answered](int) { ++answered; });
  platform::MainThreadQueue::instance().drain();
  // A drawn dialog waits for a real press, so its callback stays silent and the dialog remains on
  // the stage as a named child.
  EXPECT_EQ(answered, 0);
  EXPECT_NE(host.displayStage->getChildByName(platform::DrawnDialog::NAME), nullptr);
}

}  // namespace
