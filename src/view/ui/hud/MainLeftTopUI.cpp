/*
 * Shows the figures of one bakery owner in the left-top bar, along with a profile picture and a
 * drop-down box. The owner is fixed at construction, and a refresh pulls the current numbers from
 * that record and from the level table. While a friend is visited the box stays open below the
 * plate; otherwise it is hidden and a touch drops it for a few seconds. Tweens and the texture
 * record in use are tied to the bar's life, so onDispose has to let go of both.
 */
#include "view/ui/hud/MainLeftTopUI.h"

#include <algorithm>
#include <cmath>

#include "data/BakeryMapHooks.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/ItemDataManager.h"
#include "data/LevelTableManager.h"
#include "data/UserDataManager.h"
#include "data/UserTitleDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/TextureDataManager.h"
#include "data/asset/TextureValueObject.h"
#include "data/constants/GameConstants.h"
#include "data/vo/UserVO.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "view/ui/UIGauge.h"
#include "view/ui/hud/HudHooks.h"

namespace velku {

namespace {

// The order must match Grade, because updateDecoration uses the grade as an index into this array.
const char* const GRADE_GAUGES[] = {"main_editgaugebad", "main_editgaugenormal", "main_editgaugegood"};

std::string fraction(int count, int whole) { return std::to_string(count) + "/" + std::to_string(whole); }

void slideGauge(const std::shared_ptr<UIGauge>& gauge, double target) {
  // A gauge already at its target gets no tween, which spares repeated refreshes the work.
  if (!gauge || gauge->ratio() == target) return;
  UIGauge* raw = gauge.get();
  platform::TweenProperty ratio{[raw] { return raw->ratio(); }, [raw](double value) { raw->setRatio(value); }};
  platform::Juggler::main().tween(gauge, MainLeftTopUI::EXP_TWEEN_TIME, platform::TweenOptions().to(ratio, target));
}

}  // namespace

// Thresholds are rounded down. With ratios of 0.3 and 0.7, say, a cap of 25 gives 7 and 17: 6
// points are BAD, 7 are NORMAL and 17 are GOOD. A cap of 0 makes both thresholds 0, so 0 points
// grade as GOOD.
MainLeftTopUI::Grade MainLeftTopUI::gradeOf(int points, int cap) {
  if (points < static_cast<int>(std::floor(GameConstants::NORMAL_STORE_RATIO * cap))) return Grade::BAD;
  if (points < static_cast<int>(std::floor(GameConstants::GOOD_STORE_RATIO * cap))) return Grade::NORMAL;
  return Grade::GOOD;
}

MainLeftTopUI::MainLeftTopUI() : HudPart(LAYOUT, Folder::PACKAGE) {
  const auto& map = BakeryMapHooks::getInstance();
  owner_ = map.owner ? map.owner() : nullptr;
  userPopup_ = findChildByID("main_userpopup");
  if (userPopup_) userPopup_->setVisible(false);
}

// With no map owner the bar shows the player, looked up anew on each call.
const UserVO& MainLeftTopUI::owner() const { return owner_ ? *owner_ : *UserDataManager::getInstance().user(); }

void MainLeftTopUI::update(const std::any& param) {
  AbstractUIComp::update(param);
  initUI();
}

void MainLeftTopUI::initUI() {
  if (isDisposed()) return;
  updateMaterial();
  updateExp();
  updateDecoration();

  const UserVO& shown = owner();
  if (userPopup_) {
    setLabel(*userPopup_, "titleTf", UserTitleDataManager::getInstance().getCurrentTitle(shown));
    setLabel(*userPopup_, "nameTf", shown.nickname());
    setLabel(*userPopup_, "stickerTf", std::to_string(shown.sticker()));
  }

  const bool visiting = GameStateManager::getInstance().state() == GameStateConstants::VISIT_FRIEND;
  if (!visiting) {
    const int cap = LevelTableManager::getInstance().maxDecoPts(shown);
    UserDataManager::getInstance().user()->setMaxDecoPts(std::min(shown.decoPts(), cap));
    if (userPopup_) {
      // A drop still under way would go on moving the box and later hide it, so its tweens go
      // before the position is reset.
      platform::Juggler::main().removeTweens(userPopup_);
      userPopup_->setY(0);
      userPopup_->setVisible(false);
    }
    // This method runs on each refresh; without the flag, every run would add one more touch
    // listener.
    if (!listening_) {
      listening_ = true;
      addEventListener(platform::TouchEvent::TOUCH,
                       [this](platform::Event& event) { onBarTouch(static_cast<platform::TouchEvent&>(event)); });
    }
  } else if (userPopup_) {
    const auto plate = findChildByID("main_userbox");
    userPopup_->setVisible(true);
    userPopup_->setY(plate ? plate->height() : 0);
  }
  choosePicture();
}

// Experience totals are turned into progress within the level: with 130 points, a previous limit
// of 100 and a current one of 180, the label reads "30/80". At the top level it reads "MAX".
void MainLeftTopUI::updateExp() {
  if (isDisposed()) return;
  const UserVO& shown = owner();
  const int level = shown.level();
  setLabel("LvTf", "Lv. " + std::to_string(level));
  slideGauge(control<UIGauge>("main_xpgauge"), shown.leftExpRatio());
  if (!userPopup_) return;
  const auto& levels = LevelTableManager::getInstance();
  const int exp = shown.exp();
  const int previous = levels.maxExpForPrevLevel(exp);
  setLabel(*userPopup_, "expTf",
           level == GameConstants::MAX_LEVEL ? "MAX" : fraction(exp - previous, levels.maxExpForCurrentLevel(exp) - previous));
}

void MainLeftTopUI::updateMaterial() {
  if (isDisposed()) return;
  const int material = owner().material();
  const int capacity = HudHooks::getInstance().materialCapacity();
  // A capacity of 0, which is also the hook's default, cannot be divided by: the gauge is then
  // full if there is material and empty if not.
  if (const auto gauge = control<UIGauge>("main_doughgauge"))
    gauge->setRatio(capacity > 0 ? static_cast<double>(material) / capacity : (material > 0 ? 1 : 0));
  setLabel("count1Tf", fraction(material, capacity));
}

// Points above the cap are cut to it, so 120 points with a cap of 100 show as "100/100". Only the
// gauge of the current grade is visible and gets a ratio.
void MainLeftTopUI::updateDecoration() {
  const UserVO& shown = owner();
  const int cap = LevelTableManager::getInstance().maxDecoPts(shown);
  const int points = std::min(shown.decoPts(), cap);
  const auto grade = static_cast<std::size_t>(gradeOf(points, cap));
  for (std::size_t i = 0; i < std::size(GRADE_GAUGES); ++i) {
    const auto gauge = control<UIGauge>(GRADE_GAUGES[i]);
    if (!gauge) continue;
    gauge->setVisible(i == grade);
    if (i == grade) gauge->setRatio(cap > 0 ? static_cast<double>(points) / cap : 0);
  }
  setLabel("count2Tf", fraction(points, cap));
}

void MainLeftTopUI::choosePicture() {
  const auto costume = ItemDataManager::getInstance().wearingCloth();
  const std::string code = costume ? costume->code() : ItemDataManager::DEFAULT_COSTUME;
  // Owner and costume together identify the picture; while neither changes, refreshes keep the
  // image and its texture record.
  if (pictureOwner_ == &owner() && pictureCostume_ == code && picture_) return;
  pictureOwner_ = &owner();
  pictureCostume_ = code;
  if (picture_) picture_->removeFromParent();
  // Each beginUsing needs one endUsing, so the old record is given back before the member is
  // overwritten.
  if (pictureRecord_) pictureRecord_->endUsing();

  auto& textures = TextureDataManager::getInstance();
  pictureRecord_ = textures.findTextureByFilename(SWFDomains::USER_INTERFACE, "velku_profile_" + code + ".png");
  // A costume without a profile picture of its own gets the default one.
  if (!pictureRecord_->doesAssetExist())
    pictureRecord_ = textures.findTextureByFilename(SWFDomains::USER_INTERFACE, DEFAULT_PROFILE);
  pictureRecord_->beginUsing();

  picture_ = std::make_shared<platform::Image>(pictureRecord_->texture());
  if (const auto zone = findChildByID("profileZone")) {
    picture_->setX(zone->x());
    picture_->setY(zone->y());
  }
  addChild(picture_);
}

void MainLeftTopUI::onBarTouch(platform::TouchEvent& event) {
  if (event.getTouch(this, platform::TouchPhase::ENDED) == nullptr) return;
  // Touches while the box is visible are ignored, so a second tap neither restarts nor prolongs
  // the drop.
  if (userPopup_ && !userPopup_->visible()) dropDown();
}

// Slides the box down in 0.5 seconds, leaves it for 3 and slides it back in 0.5, so it is hidden
// about 4 seconds after the tap. The callback holds a raw pointer to the box, which relies on
// onDispose removing the tweens.
void MainLeftTopUI::dropDown() {
  const auto plate = findChildByID("main_userbox");
  AbstractUIComp* box = userPopup_.get();
  box->setVisible(true);
  auto up = platform::Tween::create(userPopup_, DROP_TIME, platform::TweenOptions().to("y", 0).delay(DROP_STAY_TIME).onComplete([box] {
    box->setVisible(false);
  }));
  platform::Juggler::main().tween(userPopup_, DROP_TIME,
                                  platform::TweenOptions().to("y", plate ? plate->height() : 0).nextTween(up));
}

void MainLeftTopUI::onDispose() {
  if (pictureRecord_) pictureRecord_->endUsing();
  pictureRecord_.reset();
  picture_.reset();
  // Tweens must be removed while the pointer is still set, since it is the key they are found by.
  if (userPopup_) platform::Juggler::main().removeTweens(userPopup_);
  userPopup_.reset();
  HudPart::onDispose();
}

}  // namespace velku
