/*
 * Plays one story scene on top of the game. start builds the stage, hands the script to the shared
 * interpreter and runs the first line; from then on each command does its work and calls next for
 * the following one. Commands that must wait pass next on as a completion callback, or set
 * waiting_ and leave it to a touch. Image motions and shakes do not wait, so they run on beside
 * later lines. end closes the scene once, whether the script or the skip button asks for it.
 */
#include "novel/VelkuNovelPlayer.h"

#include <cmath>
#include <numbers>

#include "novel/NovelMotion.h"
#include "novel/VelkuNovelScriptInterpreter.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Logger.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/sound/Sound.h"
#include "util/LogTag.h"

namespace velku {

namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

double randomDirection() { return platform::RandomSource::getInstance().nextReal() * TWO_PI; }

// 0 up to 1 by the first quarter of the period, down to -1 by three quarters, back to 0.
double triangle(double share) {
  // A share of 0.125 gives 0.5, 0.5 gives 0 and 0.875 gives -0.5.
  if (share < 0.25) return share * 4;
  if (share < 0.75) return 1 - (share - 0.25) * 4;
  return -1 + (share - 0.75) * 4;
}

// Climbs from the touched object to its parents, because a touch may land on a part inside the
// button.
bool onSkipButton(const platform::DisplayObject* target) {
  for (; target != nullptr; target = target->parent())
    if (target->name() == VelkuNovelPlayer::SKIP_BUTTON) return true;
  return false;
}

}  // namespace

void VelkuNovelPlayer::start(Scene scene, std::function<void()> onEnd) {
  scene_ = std::move(scene);
  onEnd_ = std::move(onEnd);
  const auto width = static_cast<float>(scene_.width);
  const auto height = static_cast<float>(scene_.height);
  veil_ = std::make_shared<platform::Quad>(width, height, 0x000000);
  veil_->setAlpha(VEIL_ALPHA);
  addChild(veil_);

  pictures_ = std::make_shared<BackgroundComponent>();
  window_ = std::make_shared<TextWindowComponent>(scene_.window, scene_.height);
  slot1_ = std::make_shared<CharacterComponent>(scene_.characters);
  slot2_ = std::make_shared<CharacterComponent>(scene_.characters);
  // Mirrors the first slot's figures. The pivot lies at the figure's middle, so mirroring does not
  // shift it sideways.
  slot1_->setScaleX(-1);
  window_->setX((width - window_->width()) / 2);
  // The order of adding is the order of drawing: the veil lies at the back and the text window in
  // front of pictures and figures.
  for (const auto& part : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{pictures_, slot1_, slot2_, window_})
    addChild(part);
  slot1_->setX(SLOT1_X);
  slot2_->setX(SLOT2_X);
  // Just below the visible area, the same place hideWindow slides to, so the first showWindow
  // comes up from there.
  window_->setY(height);

  addEventListener(platform::TouchEvent::TOUCH,
                   [this](platform::Event& event) { onTouch(static_cast<platform::TouchEvent&>(event)); });
  VelkuNovelScriptInterpreter& interpreter = VelkuNovelScriptInterpreter::getInstance();
  interpreter.initInterpreter(scene_.script, this);
  // Must stay last: the first line may run at once and use the window, the slots and the pictures
  // built above.
  interpreter.runNextLine();
}

// The ended_ test lets a callback that arrives after the end pass without effect.
void VelkuNovelPlayer::next() {
  if (!ended_) VelkuNovelScriptInterpreter::getInstance().runNextLine();
}

void VelkuNovelPlayer::onTouch(platform::TouchEvent& event) {
  if (ended_ || event.getTouch(this, platform::TouchPhase::ENDED) == nullptr) return;
  // Tested before waiting_, so the skip button also works while a slide or a fade is holding the
  // script.
  if (onSkipButton(dynamic_cast<const platform::DisplayObject*>(event.target()))) return end();
  if (!waiting_) return;
  // Cleared before next, because the line that follows may itself wait for input and set it again.
  waiting_ = false;
  next();
}

const std::shared_ptr<CharacterComponent>& VelkuNovelPlayer::slot(const std::string& id) const {
  // An unknown id gives a reference to this empty pointer; commands test it and carry on without a
  // slot.
  static const std::shared_ptr<CharacterComponent> none;
  if (id == "1") return slot1_;
  if (id == "2") return slot2_;
  return none;
}

std::shared_ptr<platform::Image> VelkuNovelPlayer::shownImage(const std::string& name) const {
  const auto found = images_.find(name);
  return found == images_.end() ? nullptr : found->second;
}

void VelkuNovelPlayer::showTextWindow() {
  window_->showWindow([this] { next(); });
}

void VelkuNovelPlayer::hideTextWindow() {
  window_->hideWindow([this] { next(); });
}

void VelkuNovelPlayer::setName(const std::string& name) {
  window_->setName(name);
  next();
}

void VelkuNovelPlayer::removeName() { setName(""); }

void VelkuNovelPlayer::showText(const std::string& text) {
  window_->setText(text);
  next();
}

// Does not call next; the script rests until a finished touch reaches onTouch.
void VelkuNovelPlayer::showTextAndWaitInput(const std::string& text) {
  window_->setText(text);
  waitInput();
}

void VelkuNovelPlayer::waitInput() { waiting_ = true; }

void VelkuNovelPlayer::drawCharacter(const std::string& slotId, const std::string& character,
                                     const std::string& expression) {
  const auto& target = slot(slotId);
  if (target && target->drawCharacter(character, expression)) {
    // Stands the figure on the window's upper edge: in a scene 640 high, a figure of height 400
    // gets y = 640 - 202 - 400 = 38.
    target->setY(static_cast<float>(scene_.height) - window_->windowHeight() - target->figure()->height());
  } else if (target) {
    platform::logWarning(LogTag::GENERAL, "no figure " + character + "_" + expression + ".png");
  }
  next();
}

void VelkuNovelPlayer::dim(const std::string& slotId) {
  const auto& target = slot(slotId);
  // An empty slot has nothing to darken, so the script goes on at once. Otherwise it waits for the
  // slot's next report, normally the fade's after 0.5 seconds, but a move still running on the
  // slot can end the wait sooner.
  if (!target || !target->hasFigure()) return next();
  target->whenComplete([this] { next(); });
  target->dim();
}

void VelkuNovelPlayer::removeDim(const std::string& slotId) {
  const auto& target = slot(slotId);
  if (!target || !target->hasFigure()) return next();
  target->whenComplete([this] { next(); });
  target->removeDim();
}

void VelkuNovelPlayer::moveCharacter(const std::string& slotId, double fromX, double toX, double seconds,
                                     const std::string& easing) {
  const auto& target = slot(slotId);
  if (!target) return next();
  // The slot jumps to its starting place even without a figure, so one drawn later appears there;
  // only the gliding needs a figure.
  target->setX(static_cast<float>(fromX * scene_.width));
  const bool moves = target->hasFigure();
  // The next line may wait on this slot, so the move starts first.
  if (moves) target->moveCharacterTo(toX * scene_.width, seconds, easing);
  next();
}

void VelkuNovelPlayer::characterVisibleOff() {
  slot1_->setVisible(false);
  slot2_->setVisible(false);
  next();
}

void VelkuNovelPlayer::characterVisibleOn() {
  slot1_->setVisible(true);
  slot2_->setVisible(true);
  next();
}

// Shared driver of the shakes: it runs count periods and asks offset for the shift at each step.
// The resting place is read at the call, and each step sets the position from it, so other changes
// to x or y during the shake are overwritten. A missing target, a count below 1 or a period of 0
// or less starts nothing.
void VelkuNovelPlayer::shake(const std::shared_ptr<platform::DisplayObject>& target, double period, int count,
                             std::function<std::pair<double, double>(double phase, double direction)> offset) {
  if (!target || count < 1 || period <= 0) return;
  const double originX = target->x(), originY = target->y();
  // Shared because the step function captures by value and cannot change its copies, yet the
  // direction must last from frame to frame within a period.
  auto direction = std::make_shared<double>(randomDirection());
  auto lastPeriod = std::make_shared<int>(0);
  std::weak_ptr<platform::DisplayObject> weak = target;
  track(NovelMotion::start(period * count, [=](double t) {
    const auto shaken = weak.lock();
    if (!shaken) return;
    // With period 0.2 and count 3, t = 0.5 lies in period 2 at phase 0.5. At the very end the
    // quotient would be 3, so it is held at the last period.
    const int index = std::min(count - 1, static_cast<int>(t / period));
    if (index != *lastPeriod) {
      *lastPeriod = index;
      *direction = randomDirection();
    }
    // The last step uses no offset at all, so the target comes to rest exactly where it started,
    // free of rounding.
    const bool over = t >= period * count;
    const auto [dx, dy] = over ? std::pair{0.0, 0.0} : offset((t - index * period) / period, *direction);
    shaken->setX(static_cast<float>(originX + dx));
    shaken->setY(static_cast<float>(originY + dy));
  }));
}

void VelkuNovelPlayer::vibrateCharacter(const std::string& slotId, double angle, double strength,
                                        double secondsPerShake, int count) {
  const double r = radians(angle);
  // Uses the given angle and ignores the random direction. 0 degrees swings sideways and 90 up and
  // down; one sine wave per shake goes out, back through the middle and to the other side.
  shake(slot(slotId), secondsPerShake, count, [=](double phase, double) {
    const double wave = strength * std::sin(TWO_PI * phase);
    return std::pair{std::cos(r) * wave, std::sin(r) * wave};
  });
  next();
}

void VelkuNovelPlayer::vibrateTextWindow(double strength, double secondsPerShake, int count) {
  // Each shake swings along a fresh random direction, up to strength away from rest.
  shake(window_, secondsPerShake, count, [=](double phase, double r) {
    const double wave = strength * std::sin(TWO_PI * phase);
    return std::pair{std::cos(r) * wave, std::sin(r) * wave};
  });
  next();
}

void VelkuNovelPlayer::playSound(const std::string& name) {
  // Straight from the library, so the options' sound switches do not hold it back.
  if (const auto sound = scene_.sound ? scene_.sound->makeSound(name) : nullptr) sound->play();
  next();
}

void VelkuNovelPlayer::showImage(const std::string& name, double x, double y) {
  if (auto picture = libraryPicture(scene_.illustrations.get(), name)) {
    picture->setX(static_cast<float>(x * scene_.width));
    picture->setY(static_cast<float>(y * scene_.height));
    pictures_->addChild(picture);
    images_[name] = std::move(picture);
  } else {
    platform::logWarning(LogTag::GENERAL, "the scene has no picture " + name);
  }
  next();
}

void VelkuNovelPlayer::hideImage(const std::string& name) {
  if (const auto found = images_.find(name); found != images_.end()) {
    // Only tweens are removed here. A NovelMotion still running holds the picture weakly and does
    // nothing once it is freed.
    platform::Juggler::main().removeTweens(found->second);
    found->second->removeFromParent();
    images_.erase(found);
  }
  next();
}

void VelkuNovelPlayer::moveImage(const std::string& name, double fromX, double fromY, double toX, double toY,
                                 double seconds, const std::string& easing) {
  // A name that is not shown is passed over. A picture jumps to its starting point first, and the
  // tween runs from there while the script goes on.
  if (const auto picture = shownImage(name)) {
    picture->setX(static_cast<float>(fromX * scene_.width));
    picture->setY(static_cast<float>(fromY * scene_.height));
    platform::Juggler::main().tween(
        picture, seconds,
        platform::TweenOptions().to("x", toX * scene_.width).to("y", toY * scene_.height).transition(easing));
  }
  next();
}

void VelkuNovelPlayer::moveImageWithVibration(const std::string& name, double fromX, double fromY, double toX,
                                              double toY, double strength, int count, double seconds, double angle) {
  const auto picture = shownImage(name);
  if (picture && count >= 1 && seconds > 0) {
    const double a = radians(angle);
    // Sine and cosine are the other way round than in vibrateCharacter: 0 degrees shakes up and
    // down here, and 90 sideways.
    const double dx = strength * std::sin(a), dy = strength * std::cos(a);
    const double x0 = fromX * scene_.width, y0 = fromY * scene_.height;
    const double x1 = toX * scene_.width, y1 = toY * scene_.height;
    const double period = seconds / count;
    std::weak_ptr<platform::Image> weak = picture;
    track(NovelMotion::start(seconds, [=](double t) {
      const auto moved = weak.lock();
      if (!moved) return;
      const double share = t / seconds;
      // The sideways swing is added to an even move along the path. With seconds = 1 and count = 4
      // a swing lasts 0.25, and the last step drops it so the picture lands exactly on its goal.
      const double u = t >= seconds ? 0 : triangle(std::fmod(t, period) / period);
      moved->setX(static_cast<float>(x0 + (x1 - x0) * share + dx * u));
      moved->setY(static_cast<float>(y0 + (y1 - y0) * share + dy * u));
    }));
  }
  next();
}

void VelkuNovelPlayer::vibrateImage(const std::string& name, double strength, double secondsPerShake, int count) {
  shake(shownImage(name), secondsPerShake, count, [=](double phase, double r) {
    const double wave = strength * std::sin(TWO_PI * phase);
    return std::pair{std::cos(r) * wave, std::sin(r) * wave};
  });
  next();
}

void VelkuNovelPlayer::vibrateImageHorizontaly(const std::string& name, double strength, double secondsPerShake,
                                               int count) {
  shake(shownImage(name), secondsPerShake, count, [=](double phase, double r) {
    // The random direction only scales the swing by its cosine, so each shake differs in width and
    // side, while y is held at its resting value.
    return std::pair{std::cos(r) * strength * std::sin(TWO_PI * phase), 0.0};
  });
  next();
}

void VelkuNovelPlayer::rotateLRTimes(const std::string& name, double angle, double secondsPerRock, int count) {
  const auto picture = shownImage(name);
  if (picture && count >= 1 && secondsPerRock > 0) {
    const double a = radians(angle);
    std::weak_ptr<platform::Image> weak = picture;
    track(NovelMotion::start(secondsPerRock * count, [=](double t) {
      const auto rocked = weak.lock();
      if (!rocked) return;
      const bool over = t >= secondsPerRock * count;
      // With an angle of 10 and 1 second per rock, the picture stands at 10 degrees after 0.25, at
      // -10 after 0.75 and upright after 1. The rotation is set outright, so an earlier tilt is
      // lost and the end is always 0.
      rocked->setRotation(over ? 0.0f : static_cast<float>(a * triangle(std::fmod(t, secondsPerRock) / secondsPerRock)));
    }));
  }
  next();
}

void VelkuNovelPlayer::resizeImage(const std::string& name, double scale, double seconds) {
  if (const auto picture = shownImage(name))
    platform::Juggler::main().tween(picture, seconds, platform::TweenOptions().to("scale", scale));
  next();
}

void VelkuNovelPlayer::sizeOutIn(const std::string& name, double outScale, double inScale, double seconds) {
  sizeOutInTimes(name, outScale, inScale, 1, seconds);
}

void VelkuNovelPlayer::sizeOutInTimes(const std::string& name, double outScale, double inScale, int rounds,
                                      double seconds) {
  const auto picture = shownImage(name);
  if (picture && rounds >= 1 && seconds > 0) {
    const double startScale = picture->scaleX();
    std::weak_ptr<platform::Image> weak = picture;
    track(NovelMotion::start(2 * seconds * rounds, [=](double t) {
      const auto scaled = weak.lock();
      if (!scaled) return;
      // Even legs grow to outScale and odd ones go to inScale; only leg 0 starts from the
      // picture's present scale. With rounds = 2, seconds = 1, outScale = 1.5 and inScale = 1, t =
      // 2.5 is halfway through leg 2 and gives 1.25. At t = 4 the leg is held at 3 and the share
      // at 1, which leaves inScale.
      const int leg = std::min(2 * rounds - 1, static_cast<int>(t / seconds));
      const double share = std::min(1.0, (t - leg * seconds) / seconds);
      const double from = leg == 0 ? startScale : (leg % 2 == 1 ? outScale : inScale);
      const double to = leg % 2 == 0 ? outScale : inScale;
      scaled->setScale(static_cast<float>(from + (to - from) * share));
    }));
  }
  next();
}

void VelkuNovelPlayer::fadeImage(const std::string& name, double fromAlpha, double toAlpha, double seconds) {
  if (const auto picture = shownImage(name)) {
    // Set at once, so the fade starts from fromAlpha whatever the picture's alpha was.
    picture->setAlpha(static_cast<float>(fromAlpha));
    platform::Juggler::main().tween(picture, seconds, platform::TweenOptions().to("alpha", toAlpha));
  }
  next();
}

void VelkuNovelPlayer::end() {
  if (ended_) return;
  // Set before anything else, so a call back into end or next from the steps below returns at
  // once.
  ended_ = true;
  waiting_ = false;
  VelkuNovelScriptInterpreter::getInstance().release();
  // Taken out of the member, so it runs at most once. The player still uses its own members
  // afterwards, so the callback must not destroy it.
  if (const auto onEnd = std::move(onEnd_)) onEnd();
  // Stopped motions make no further step, so pictures stay as they are at this moment.
  for (const auto& motion : motions_) motion->stop();
  motions_.clear();
  platform::Juggler& clock = platform::Juggler::main();
  for (const auto& [name, picture] : images_) clock.removeTweens(picture);
  // Removes a slide still under way, whose callback would otherwise come back to this player;
  // release does the same for the slots' fades and moves.
  clock.removeTweens(window_);
  for (const auto& each : {slot1_, slot2_}) each->release();
  // Comes last, because leaving the parent may give up the last reference to this player.
  removeFromParent();
}

}  // namespace velku
