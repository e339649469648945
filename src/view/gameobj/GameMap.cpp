/*
 * Builds the world map from background pictures and one bakery grid, then turns touches and
 * scripted moves into changes of pivot and scale, which together form the camera. A touch passes
 * through onTouch(), which remembers the camera, lets a drag or pinch step change it, and has
 * keepInside() restore the old one if the view left the background. camState_ decides whether a
 * moving finger pans, and "unusable" shuts touches out while it is set. setCam() and
 * placeTileOnCenterInScreen() write the camera directly, without the bounds check.
 */
#include "view/gameobj/GameMap.h"

#include <cmath>
#include <sstream>

#include "data/asset/SWFDomains.h"
#include "data/asset/TextureHold.h"
#include "data/constants/GameConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/core/Singleton.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/PositionUtil.h"
#include "view/gameobj/UserMap.h"

namespace velku {

namespace {

constexpr int BACKGROUND_ROWS = 2;
constexpr int BACKGROUND_COLUMNS = 4;
// Where the background block lies, in world map units at the reference screen width of 800.
constexpr double BACKGROUND_OFFSET_X = -875;
constexpr double BACKGROUND_OFFSET_Y = 413;
// Finger spread that changes the zoom by 1.0: moving apart from 200 to 250 adds 50 / 100 = 0.5.
constexpr double PINCH_DIVISOR = 100;
constexpr double PINCH_END_DELAY = 0.1;

struct GameMapHolder : platform::Singleton<GameMapHolder> {
  std::shared_ptr<GameMap> map;
};

std::string backgroundName(int number) {
  return "bg_village" + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".jpg";
}

std::string rectText(double x, double y, double width, double height) {
  std::ostringstream text;
  text << "(x=" << x << ", y=" << y << ", w=" << width << ", h=" << height << ")";
  return text.str();
}

double distance(platform::Point a, platform::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

const std::shared_ptr<GameMap>& GameMap::getInstance() {
  auto& holder = GameMapHolder::getInstance();
  if (!holder.map) holder.map = std::make_shared<GameMap>();
  return holder.map;
}

// Lets a caller ask about the camera without building the map as a side effect.
GameMap* GameMap::existing() { return GameMapHolder::getInstance().map.get(); }

GameMap::GameMap()
    : GameObject(IntegerPair(GameConstants::WORLD_MAP_SIZE, GameConstants::WORLD_MAP_SIZE)),
      camState_(CameraActionState::IDLE) {
  buildBackground();
  // The base constructor has already registered its tutorial filter on the same event, so a touch
  // stopped there never reaches the camera.
  addEventListener(platform::TouchEvent::TOUCH,
                   [this](platform::Event& event) { onTouch(static_cast<platform::TouchEvent&>(event)); });
  userMap_ = std::make_shared<UserMap>();
  // The cell is set before adding, because attach() reads it to place the child on screen.
  userMap_->setPosition(IntegerPair(GameConstants::USER_MAP_START_X, GameConstants::USER_MAP_START_Y));
  GameObject::addSubObject(userMap_);
  // Measured after both the background and the bakery grid are in, so the pivot is the middle of
  // all that is drawn. Putting x and y at the screen centre then shows that point there.
  const platform::Rectangle drawn = getBounds(this);
  setPivotX(drawn.x + drawn.width / 2);
  setPivotY(drawn.y + drawn.height / 2);
  setX(static_cast<float>(GameConstants::SCREEN_WIDTH * 0.5));
  setY(static_cast<float>(GameConstants::SCREEN_HEIGHT * 0.5));
}

GameMap::~GameMap() = default;

void GameMap::buildBackground() {
  background_ = std::make_shared<platform::Sprite>();
  // Scales the offsets with the screen: a width of 1600 gives k = 2 and an x of -1750.
  const double k = GameConstants::SCREEN_WIDTH / 800;
  background_->setX(static_cast<float>(BACKGROUND_OFFSET_X * k));
  background_->setY(static_cast<float>(BACKGROUND_OFFSET_Y * k));
  float width = 0, height = 0;
  for (int row = 0; row < BACKGROUND_ROWS; ++row) {
    for (int column = 0; column < BACKGROUND_COLUMNS; ++column) {
      // Pictures are numbered from 1, row by row: row 1, column 2 gives 1 * 4 + 2 + 1 = 7, so
      // bg_village07.jpg.
      auto& hold = backgroundTextures_.emplace_back(
          std::make_unique<TextureHold>(SWFDomains::BACKGROUND, backgroundName(row * BACKGROUND_COLUMNS + column + 1)));
      auto image = std::make_shared<platform::Image>(hold->texture());
      image->setBlendMode(platform::BlendMode::None);
      // Neighbours overlap by one unit, which covers the seam between them: with pictures 512
      // wide, column 2 starts at 1022.
      image->setX((image->width() - 1) * static_cast<float>(column));
      image->setY((image->height() - 1) * static_cast<float>(row));
      width = std::max(width, image->x() + image->width());
      height = std::max(height, image->y() + image->height());
      background_->addChild(image);
      backgroundImages_.push_back(std::move(image));
    }
  }
  wrapper()->addChild(background_);
  // Kept in the map's own coordinates, the same space as the pivot, so keepInside() can compare
  // the two directly.
  frame_ = {background_->x(), background_->y(), width, height};
}

// The background pictures are not sub-objects, so the walk in checkIndication() does not reach
// them; the map's two indication overrides tint them here.
void GameMap::tintBackground(std::uint32_t colour) {
  for (const auto& image : backgroundImages_) image->setColor(colour);
}

void GameMap::notIndicated() {
  GameObject::notIndicated();
  tintBackground(GameConstants::TUTORIAL_FADE_COLOR);
}

void GameMap::removeNotIndicatedEffect() {
  GameObject::removeNotIndicatedEffect();
  tintBackground(GameConstants::TUTORIAL_NOT_INDICATED);
}

void GameMap::setCamState(const std::string& state) {
  // Drag and pinch steps assign camState_ directly, so their changes do not appear in this log.
  Logger::writeLog(LogTag::CAMERA, "Camera states : " + camState_ + " -> " + state);
  camState_ = state;
}

Camera GameMap::cam() const { return {pivotX(), pivotY(), scaleX()}; }

void GameMap::setCam(const Camera& camera) {
  setPivotX(static_cast<float>(camera.x));
  setPivotY(static_cast<float>(camera.y));
  setScale(static_cast<float>(camera.zoom));
}

void GameMap::placeTileOnCenterInScreen(const IntegerPair& worldCell) {
  // The map's own x and y stay at the screen centre, so making the tile the pivot is what brings
  // it there.
  const platform::Point point = PositionUtil::getTileDisplayCoord(worldCell);
  setPivotX(point.x);
  setPivotY(point.y);
}

void GameMap::onTouch(platform::TouchEvent& event) {
  if (camState_ == CameraActionState::UNUSABLE) return;
  const Camera before = cam();
  const auto touches = event.getTouches(this);
  // A single touch can pan but not zoom; with more than two, the first two make the pinch.
  if (touches.size() == 1) dragStep(*touches[0]);
  else if (touches.size() >= 2) pinchStep(*touches[0], *touches[1]);
  keepInside(before);
}

void GameMap::dragStep(const platform::Touch& touch) {
  switch (touch.phase()) {
    case platform::TouchPhase::BEGAN:
      dragSum_ = 0;
      break;
    case platform::TouchPhase::MOVED:
      if (camState_ == CameraActionState::DRAG) {
        // The pivot moves against the finger so that the map follows it: from 100 to 110 the pivot
        // changes by -10.
        setPivotX(pivotX() + touch.previousGlobalX() - touch.globalX());
        setPivotY(pivotY() + touch.previousGlobalY() - touch.globalY());
      } else if (camState_ == CameraActionState::IDLE) {
        const platform::Point step = touch.getMovement(*this);
        // Adds up the length of the path, not the distance from the start: a step of (3, 4) and
        // the same step back make 10. Until the sum reaches the threshold the state stays idle, so
        // a slightly shaky tap still counts as a tap in GameObject::onClick(). The step that
        // crosses it only switches the state; panning begins with the next one.
        dragSum_ += std::hypot(step.x, step.y);
        if (dragSum_ >= GameConstants::DRAG_THRESHOLD) camState_ = CameraActionState::DRAG;
      }
      break;
    case platform::TouchPhase::ENDED:
      // The base filter has run before this, so the map's own onClick() still saw "drag" and did
      // not take the end of a pan for a tap.
      camState_ = CameraActionState::IDLE;
      break;
    case platform::TouchPhase::STATIONARY:
      break;
  }
}

void GameMap::pinchStep(const platform::Touch& first, const platform::Touch& second) {
  // The phase of the second touch decides the step, while the distances use both fingers.
  if (second.phase() == platform::TouchPhase::MOVED) {
    camState_ = CameraActionState::ZOOM;
    const double now = distance({first.globalX(), first.globalY()}, {second.globalX(), second.globalY()});
    const double before = distance({first.previousGlobalX(), first.previousGlobalY()},
                                   {second.previousGlobalX(), second.previousGlobalY()});
    const double zoom = std::clamp(scaleX() + (now - before) / PINCH_DIVISOR, GameConstants::MIN_ZOOM, GameConstants::MAX_ZOOM);
    setScale(static_cast<float>(zoom));
  } else if (second.phase() == platform::TouchPhase::ENDED) {
    // The state stays "zoom" for a moment, in which a remaining finger that moves matches neither
    // branch of dragStep() and does not jerk the map.
    platform::Juggler::main().delayedCall([this] { camState_ = CameraActionState::IDLE; }, PINCH_END_DELAY);
  }
}

// The visible area is the screen size divided by the zoom, centred on the pivot: for a screen 800
// wide, zoom 2 and pivot 500, it runs from 300 to 700. Touching the edge exactly still counts as
// inside. A view outside on one axis restores the whole camera, so a diagonal step against an edge
// does not slide along it.
bool GameMap::keepInside(const Camera& before) {
  const double zoom = scaleX();
  const double left = pivotX() - GameConstants::SCREEN_WIDTH * 0.5 / zoom;
  const double top = pivotY() - GameConstants::SCREEN_HEIGHT * 0.5 / zoom;
  const double width = GameConstants::SCREEN_WIDTH / zoom, height = GameConstants::SCREEN_HEIGHT / zoom;
  Logger::writeLog(LogTag::CAMERA, "Camera : " + rectText(left, top, width, height) + ", Frame : " +
                                       rectText(frame_.x, frame_.y, frame_.width, frame_.height));
  const bool inside = left >= frame_.x && top >= frame_.y && left + width <= frame_.right() && top + height <= frame_.bottom();
  if (!inside) setCam(before);
  return inside;
}

void GameMap::tweenCamToPlaceTileOnCenterInScreen(const IntegerPair& worldCell, double seconds, Callback done) {
  setCamState(CameraActionState::UNUSABLE);
  // A move already under way is dropped, and its callback is replaced without being called.
  if (camTween_) platform::Juggler::main().remove(camTween_.get());
  camTweenDone_ = std::move(done);
  const Camera start = cam();
  const platform::Point target = PositionUtil::getTileDisplayCoord(worldCell);
  // One number from 0 to 1 drives both axes, so each step is checked as a whole. It is shared
  // because the getter and the setter both need it.
  auto progress = std::make_shared<double>(0);
  platform::TweenProperty along{[progress] { return *progress; },
                                [this, progress, start, target](double value) {
                                  *progress = value;
                                  const Camera before = cam();
                                  setPivotX(static_cast<float>(start.x + (target.x - start.x) * value));
                                  setPivotY(static_cast<float>(start.y + (target.y - start.y) * value));
                                  if (!keepInside(before)) endTween();
                                }};
  camTween_ = platform::Juggler::main().tween(
      std::static_pointer_cast<GameMap>(sharedFromThis()), seconds,
      platform::TweenOptions().to(std::move(along), 1).onComplete([this] { endTween(); }));
}

void GameMap::endTween() {
  // Both the edge stop and the normal completion come here; a null tween means the move has
  // already ended, so the callback is not run twice.
  if (!camTween_) return;
  platform::Juggler::main().remove(camTween_.get());
  camTween_.reset();
  setCamState(CameraActionState::IDLE);
  // Runs last and from a local, so the callback finds the camera idle and may start another move,
  // which stores its own callback.
  if (auto done = std::move(camTweenDone_)) done();
}

}  // namespace velku
