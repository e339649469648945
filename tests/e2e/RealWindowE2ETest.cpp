#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "GameRun.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// The game in a real window on an X server without a window manager, where the full-screen
// request is never answered. What the player sees is read from the server's own framebuffer.
namespace velku::test {
namespace {

constexpr const char* kWindowTitle = "Velku Bakery";

// An X server of its own for one test: Xvfb with its screen in a file.
class VirtualScreen {
 public:
  VirtualScreen(int width, int height) {
    for (int number = 70 + static_cast<int>(::getpid() % 50); number < 200; ++number) {
      if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) continue;
      display_ = ":" + std::to_string(number);
      break;
    }
    const std::filesystem::path pidFile = folder_.path() / "pid";
    const std::string command = "Xvfb " + display_ + " -screen 0 " + std::to_string(width) + "x" + std::to_string(height) +
                                "x24 -nolisten tcp -fbdir " + folder_.path().string() + " >/dev/null 2>&1 & echo $! > " +
                                pidFile.string();
    if (std::system(command.c_str()) != 0) return;
    for (int i = 0; i < 100 && !connection_; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      connection_ = XOpenDisplay(display_.c_str());
    }
    std::ifstream(pidFile) >> pid_;
  }
  ~VirtualScreen() {
    if (connection_) XCloseDisplay(connection_);
    if (pid_ > 0) ::kill(pid_, SIGTERM);
  }
  bool ready() const { return connection_ != nullptr; }
  std::string prefix() const {
    return "ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 SDL_VIDEODRIVER=x11 DISPLAY=" + display_;
  }

  // The game's window: where it is on the screen and its size.
  std::optional<XRectangle> gameWindow() const {
    ::Window root = DefaultRootWindow(connection_), parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::optional<XRectangle> found;
    if (!XQueryTree(connection_, root, &root, &parent, &children, &count)) return found;
    for (unsigned int i = 0; i < count && !found; ++i) {
      char* name = nullptr;
      XWindowAttributes attributes;
      if (XFetchName(connection_, children[i], &name) && name && std::string(name) == kWindowTitle &&
          XGetWindowAttributes(connection_, children[i], &attributes) && attributes.map_state == IsViewable) {
        found = XRectangle{static_cast<short>(attributes.x), static_cast<short>(attributes.y),
                           static_cast<unsigned short>(attributes.width), static_cast<unsigned short>(attributes.height)};
        window_ = children[i];
      }
      if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
  }
  // Says on the root window that full screen is offered, as a window manager would, with none
  // there to grant it: the request goes unanswered.
  void offerFullScreenWithoutGrantingIt() const {
    Atom fullScreen = XInternAtom(connection_, "_NET_WM_STATE_FULLSCREEN", False);
    XChangeProperty(connection_, DefaultRootWindow(connection_), XInternAtom(connection_, "_NET_SUPPORTED", False), XA_ATOM,
                    32, PropModeReplace, reinterpret_cast<unsigned char*>(&fullScreen), 1);
    XFlush(connection_);
  }
  // As a player dragging the window's corner would.
  void resizeGameWindow(int width, int height) const {
    XResizeWindow(connection_, window_, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFlush(connection_);
  }

  // The screen's pixels as 0xRRGGBB, read from Xvfb's framebuffer file (XWD, 32 bits a pixel).
  std::vector<std::uint32_t> pixels(int& width) const {
    const std::string file = readAll(folder_.path() / "Xvfb_screen0");
    auto field = [&file](int index, bool bigEndian) {
      std::uint32_t value = 0;
      for (int b = 0; b < 4; ++b) {
        const auto byte = static_cast<std::uint8_t>(file[static_cast<std::size_t>(index * 4 + (bigEndian ? b : 3 - b))]);
        value = value << 8 | byte;
      }
      return value;
    };
    const bool bigEndian = field(0, true) < 0x10000;
    const std::uint32_t headerSize = field(0, bigEndian), bytesPerLine = field(12, bigEndian);
    const std::uint32_t colours = field(19, bigEndian);
    width = static_cast<int>(field(4, bigEndian));
    const int height = static_cast<int>(field(5, bigEndian));
    const bool pixelsBigEndian = field(7, bigEndian) == 1;
    std::vector<std::uint32_t> out;
    const std::size_t start = headerSize + colours * 12;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::size_t at = start + static_cast<std::size_t>(y) * bytesPerLine + static_cast<std::size_t>(x) * 4;
        std::uint32_t value = 0;
        for (int b = 0; b < 4; ++b) value = value << 8 | static_cast<std::uint8_t>(file[at + (pixelsBigEndian ? b : 3 - b)]);
        out.push_back(value & 0xFFFFFF);
      }
    }
    return out;
  }

 private:
  TempFolder folder_;
  std::string display_;
  Display* connection_ = nullptr;
  mutable ::Window window_ = 0;
  int pid_ = 0;
};

// A window run's game clock is the wall clock: the returning player's attendance is taken today.
double windowClockMs() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Waits up to 120 s for the running game to write the file.
bool waitForFile(const std::filesystem::path& file) {
  for (int i = 0; i < 1200; ++i) {
    if (std::filesystem::exists(file)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// The game's own picture of its stage against what the screen shows inside the window: the
// whole stage is in the window when each sampled pixel of the picture is there.
void expectWholeStageInWindow(const VirtualScreen& screen, const Picture& stage, const XRectangle& window) {
  ASSERT_EQ(stage.width(), window.width);
  ASSERT_EQ(stage.height(), window.height);
  int screenWidth = 0;
  const std::vector<std::uint32_t> shown = screen.pixels(screenWidth);
  int same = 0, samples = 0;
  for (int y = 2; y < stage.height(); y += stage.height() / 12) {
    for (int x = 2; x < stage.width(); x += stage.width() / 16) {
      ++samples;
      same += nearColour(shown[static_cast<std::size_t>((window.y + y) * screenWidth + window.x + x)], stage.rgb(x, y), 8);
    }
  }
  // A few figures move between the picture and the read.
  EXPECT_GE(same, samples * 9 / 10) << same << " of " << samples;
}

struct WindowCase {
  int screenWidth, screenHeight;
  std::vector<std::string> options;
  int width, height;
  const char* scale;
  bool unansweredFullScreen;
};

TEST(RealWindow, TheStageIsTheWindowItHasAndFollowsItsSize) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  for (const WindowCase& c : {WindowCase{1920, 1080, {}, 1280, 720, "scaleX=1 scaleY=1", false},
                              WindowCase{1280, 720, {"--size", "960x540"}, 960, 540, "scaleX=0.75 scaleY=0.75", false},
                              WindowCase{1920, 1080, {}, 1280, 720, "scaleX=1 scaleY=1", true}}) {
    SCOPED_TRACE(std::string(c.scale) + (c.unansweredFullScreen ? ", full screen unanswered" : ""));
    VirtualScreen screen(c.screenWidth, c.screenHeight);
    ASSERT_TRUE(screen.ready());
    if (c.unansweredFullScreen) screen.offerFullScreenWithoutGrantingIt();
    GameRunner game;
    startReturningPlayer(game, windowClockMs());
    GameRun run;
    std::jthread playing([&] {
      run = game.run(std::string(TO_PLAY) + "wait 2\nprint root\nshot first.png\nwait 4\nprint root\nshot resized.png\nwait 4\n",
                     c.options, "VELKU_LOG=1 " + screen.prefix());
    });
    ASSERT_TRUE(waitForFile(game.file("first.png")));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::optional<XRectangle> window = screen.gameWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->width, c.width);
    EXPECT_EQ(window->height, c.height);
    expectWholeStageInWindow(screen, Picture(game.file("first.png")), *window);

    screen.resizeGameWindow(640, 480);
    ASSERT_TRUE(waitForFile(game.file("resized.png")));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::optional<XRectangle> resized = screen.gameWindow();
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->width, 640);
    expectWholeStageInWindow(screen, Picture(game.file("resized.png")), *resized);
    playing.join();

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(c.unansweredFullScreen ? "app: full screen was not granted; the game plays in its 1280 x 720 window"
                                                  : "app: no window manager offers full screen"),
              std::string::npos);
    const auto roots = linesStarting(run.out, "root ");
    ASSERT_EQ(roots.size(), 2u) << run.out;
    EXPECT_NE(roots[0].find(c.scale), std::string::npos) << roots[0];
    EXPECT_NE(roots[1].find("scaleX=0.5 scaleY=0.666666687"), std::string::npos) << roots[1];
  }
}

// Escape shows the exit panel; a second Escape leaves at once with the save written, and its
// stay button leaves the game playing.
TEST(RealWindow, EscapeShowsTheExitPanelWhichLeavesOrStays) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  VirtualScreen screen(1280, 720);
  ASSERT_TRUE(screen.ready());
  GameRunner game;
  startReturningPlayer(game, windowClockMs());
  GameRun run;
  std::jthread playing([&] {
    run = game.run(std::string(TO_PLAY) +
                       "key back\nwait 0.5\nshot panel.png\nwait 2\ntap name button1\nwait 0.5\nprint state\nprint services\n"
                       "key back\nwait 0.5\nkey back\nwait 5\nprint state\n",
                   {}, screen.prefix());
  });
  ASSERT_TRUE(waitForFile(game.file("panel.png")));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  int screenWidth = 0;
  const std::vector<std::uint32_t> shown = screen.pixels(screenWidth);
  const std::optional<XRectangle> window = screen.gameWindow();
  ASSERT_TRUE(window);
  // The panel's light face, left of its text, in the middle of the window.
  EXPECT_EQ(shown[static_cast<std::size_t>((window->y + 360) * screenWidth + window->x + 290)], 0xFFF8EEu);
  playing.join();

  ASSERT_EQ(run.status, 0) << run.err;
  // Stay: still playing, the advert prepared again; the second panel's Escape quit before the last print.
  EXPECT_EQ(countOf(run.out, "state in_game"), 1) << run.out;
  EXPECT_EQ(countOf(run.out, "tnk prepare_interstitial_ad EndingAd"), 2) << run.out;
  EXPECT_TRUE(game.save().contains("quest"));
}

// A tapped booster card asks on the store's panel: cancel buys nothing, buy starts the booster.
TEST(RealWindow, ABoosterCardAsksOnTheStorePanel) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  struct Case {
    const char* button;
    bool bought;
  };
  for (const Case& c : {Case{"button1", false}, Case{"button0", true}}) {
    SCOPED_TRACE(c.button);
    VirtualScreen screen(1280, 720);
    ASSERT_TRUE(screen.ready());
    GameRunner game;
    // The store is reached only with the game's store id set.
    const std::string store = "VELKU_STORE_APPLICATION_ID=app-1 ";
    startReturningPlayer(game, windowClockMs(), {}, store);
    const auto run = game.run(std::string(TO_PLAY) + "tap name expbooster\nwait 0.7\ntap name boostercard_2\nwait 0.3\n" +
                                  "tap name " + c.button + "\nwait 0.7\nprint slot milestone\n",
                              {}, store + screen.prefix());
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json milestone = printedSlot(run.out, "milestone");
    EXPECT_EQ(milestone.is_object() && milestone.contains("exp_booster_time"), c.bought) << run.out;
  }
}

}  // namespace
}  // namespace velku::test
