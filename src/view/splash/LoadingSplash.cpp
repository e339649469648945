/*
 * Drives the loading screen: the constructor looks up the layout's parts once, and the setters
 * pass progress on to those that were found. The main juggler advances the character clip and also
 * times the tips, each tip arming the wait for the next. A tap in the entry state starts a voice
 * line, and a flag holds further taps back until the sound reports its end.
 */
#include "view/splash/LoadingSplash.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/GameStateManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/GameConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Touch.h"
#include "view/splash/TipDataManager.h"
#include "view/ui/UIGauge.h"
#include "view/ui/UILabel.h"
#include "view/ui/UILayoutParser.h"

namespace velku {

namespace {

const std::array<std::string, 4> VOICE_LINES{"effect_sound_84.mp3", "effect_sound_85.mp3", "effect_sound_86.mp3",
                                             "effect_sound_87.mp3"};

}  // namespace

std::shared_ptr<LoadingSplash> LoadingSplash::create() {
  auto screen = std::make_shared<LoadingSplash>();
  // The first tip is shown here and not in the constructor, because showTip needs a shared pointer
  // to the screen, which exists only once make_shared has returned.
  screen->showTip();
  return screen;
}

LoadingSplash::LoadingSplash()
    : AbstractUIComp(UILayoutParser::getLayoutJson(UILayoutParser::embeddedFolder() + "loading_splash_config.json")),
      character_(SWFDomains::INTRO_SPLASH, "loadingCharacter.png"),
      clipHolder_(findChildByID("clipHolder")),
      tipTf_(std::dynamic_pointer_cast<UILabel>(findChildByID("tipTf"))),
      progressTf_(std::dynamic_pointer_cast<UILabel>(findChildByID("progressTf"))),
      gauge_(std::dynamic_pointer_cast<UIGauge>(findChildByID("progressGauge"))) {
  // Takes every touch on the screen, also as the invisible blocking overlay.
  auto hitArea = std::make_shared<platform::Quad>(static_cast<float>(GameConstants::SCREEN_WIDTH),
                                                  static_cast<float>(GameConstants::SCREEN_HEIGHT));
  hitArea->setAlpha(0);
  // Index 0 puts the quad behind everything the layout has built.
  addChildAt(hitArea, 0);
  showClip("loading", true);
  addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& event) { onTouch(event); });
}

// Replaces the character clip by one made of the atlas frames for the prefix. The old clip must
// leave the juggler as well as the holder, or it would go on being advanced unseen. Without a
// holder nothing happens; without an atlas or frames the holder stays empty and clip_ null.
void LoadingSplash::showClip(const std::string& framePrefix, bool playing) {
  if (!clipHolder_) return;
  clipHolder_->removeChildren(0, -1, true);
  if (clip_) platform::Juggler::main().remove(clip_.get());
  clip_.reset();
  const auto atlas = character_.atlas();
  const auto frames = atlas ? atlas->getTextures(framePrefix) : std::vector<std::shared_ptr<platform::Texture>>{};
  if (frames.empty()) return;
  clip_ = std::make_shared<platform::MovieClip>(frames, CLIP_FPS);
  if (!playing) clip_->stop();
  // A pivot at half the size centres the picture on the holder's origin, whatever the size of the
  // frames.
  clip_->setPivotX(clip_->width() / 2);
  clip_->setPivotY(clip_->height() / 2);
  clipHolder_->addChild(clip_);
  platform::Juggler::main().add(clip_);
}

void LoadingSplash::loadingEnd() { showClip("load_end", false); }

void LoadingSplash::showTip() {
  TipDataManager& tips = TipDataManager::getInstance();
  if (tipTf_) tipTf_->setText(tips.currentTip());
  // Advancing right after showing leaves the manager at the following tip, so another loading
  // screen opens with that one and does not repeat this one.
  tips.nextTip();
  auto self = std::static_pointer_cast<LoadingSplash>(sharedFromThis());
  // The tween is given no property to change and serves as a timer; its end calls showTip again.
  platform::Juggler::main().tween(self, TIP_INTERVAL, platform::TweenOptions().onComplete([this] { showTip(); }));
}

// A new total alone does not redraw the text; it appears with the next call of this method or of
// setGaugeRatio.
void LoadingSplash::setTaskProgressCnt(int count) {
  taskProgressCnt_ = count;
  updateProgressText();
}

void LoadingSplash::setGaugeRatio(double ratio) {
  gaugeRatio_ = ratio;
  if (gauge_) gauge_->setRatio(ratio);
  updateProgressText();
}

std::string LoadingSplash::progressText(double ratio, int progress, int total) {
  // Rounding down keeps 100% from showing early: 0.999 gives 99, while 1.2 gives 120 and is cut to
  // 100.
  const int percent = std::min(100, static_cast<int>(std::floor(ratio * 100)));
  return std::to_string(percent) + "%( " + std::to_string(progress) + "/" + std::to_string(total) + " )";
}

void LoadingSplash::updateProgressText() {
  if (progressTf_) progressTf_->setText(progressText(gaugeRatio_, taskProgressCnt_, totalTaskCnt_));
}

void LoadingSplash::onTouch(platform::Event& event) {
  if (voicePlaying_ || GameStateManager::getInstance().state() != GameStateConstants::ENTRY_STATE) return;
  if (!static_cast<platform::TouchEvent&>(event).getTouch(this, platform::TouchPhase::ENDED)) return;
  voicePlaying_ = true;
  // The sound can end after the screen is gone, so the callback checks the weak pointer before it
  // touches the flag.
  std::weak_ptr<platform::DisplayObject> alive = sharedFromThis();
  SoundPlayer::playSound(VOICE_LINES[voiceIndex_], false, {}, [this, alive] {
    if (alive.lock()) voicePlaying_ = false;
  });
  // The index moves on as soon as a line starts and wraps after the last: 0, 1, 2, 3, 0.
  voiceIndex_ = (voiceIndex_ + 1) % VOICE_LINES.size();
}

void LoadingSplash::onDispose() {
  // The clip leaves the juggler before its textures are released, so it is not advanced on frames
  // that are gone.
  if (clip_) platform::Juggler::main().remove(clip_.get());
  clip_.reset();
  character_.release();
  AbstractUIComp::onDispose();
}

}  // namespace velku
