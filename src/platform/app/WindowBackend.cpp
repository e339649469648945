#include "platform/app/WindowBackend.h"

#include <SDL_image.h>

#include "platform/app/NativeApplication.h"
#include "platform/app/NativeStage.h"
#include "platform/app/ServerWindowSize.h"
#include "platform/core/Logger.h"
#include "platform/display/Stage.h"
#include "platform/native/StandInPanel.h"
#include "platform/native/TextInputFocus.h"

namespace platform {
namespace {

constexpr const char* kTag = "app";
constexpr std::int64_t kMouseFinger = 0;
constexpr double kFrameSeconds = 1.0 / 60.0;
// Stage pixels that one notch of the wheel widens or narrows a pinch by.
constexpr float kPinchPerWheelNotch = 20.0f;
// How long a window manager has to answer a full-screen request.
constexpr Uint64 kFullScreenAnswerMs = 1000;

}  // namespace

// Each step that fails sets error_ and returns, which leaves renderer_ null, and that is what
// valid() tests. The destructor copes with whatever was built up to then.
WindowBackend::WindowBackend(int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot start the video system: ") + SDL_GetError();
    return;
  }
  window_ = SDL_CreateWindow("Velku Bakery", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The software renderer is asked for without vsync, so nextFrame does the pacing by its own
  // delay.
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) {
    error_ = std::string("cannot draw into the window: ") + SDL_GetError();
    return;
  }
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
  // Starts the clock here, so that the first nextFrame does not measure from a counter of 0.
  lastFrame_ = SDL_GetPerformanceCounter();
}

WindowBackend::~WindowBackend() {
  // Must go before the SDL renderer it was built on; left to the member's own destructor, it would
  // go after it.
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Asked afresh on each call, so a resized window shows at once. The 0 stands when SDL cannot tell.
int WindowBackend::drawableWidth() const {
  int width = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &width, nullptr);
  return width;
}

int WindowBackend::drawableHeight() const {
  int height = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, nullptr, &height);
  return height;
}

void WindowBackend::pollEvents(NativeStage& stage) {
  NativeApplication& application = NativeApplication::getInstance();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        application.exit();
        break;
      case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
      case SDL_TEXTINPUT:
        TextInputFocus::getInstance().handleTextInput(event.text.text);
        break;
      case SDL_TEXTEDITING:
        TextInputFocus::getInstance().handleTextEditing(event.edit.text, event.edit.start, event.edit.length);
        break;
      case SDL_KEYDOWN:
        handleKey(event.key);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
      case SDL_MOUSEWHEEL:
        handleMouse(event, stage);
        break;
      default:
        break;
    }
  }
  if (DisplayList* displayList = stage.displayList()) {
    StandInPanel::getInstance().showOn(std::static_pointer_cast<Stage>(displayList->stage().sharedFromThis()));
  }
  // Comes before the size is followed, because it may itself resize the window.
  checkFullScreenGranted();
  followDrawableSize(stage);
}

void WindowBackend::handleKey(const SDL_KeyboardEvent& event) {
  if (TextInputFocus::getInstance().handleKey(event.keysym.sym)) return;  // used by the focused text editor
  // Repeats are dropped only after the text editor had its turn, so a held key goes on repeating
  // in a text field while the game gets one key down for each press.
  if (event.repeat) return;
  NativeApplication& application = NativeApplication::getInstance();
  StandInPanel& panel = StandInPanel::getInstance();
  switch (event.keysym.scancode) {
    case SDL_SCANCODE_ESCAPE:
      if (!panel.takeEscape()) application.dispatchKeyDown(KeyCode::Escape);
      break;
    case SDL_SCANCODE_AC_BACK:
      if (!panel.takeEscape()) application.dispatchKeyDown(KeyCode::Back);
      break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      panel.takeEnter();
      break;
    default:
      break;
  }
}

// Runs at every poll, which is why handleWindowEvent needs no case for resizing.
void WindowBackend::followDrawableSize(NativeStage& stage) {
  const int width = drawableWidth(), height = drawableHeight();
  if (width > 0 && height > 0) stage.resize(width, height);
}

// Compares the size SDL believes in with the size the server reports. If SDL says 1920 x 1080 and
// the server 1280 x 720, the request is still open; asked for at tick 5000, it is given up at the
// first poll from tick 6000 on.
void WindowBackend::checkFullScreenGranted() {
  if (fullScreenAskedAt_ == 0) return;
  const std::optional<WindowSize> real = serverWindowSize(window_);
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Equal sizes mean that the request was granted. Without a size from the server there is nothing
  // to compare, so the waiting ends too.
  if (!real || (real->width == width && real->height == height)) {
    fullScreenAskedAt_ = 0;
    return;
  }
  if (SDL_GetTicks64() - fullScreenAskedAt_ < kFullScreenAnswerMs) return;
  fullScreenAskedAt_ = 0;
  logInfo(kTag, "full screen was not granted; the game plays in its " + std::to_string(real->width) + " x " +
                    std::to_string(real->height) + " window");
  SDL_SetWindowFullscreen(window_, 0);
  // SDL still believes in the screen's size; two real size changes make the server tell it.
  SDL_SetWindowSize(window_, real->width, real->height + 1);
  // Puts the true height back: a 1280 x 720 window goes to 721 and then to 720 again.
  SDL_SetWindowSize(window_, real->width, real->height);
}

void WindowBackend::handleWindowEvent(const SDL_WindowEvent& event) {
  NativeApplication& application = NativeApplication::getInstance();
  switch (event.event) {
    // Minimising can bring both events, so the application may be told the same state twice in a
    // row.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      application.dispatchActivation(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      application.dispatchActivation(true);
      break;
    default:
      break;
  }
}

void WindowBackend::handleMouse(const SDL_Event& event, NativeStage& stage) {
  DisplayList* displayList = stage.displayList();
  if (!displayList) return;
  TouchProcessor& touches = displayList->stage().touchProcessor();
  if (event.type == SDL_MOUSEWHEEL) {
    int x = 0, y = 0;
    // The pointer's position is asked for separately, to centre the pinch on it. Two notches up
    // pinch by 40 stage pixels, one notch down by -20.
    SDL_GetMouseState(&x, &y);
    const Point at = toStage(x, y);
    touches.pinch(at.x, at.y, static_cast<float>(event.wheel.y) * kPinchPerWheelNotch);
    return;
  }
  if (event.type == SDL_MOUSEMOTION) {
    // Motion without a press is dropped, so a MOVED always follows a BEGAN.
    if (mouseDown_) {
      const Point at = toStage(event.motion.x, event.motion.y);
      touches.onTouch(kMouseFinger, TouchPhase::MOVED, at.x, at.y);
    }
    return;
  }
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const Point at = toStage(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    // Ctrl counts at the moment of the press; letting go of it during the drag changes nothing.
    // The mirror point is set before BEGAN so that the second finger takes part from the first
    // touch. On a 1000 x 600 stage it is (500, 300).
    if (SDL_GetModState() & KMOD_CTRL) {
      touches.setMirroredFinger(Point{stage.stageWidth() / 2.0f, stage.stageHeight() / 2.0f});
    }
    mouseDown_ = true;
    touches.onTouch(kMouseFinger, TouchPhase::BEGAN, at.x, at.y);
  } else if (mouseDown_) {
    // A release whose press was not recorded here is ignored. The mirror is taken away after
    // ENDED, so the second finger is still there when the touch ends.
    mouseDown_ = false;
    touches.onTouch(kMouseFinger, TouchPhase::ENDED, at.x, at.y);
    touches.setMirroredFinger(std::nullopt);
  }
}

// Scales by the ratio of drawable to window size. With a window 800 points wide and a drawable of
// 1600 pixels, x = 100 becomes 200.
Point WindowBackend::toStage(int x, int y) const {
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  return {static_cast<float>(x) * static_cast<float>(drawableWidth()) / static_cast<float>(windowWidth),
          static_cast<float>(y) * static_cast<float>(drawableHeight()) / static_cast<float>(windowHeight)};
}

double WindowBackend::nextFrame() {
  // Vsync paces the frames when the renderer has it; otherwise wait out the rest of a 60th.
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  double seconds = static_cast<double>(SDL_GetPerformanceCounter() - lastFrame_) / frequency;
  // After 10 ms of work about 6.67 ms are left; the cast cuts that to a delay of 6 ms. The time is
  // then measured again, since SDL_Delay may sleep longer than asked, and the caller gets the real
  // length of the frame.
  if (seconds < kFrameSeconds) {
    SDL_Delay(static_cast<Uint32>((kFrameSeconds - seconds) * 1000.0));
    seconds = static_cast<double>(SDL_GetPerformanceCounter() - lastFrame_) / frequency;
  }
  lastFrame_ = SDL_GetPerformanceCounter();
  return seconds;
}

void WindowBackend::setFullScreen(bool fullScreen) {
  // Refused before SDL is asked, because SDL would take the unanswered request as granted. Going
  // back to a window is not held up by this test.
  if (fullScreen && !fullScreenOffered(window_)) {
    logInfo(kTag, "no window manager offers full screen; the game plays in its window");
    return;
  }
  if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    logWarning(kTag, std::string("full screen is not available: ") + SDL_GetError());
    return;
  }
  // Starts the wait that checkFullScreenGranted watches; going back to a window cancels it.
  fullScreenAskedAt_ = fullScreen ? SDL_GetTicks64() : 0;
}

void WindowBackend::draw(Stage* stage, std::chrono::steady_clock::time_point frameBegan) {
  if (stage) {
    renderer_->render(*stage, frameBegan);
    return;
  }
  // Without a stage the frame is plain black, so a screenshot still has something defined to read.
  SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
  SDL_RenderClear(sdlRenderer_);
}

void WindowBackend::present(Stage& stage, std::chrono::steady_clock::time_point frameBegan) {
  // A minimised window has nothing to draw into.
  if (drawableWidth() <= 0 || drawableHeight() <= 0) return;
  draw(&stage, frameBegan);
  SDL_RenderPresent(sdlRenderer_);
}

bool WindowBackend::screenshot(Stage* stage, const std::filesystem::path& file) {
  // Draws the frame anew and reads it before any present, since the back buffer's content is not
  // defined after one.
  draw(stage, std::chrono::steady_clock::now());
  const int width = drawableWidth(), height = drawableHeight();
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  // The chain stops at the first step that fails. picture may then be null, which SDL_FreeSurface
  // accepts.
  const bool written = picture &&
                 SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGB888, picture->pixels, picture->pitch) == 0 &&
                 IMG_SavePNG(picture, file.string().c_str()) == 0;
  if (!written) logError(kTag, "cannot write " + file.string() + ": " + SDL_GetError());
  SDL_FreeSurface(picture);
  return written;
}

}  // namespace platform
