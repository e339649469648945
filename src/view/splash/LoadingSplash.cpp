#include "view/splash/LoadingSplash.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/GameStateManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/GameConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Touch.h"
#include "util/SoundPlayer.h"
#include "view/splash/SplashWidgets.h"
#include "view/splash/TipDataManager.h"

namespace velku {

namespace {

const std::array<std::string, 4> VOICE_LINES{"effect_sound_84.mp3", "effect_sound_85.mp3", "effect_sound_86.mp3",
                                             "effect_sound_87.mp3"};
constexpr platform::Rectangle GAUGE{320, 560, 640, 36};
constexpr platform::Color BROWN = 0x6B3A1E;

}  // namespace

LoadingSplash::LoadingSplash() : character_(SWFDomains::INTRO_SPLASH, "loadingCharacter.png") {
  build();
  showClip("loading", true);
  addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& event) { onTouch(event); });
}

std::shared_ptr<LoadingSplash> LoadingSplash::create() {
  auto screen = std::make_shared<LoadingSplash>();
  screen->showTip();
  return screen;
}

// A picture of the intro library, held while the screen exists.
std::shared_ptr<platform::Image> LoadingSplash::picture(const std::string& filename, float x, float y) {
  pictures_.push_back(std::make_unique<TextureHold>(SWFDomains::INTRO_SPLASH, filename));
  auto image = std::make_shared<platform::Image>(pictures_.back()->texture());
  image->setX(x);
  image->setY(y);
  return image;
}

void LoadingSplash::build() {
  // Takes every touch on the screen, also as the invisible blocking overlay.
  auto hitArea = addChild(std::make_shared<platform::Quad>(static_cast<float>(GameConstants::SCREEN_WIDTH),
                                                           static_cast<float>(GameConstants::SCREEN_HEIGHT)));
  hitArea->setAlpha(0);
  addChild(picture("loading_bg.jpg", 0, 0));

  clipHolder_ = addChild(std::make_shared<platform::Sprite>());
  clipHolder_->setName("clipHolder");
  clipHolder_->setX(640);
  clipHolder_->setY(300);

  tipTf_ = addChild(splash::label("tipTf", {140, 460, 1000, 60}, 26, BROWN));

  auto gauge = addChild(std::make_shared<platform::Sprite>());
  gauge->setName("progressGauge");
  gauge->setX(GAUGE.x);
  gauge->setY(GAUGE.y);
  gauge->addChild(picture("loading_bar_bg.png", 0, 0));
  gaugeBar_ = gauge->addChild(std::make_shared<platform::Sprite>());
  gaugeBar_->setName("gauge");
  gaugeBar_->addChild(picture("loading_bar.png", 6, 6));
  gaugeBar_->setClipRect(platform::Rectangle{0, 0, 0, GAUGE.height});

  progressTf_ = addChild(splash::label("progressTf", {440, 610, 400, 40}, 24, BROWN, "0%"));
}

void LoadingSplash::showClip(const std::string& framePrefix, bool playing) {
  clipHolder_->removeChildren(0, -1, true);
  if (clip_) platform::Juggler::main().remove(clip_.get());
  clip_.reset();
  const auto atlas = character_.atlas();
  if (!atlas) return;
  const auto frames = atlas->getTextures(framePrefix);
  if (frames.empty()) return;
  clip_ = std::make_shared<platform::MovieClip>(frames, CLIP_FPS);
  if (!playing) clip_->stop();
  clip_->setPivotX(clip_->width() / 2);
  clip_->setPivotY(clip_->height() / 2);
  clipHolder_->addChild(clip_);
  platform::Juggler::main().add(clip_);
}

void LoadingSplash::loadingEnd() { showClip("load_end", false); }

void LoadingSplash::showTip() {
  TipDataManager& tips = TipDataManager::getInstance();
  tipTf_->setText(tips.currentTip());
  tips.nextTip();
  auto self = std::static_pointer_cast<LoadingSplash>(sharedFromThis());
  platform::Juggler::main().tween(self, TIP_INTERVAL, platform::TweenOptions().onComplete([this] { showTip(); }));
}

void LoadingSplash::setTaskProgressCnt(int count) {
  taskProgressCnt_ = count;
  updateProgressText();
}

void LoadingSplash::setGaugeRatio(double ratio) {
  gaugeRatio_ = ratio;
  const double shown = std::clamp(ratio, 0.0, 1.0);
  gaugeBar_->setClipRect(platform::Rectangle{0, 0, static_cast<float>(GAUGE.width * shown), GAUGE.height});
  updateProgressText();
}

std::string LoadingSplash::progressText(double ratio, int progress, int total) {
  const int percent = std::min(100, static_cast<int>(std::floor(ratio * 100)));
  return std::to_string(percent) + "%( " + std::to_string(progress) + "/" + std::to_string(total) + " )";
}

void LoadingSplash::updateProgressText() {
  progressTf_->setText(progressText(gaugeRatio_, taskProgressCnt_, totalTaskCnt_));
}

void LoadingSplash::onTouch(platform::Event& event) {
  if (voicePlaying_ || GameStateManager::getInstance().state() != GameStateConstants::ENTRY_STATE) return;
  if (!static_cast<platform::TouchEvent&>(event).getTouch(this, platform::TouchPhase::ENDED)) return;
  voicePlaying_ = true;
  std::weak_ptr<platform::DisplayObject> alive = sharedFromThis();
  SoundPlayer::playSound(VOICE_LINES[voiceIndex_], false, {}, [this, alive] {
    if (alive.lock()) voicePlaying_ = false;
  });
  voiceIndex_ = (voiceIndex_ + 1) % VOICE_LINES.size();
}

void LoadingSplash::dispose() {
  if (clip_) platform::Juggler::main().remove(clip_.get());
  platform::Juggler::main().removeTweens(std::static_pointer_cast<LoadingSplash>(sharedFromThis()));
  character_.release();
  for (auto& hold : pictures_) hold->release();
  platform::Sprite::dispose();
}

}  // namespace velku
