/*
 * Follows story scripts from raw text to the screen: splitting into lines and arguments, running
 * the commands, playing them on a stage, and checking the shipped script files. The interpreter is
 * a single shared object that calls a target for each line, and the target asks for the next line,
 * at once or when its wait is over. The first tests use a target that only writes the calls down.
 * The later ones use the real player and move the main juggler by hand, so each check happens at a
 * known moment of an animation.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "novel/NovelScriptTarget.h"
#include "novel/ScriptVO.h"
#include "novel/VelkuNovelPlayer.h"
#include "novel/VelkuNovelScriptInterpreter.h"
#include "platform/anim/Juggler.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchProcessor.h"
#include "platform/storage/StorageRoots.h"
#include "support/TestSupport.h"
#include "view/ui/AbstractUIComp.h"
#include "view/ui/UINode.h"

namespace velku {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, not as an error.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The error text is dropped here, so a caller learns of a failure only from the pointer.
std::shared_ptr<platform::AssetLibrary> library(const std::string& relative) {
  const std::string bytes = readAll(fs::path(VELKU_APP_DIR) / relative);
  std::string error;
  return platform::AssetLibrary::fromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
}

TEST(ScriptVO, LinesAndArguments) {
  // The byte order mark is dropped, or the first command would be unknown. The closing CR LF adds
  // no empty line at the end.
  EXPECT_EQ(ScriptVO::splitLines("\xEF\xBB\xBFsetName A\r\nwaitInput\r\n"), (Lines{"setName A", "waitInput"}));
  EXPECT_EQ(ScriptVO::splitLines("setName A\nwaitInput\n"), (Lines{"setName A\nwaitInput\n"})) << "LF alone is no end";
  EXPECT_EQ(ScriptVO::splitLines(""), Lines{});

  // The first space parts the command from its arguments; later spaces belong to the text, and #
  // separates one argument from the next.
  const ScriptVO name("setName 빵집 사장님");
  EXPECT_EQ(name.func(), "setName");
  EXPECT_EQ(name.params(), (Lines{"빵집 사장님"}));
  const ScriptVO move("moveCharacter 2#0.8#1.3");
  EXPECT_EQ(move.params(), (Lines{"2", "0.8", "1.3"}));
  // Without a space the whole line is the command, so this is a command called dim1 and not dim
  // with the argument 1.
  EXPECT_TRUE(ScriptVO("dim1").params().empty());
  EXPECT_EQ(ScriptVO("dim1").func(), "dim1");
}

// Writes down each command the interpreter calls; the commands that go on at once run the next line.
class Recorder : public NovelScriptTarget {
 public:
  Lines calls;
  bool ended = false;

  // The call is stored before the next line runs. That line is run from inside this one, so
  // storing it afterwards would list the calls in reverse. With goesOn false the script stands
  // still until somebody calls runNextLine.
  void note(std::string call, bool goesOn = true) {
    calls.push_back(std::move(call));
    if (goesOn) VelkuNovelScriptInterpreter::getInstance().runNextLine();
  }
  void showTextWindow() override { note("showTextWindow", false); }
  void hideTextWindow() override { note("hideTextWindow", false); }
  void setName(const std::string& name) override { note("setName " + name); }
  void removeName() override { note("removeName"); }
  void showText(const std::string& text) override { note("showText " + text); }
  // Waits, unlike showText: the script stops here until the test moves it on.
  void showTextAndWaitInput(const std::string& text) override { note("showTextAndWaitInput " + text, false); }
  void waitInput() override { note("waitInput", false); }
  void drawCharacter(const std::string& s, const std::string& c, const std::string& e) override {
    note("drawCharacter " + s + " " + c + " " + e);
  }
  // Waits as the real player does, which runs the next line only when the fade is over.
  void dim(const std::string& s) override { note("dim " + s, false); }
  void removeDim(const std::string& s) override { note("removeDim " + s, false); }
  void moveCharacter(const std::string& s, double from, double to, double seconds, const std::string& easing) override {
    // std::to_string writes six decimals, so 0.8 is noted as 0.800000.
    note("moveCharacter " + s + " " + std::to_string(from) + " " + std::to_string(to) + " " + std::to_string(seconds) +
         " " + easing);
  }
  void characterVisibleOff() override { note("characterVisibleOff"); }
  void characterVisibleOn() override { note("characterVisibleOn"); }
  void vibrateCharacter(const std::string&, double, double, double, int) override { note("vibrateCharacter"); }
  void vibrateTextWindow(double, double, int) override { note("vibrateTextWindow"); }
  void playSound(const std::string& name) override { note("playSound " + name); }
  void showImage(const std::string& name, double, double) override { note("showImage " + name); }
  void hideImage(const std::string& name) override { note("hideImage " + name); }
  void moveImage(const std::string&, double, double, double, double, double, const std::string&) override {
    note("moveImage");
  }
  void moveImageWithVibration(const std::string&, double, double, double, double, double, int, double,
                              double) override {
    note("moveImageWithVibration");
  }
  void vibrateImage(const std::string&, double, double, int) override { note("vibrateImage"); }
  void vibrateImageHorizontaly(const std::string&, double, double, int) override { note("vibrateImageHorizontaly"); }
  void rotateLRTimes(const std::string&, double, double, int) override { note("rotateLRTimes"); }
  // Only the seconds are noted, not the name or the other number.
  void resizeImage(const std::string&, double, double seconds) override { note("resizeImage " + std::to_string(seconds)); }
  void sizeOutIn(const std::string&, double, double, double) override { note("sizeOutIn"); }
  void sizeOutInTimes(const std::string&, double, double, int rounds, double) override {
    note("sizeOutInTimes " + std::to_string(rounds));
  }
  void fadeImage(const std::string&, double, double, double) override { note("fadeImage"); }
  // Does not go through note, so calls holds script commands alone and the end is seen in the
  // flag.
  void end() override {
    ended = true;
    VelkuNovelScriptInterpreter::getInstance().release();
  }
};

class StoryScriptTest : public test::CleanStateTest {
 protected:
  // Returns once a command waits or the script has ended, because the commands that go on run each
  // other within the first runNextLine.
  Recorder& play(const std::string& script) {
    VelkuNovelScriptInterpreter& interpreter = VelkuNovelScriptInterpreter::getInstance();
    // The interpreter is handed the address of the fixture's recorder, which lives as long as the
    // test.
    interpreter.initInterpreter(script, &recorder);
    interpreter.runNextLine();
    return recorder;
  }
  Recorder recorder;
};

TEST_F(StoryScriptTest, LinesRunUntilOneWaitsAndBadLinesAreSkipped) {
  // Skipped here are two unknown commands (dim1 and setNmae), the blank line, moveCharacter with
  // two arguments or with abc for a number, and setName with two arguments.
  play("setName 빵집 사장님\r\ndim1\r\nsetNmae X\r\n\r\nmoveCharacter 2#0.8#1.3\r\nmoveCharacter 2#0.8\r\n"
       "moveCharacter 2#abc#1\r\nshowText 하나$$둘\r\nsetName A#B\r\nresizeImage p#2\r\nshowTextAndWaitInput 끝\r\n"
       "setName 다음\r\n");
  // The script gives moveCharacter three arguments; the 0.5 seconds and the linear easing are
  // filled in before the target is called. Nothing follows the last entry, since that command
  // waits.
  EXPECT_EQ(recorder.calls, (Lines{"setName 빵집 사장님", "moveCharacter 2 0.800000 1.300000 0.500000 linear",
                                   "showText 하나$$둘", "resizeImage 2.000000", "showTextAndWaitInput 끝"}));
  EXPECT_FALSE(recorder.ended);
  // Stands in for the player's input. The last setName asks for another line itself, finds none,
  // and so the scene ends within this one call.
  VelkuNovelScriptInterpreter::getInstance().runNextLine();
  EXPECT_EQ(recorder.calls.back(), "setName 다음");
  EXPECT_TRUE(recorder.ended) << "no line left ends the scene";
}

TEST_F(StoryScriptTest, AnLfOnlyFileOrAnEmptyScriptEndsAtOnce) {
  // With LF alone the text is one line whose command reads up to the first space,
  // "showTextWindow\nsetName", which is unknown and skipped. In both rounds no line is left to
  // run.
  for (const std::string script : {"showTextWindow\nsetName A\n", ""}) {
    // Clears the calls and the flag of the round before; the object itself and its address stay
    // the same.
    recorder = Recorder();
    play(script);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_TRUE(recorder.ended);
  }
}

// The real player on a stage, on the shipped figure library, its clock moved by hand.
class NovelPlayerTest : public test::CleanStateTest {
 protected:
  // Plays without a window layout. The pictures are needed only by scripts that show images.
  std::shared_ptr<VelkuNovelPlayer> play(const std::string& script, std::shared_ptr<platform::AssetLibrary> pictures = nullptr) {
    auto player = std::make_shared<VelkuNovelPlayer>();
    stage->addChild(player);
    // The callback counts instead of setting a flag, so a second call would be noticed.
    player->start({1280, 720, nullptr, script, nullptr, library("package/swf/NovelCharacter.vlib"), std::move(pictures)},
                  [this] { ++ends; });
    return player;
  }
  // The player with the shipped text window's layout and its pictures, and nothing else.
  std::shared_ptr<VelkuNovelPlayer> playInWindow(const std::string& script) {
    // The roots come first, since the load below names its file by an app:/ path.
    platform::StorageRoots::configure(VELKU_APP_DIR, storage.path());
    bool loaded = false;
    GameAssetManager::getInstance().loadSwf(SWFDomains::USER_INTERFACE, "app:/assets/KO/embedSWF/1280x720/UserInterface.vlib",
                                            [&loaded] { loaded = true; });
    // The load reports back while the queue is drained, so a plain sleep would wait in vain. 500
    // rounds of 10 ms give it about five seconds.
    for (int wait = 0; wait < 500 && !loaded; ++wait) {
      platform::MainThreadQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(loaded);
    // Kept in the fixture so that a test can find the skip button in the same layout the player
    // uses.
    layout = std::make_shared<AbstractUIComp>(
        ui_node::make(nlohmann::json::parse(readAll(fs::path(VELKU_APP_DIR) / "package/ui/novel_window_config.json"))));
    auto player = std::make_shared<VelkuNovelPlayer>();
    stage->addChild(player);
    player->start({1280, 720, layout, script, nullptr, nullptr, nullptr}, [this] { ++ends; });
    return player;
  }
  // Moves the clock in steps of at most 0.05 s: 0.12 becomes 0.05, 0.05 and 0.02. Small steps let
  // a motion that starts when another ends still get its share of the time. The bound of 1e-9
  // keeps a rounding remainder from adding one more step.
  static void advance(double seconds) {
    for (; seconds > 1e-9; seconds -= 0.05) platform::Juggler::main().advanceTime(std::min(0.05, seconds));
  }
  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1280, 720);
  // Stays null unless playInWindow fills it.
  std::shared_ptr<AbstractUIComp> layout;
  test::TempFolder storage;
  int ends = 0;
};

TEST_F(NovelPlayerTest, TheEndCallbackRunsOnceWhateverIsPending) {
  const auto player = play("showTextWindow\r\nsetName A\r\n");
  // Stops with the window's slide still pending, so the end comes in the middle of a wait.
  advance(0.2);
  player->end();
  // Long enough for the slide to have finished; if it still ran its follow-up, setName would put A
  // into the window.
  advance(1);
  player->end();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(player->parent(), nullptr);
  EXPECT_EQ(player->textWindow()->name(), "") << "no line runs after the end";
}

TEST_F(NovelPlayerTest, TwoTouchesEndingOnTheSkipButtonEndTheSceneOnce) {
  const auto player = playInWindow("showTextWindow\r\nsetName A\r\nwaitInput\r\n");
  // A moment with the button already on the screen and the window not yet at rest. The two asserts
  // below make sure that the test really hits it.
  advance(0.45);
  const auto button = layout->findChildByID(VelkuNovelPlayer::SKIP_BUTTON);
  ASSERT_TRUE(button);
  const platform::Rectangle box = button->getBounds(nullptr);
  const float x = box.x + box.width / 2, y = box.y + box.height / 2;
  ASSERT_LT(y, 720) << "the button has come up on the screen";
  ASSERT_GT(player->textWindow()->y(), 720 - TextWindowComponent::WINDOW_HEIGHT) << "the window is still sliding";
  platform::TouchProcessor& touches = stage->touchProcessor();
  // Both fingers go down before either is lifted, so the second lift comes after the first has
  // already ended the scene and taken the player off the stage.
  touches.onTouch(1, platform::TouchPhase::BEGAN, x, y);
  touches.onTouch(2, platform::TouchPhase::BEGAN, x, y);
  touches.onTouch(1, platform::TouchPhase::ENDED, x, y);
  touches.onTouch(2, platform::TouchPhase::ENDED, x, y);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(player->parent(), nullptr);
  // Gives the unfinished slide time to end, which must neither call back again nor run setName.
  advance(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(player->textWindow()->name(), "") << "the slide's end runs no line";
}

TEST_F(NovelPlayerTest, DimFadesTheFigureToBlackAndWaits) {
  const auto player = play("drawCharacter 1#butler#normal\r\ndim 1\r\nwaitInput\r\n");
  // drawCharacter does not wait, so the figure is there as soon as play returns.
  const auto& figure = player->slot("1")->figure();
  ASSERT_NE(figure, nullptr);
  advance(0.25);
  // Half of 255 rounded down is 127, or 0x7F: the fade is halfway after 0.25 s and so takes 0.5 s.
  EXPECT_EQ(figure->color(), 0x7F7F7Fu);
  EXPECT_FALSE(player->isWaitingForInput());
  // 0.55 s in all, just past the fade; only now may waitInput run.
  advance(0.3);
  EXPECT_EQ(figure->color(), 0x000000u);
  EXPECT_TRUE(player->isWaitingForInput());
}

TEST_F(NovelPlayerTest, ImageMotionsEndWhereTheyShouldAndRunTheNextLineOnce) {
  const auto pictures = library("package/swf/MQuest1_1.vlib");
  ASSERT_NE(pictures, nullptr);
  const auto player = play("showImage MQuestImage0101.png#0.5#0.5\r\nvibrateImage MQuestImage0101.png#10#0.2#2\r\n"
                           "sizeOutInTimes MQuestImage0101.png#1.5#1#3#0.1\r\nwaitInput\r\nsetName 다음\r\n",
                           pictures);
  const auto image = player->shownImage("MQuestImage0101.png");
  ASSERT_NE(image, nullptr);
  // True before the clock has moved: both motions start and let the script go on, so they run side
  // by side.
  EXPECT_TRUE(player->isWaitingForInput());
  advance(0.05);
  // Either coordinate may differ. Without this check a picture that never shook would pass the
  // next ones.
  EXPECT_NE(std::make_pair(image->x(), image->y()), std::make_pair(640.0f, 360.0f));
  advance(0.35);
  // After 0.4 s in all the picture must be back exactly at half of 1280 by 720, with no offset
  // left from the shaking.
  EXPECT_FLOAT_EQ(image->x(), 640);
  EXPECT_FLOAT_EQ(image->y(), 360);
  advance(0.3);
  EXPECT_FLOAT_EQ(image->scaleX(), 1);
  // A motion that asked for the next line again at its end would get past the wait and set this
  // name.
  EXPECT_EQ(player->textWindow()->name(), "") << "the line after the wait has not run";
}

TEST_F(NovelPlayerTest, TheWindowSlidesUpAndTextBreaksAtEachDoubleDollar) {
  const auto player = playInWindow("showTextWindow\r\nsetName 빵집 집사\r\nshowText 하나$$둘$$셋\r\nwaitInput\r\n");
  const auto& window = player->textWindow();
  // 720 is the height of the stage, so the window starts just below the visible part.
  EXPECT_FLOAT_EQ(window->y(), 720);
  EXPECT_EQ(window->name(), "") << "nothing runs before the slide ends";
  // Past the end of the slide. The name, the text and the wait then follow one another without
  // further time.
  advance(0.6);
  EXPECT_FLOAT_EQ(window->y(), 720 - 202);
  EXPECT_EQ(window->name(), "빵집 집사");
  EXPECT_EQ(window->text(), "하나\n둘\n셋");
  EXPECT_TRUE(player->isWaitingForInput());
}

// Every shipped script: CR LF lines of known commands with their argument counts, and every
// picture, figure and sound it names present in its library.
TEST(ShippedScripts, EveryLineIsACommandAndEveryNamedPictureExists) {
  const auto figures = library("package/swf/NovelCharacter.vlib");
  const auto sounds = library("assets/KO/embedSWF/Sound.vlib");
  ASSERT_NE(figures, nullptr);
  ASSERT_NE(sounds, nullptr);
  std::set<std::string> used;
  int scripts = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(VELKU_APP_DIR) / "assets/KO/script")) {
    ++scripts;
    const std::string name = entry.path().filename().string();
    const std::string text = readAll(entry.path());
    // splitLines does not end a line at LF alone, so such a line would swallow the command after
    // it. The test for at > 0 covers a file that begins with LF.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
      ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << name << " has a line ending in LF alone";
    // Replaces the last four characters, the dot and a three-letter extension, so a script is
    // paired with the library of the same name.
    const std::string libraryFile = "package/swf/" + name.substr(0, name.size() - 4) + ".vlib";
    // A script may come without a library of its own, but then any showImage line in it fails
    // below.
    const auto pictures = fs::exists(fs::path(VELKU_APP_DIR) / libraryFile) ? library(libraryFile) : nullptr;
    const Lines lines = ScriptVO::splitLines(text);
    ASSERT_FALSE(lines.empty()) << name;
    EXPECT_EQ(lines.front(), "showTextWindow") << name;
    for (const std::string& each : lines) {
      const ScriptVO line(each);
      EXPECT_TRUE(VelkuNovelScriptInterpreter::takes(line)) << name << ": " << each;
      used.insert(line.func());
      bool present = true;
      // The first argument is the slot. The other two make the file name, so 1#butler#normal asks
      // for butler_normal.png.
      if (line.func() == "drawCharacter") present = figures->makeBitmap(line.params()[1] + "_" + line.params()[2] + ".png") != nullptr;
      if (line.func() == "showImage") present = pictures && pictures->makeBitmap(line.params()[0]);
      if (line.func() == "playSound") present = sounds->makeSound(line.params()[0]) != nullptr;
      EXPECT_TRUE(present) << name << ": " << each;
    }
  }
  // An empty folder would pass the loop without checking anything.
  EXPECT_GE(scripts, 3);
  // The opposite direction: each command listed here must occur in at least one shipped script.
  for (const char* command : {"showTextWindow", "hideTextWindow", "setName", "removeName", "showText",
                              "showTextAndWaitInput", "waitInput", "drawCharacter", "dim", "removeDim", "moveCharacter",
                              "characterVisibleOff", "characterVisibleOn", "vibrateCharacter", "vibrateTextWindow",
                              "playSound", "showImage", "hideImage", "moveImage", "moveImageWithVibration",
                              "vibrateImage", "vibrateImageHorizontaly", "rotateLRTimes", "resizeImage", "sizeOutIn",
                              "sizeOutInTimes", "fadeImage", "end"})
    EXPECT_TRUE(used.count(command)) << command << " is used by no shipped script";
}

}  // namespace
}  // namespace velku
