/*
 * Runs the lottery machine from tap to prize. A tap on a pick button goes through choose() and its
 * confirmation to startRun(), then pickOnce() starts a batch for each pick, which calls back for
 * the shuffle and capsule animation and reports to onPicked(). That starts the next pick or ends
 * the run. GameConstants::IS_LOTTERY locks the buttons from the confirmation to the end. Callbacks
 * can outlast this object, so they hold a weak copy of alive_ and test it before touching any
 * member.
 */
#include "view/ui/lottery/LotteryDP.h"

#include "batch/lottery/PickLotteryBatch.h"
#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/event/LotteryEvent.h"
#include "data/event/PopupEvent.h"
#include "data/event/UICompEvent.h"
#include "data/lottery/LotteryDataManager.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"
#include "view/ui/AbstractUIComp.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/lottery/LotteryPopup.h"
#include "view/ui/lottery/LotteryRewardPopups.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

// Positions in the lottery list. How many picks a run makes comes from the lottery's pickCnt(),
// not from these.
constexpr std::size_t SINGLE_PICK = 0;
constexpr std::size_t FIVE_PICKS = 1;

// Without an atlas the clip has no frames. Looping is off because the callers wait for COMPLETE to
// go on.
std::shared_ptr<platform::MovieClip> clipOf(const TextureHold& atlas) {
  const auto frames = atlas.atlas();
  auto clip = std::make_shared<platform::MovieClip>(
      frames ? frames->getTextures() : std::vector<std::shared_ptr<platform::Texture>>{}, LotteryDP::CLIP_FPS);
  clip->setLoop(false);
  clip->setTouchable(false);
  return clip;
}

// The label is looked up inside the button, as both buttons have a "costTf". A lottery that does
// not exist leaves it blank.
void setCost(const AbstractUIComp& machine, const std::string& button, std::size_t lottery) {
  const auto control = machine.findChildByID(button);
  const auto label = control ? std::dynamic_pointer_cast<UILabel>(control->findChildByID("costTf")) : nullptr;
  const auto vo = LotteryDataManager::getInstance().lotteryAt(lottery);
  if (label) label->setText(vo ? std::to_string(vo->totalCostCnt()) : "");
}

void toast(const std::string& text) {
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ToastPopup>(text));
}

}  // namespace

LotteryDP::LotteryDP(std::shared_ptr<AbstractUIComp> machine, LotteryPopup& screen) : machine_(std::move(machine)), screen_(screen) {
  // Without a machine picture there are no labels, taps or shuffle; playPickAnimation() then goes
  // straight to the capsule.
  if (!machine_) return;
  setCost(*machine_, "btn_1_turn", SINGLE_PICK);
  setCost(*machine_, "btn_5_turn", FIVE_PICKS);
  shuffleAtlas_.emplace(SWFDomains::EFFECTS, SHUFFLE_ATLAS);
  makeShuffleClip();
  std::weak_ptr<bool> alive = alive_;
  machine_->addEventListener(UICompEvent::SELECTED, [this, alive](platform::Event& event) {
    auto& selected = static_cast<UICompEvent&>(event);
    const auto* touch = selected.touchEvent();
    if (alive.expired() || !touch || !touch->getTouch(machine_.get(), platform::TouchPhase::ENDED)) return;
    // Climbs from the touched object to the nearest one with a name, so a tap on an unnamed
    // picture inside "btn_1_turn" counts as that button. Reaching the machine itself means no
    // control was hit.
    for (const auto* target = dynamic_cast<const platform::DisplayObject*>(event.target()); target && target != machine_.get();
         target = target->parent()) {
      if (!target->name().empty()) return onTap(target->name());
    }
  });
}

LotteryDP::~LotteryDP() { dispose(); }

void LotteryDP::makeShuffleClip() {
  const auto holder = machine_->findChildByID("effectHolder");
  if (!holder || !shuffleAtlas_) return;
  shuffle_ = clipOf(*shuffleAtlas_);
  shuffle_->stop();
  std::weak_ptr<bool> alive = alive_;
  shuffle_->addEventListener(platform::DisplayEvent::COMPLETE, [this, alive](platform::Event&) {
    if (alive.expired()) return;
    // Replaced once the clock is done with it: a finished shuffle shows the first frame again.
    platform::Juggler::main().delayedCall(
        [this, alive] {
          if (alive.expired()) return;
          // The waiting pick is taken out and the member cleared before it runs, so it is used
          // once. It runs last, when a fresh shuffle clip is already in place for the next pick.
          auto done = std::move(afterShuffle_);
          afterShuffle_ = nullptr;
          platform::Juggler::main().remove(shuffle_.get());
          shuffle_->removeFromParent(true);
          makeShuffleClip();
          if (done) done();
        },
        0);
  });
  holder->addChild(shuffle_);
}

void LotteryDP::onTap(const std::string& control) {
  if (control == "rewardview_symbol") {
    // The weak pointer keeps a second list from opening while the first still exists, without
    // keeping that one alive.
    if (GameConstants::IS_LOTTERY || !list_.expired()) return;
    const auto first = LotteryDataManager::getInstance().lotteryAt(SINGLE_PICK);
    auto list = std::make_shared<LotteryRewardListPopup>(first ? first->rewards() : std::vector<LotteryRewardPtr>{});
    list_ = list;
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, list);
  } else if (control == "btn_1_turn" || control == "btn_5_turn") {
    SoundPlayer::playSound(BUTTON_SOUND);
    if (!GameConstants::IS_LOTTERY) choose(control == "btn_1_turn" ? SINGLE_PICK : FIVE_PICKS);
  }
}

void LotteryDP::choose(std::size_t index) {
  const auto lottery = LotteryDataManager::getInstance().lotteryAt(index);
  // A lottery that has no prize to give, or no price, takes nothing.
  if (!lottery || lottery->rewards().empty() || !lottery->cost() || lottery->pickCnt() < 1) return toast(NOT_READY_TEXT);
  vo_ = lottery;
  // The lock is taken before the question appears, so another tap cannot open a second one. "No"
  // frees it at once; "Yes" leaves that to endRun().
  GameConstants::IS_LOTTERY = true;
  const std::string total = std::to_string(lottery->totalCostCnt()) + " " + lottery->cost()->name();
  auto confirm = std::make_shared<PurchaseConfirmPopup>(lottery->cost()->code(),
                                                        TextDataManager::getInstance().getText(CONFIRM_TEXT, {{"{1}", total}}));
  std::weak_ptr<bool> alive = alive_;
  confirm->addEventListener(PopupEvent::SELECTED_YES, [this, alive](platform::Event&) {
    if (!alive.expired()) startRun();
  });
  confirm->addEventListener(PopupEvent::SELECTED_NO, [alive](platform::Event&) {
    if (!alive.expired()) GameConstants::IS_LOTTERY = false;
  });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, confirm);
}

void LotteryDP::dispatch(const std::string& type) {
  LotteryEvent event(type, true);
  machine_->dispatchEvent(event);
}

void LotteryDP::startRun() {
  dispatch(LotteryEvent::DISABLE_INPUT);
  // Counts the picks after the first: with pickCnt() 5 it starts at 4, and onPicked() brings it
  // down to 0.
  picksLeft_ = vo_->pickCnt() - 1;
  pickOnce();
}

void LotteryDP::pickOnce() {
  if (batch_) return;
  std::weak_ptr<bool> alive = alive_;
  batch_ = std::make_shared<PickLotteryBatch>([this, alive](const ItemPtr& prize, std::function<void()> done) {
    // The batch waits for done, so it is called even when there is no machine left to animate.
    if (alive.expired()) return done();
    playPickAnimation(prize, std::move(done));
  });
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::COST, vo_->cost());
  param->set(BatchParameterType::LOTTERY, vo_);
  // onPicked() may run inside startBatch() and reset batch_. This copy keeps the batch alive until
  // the call returns.
  const auto batch = batch_;
  batch->startBatch(param, [this, alive](BatchParamPtr result) {
    if (!alive.expired()) onPicked(result);
  });
  // The controller may have been disposed during startBatch(), so its members are off limits from
  // here on.
  if (alive.expired()) return;
  PopupEvent update(PopupEvent::REQUEST_UPDATE, true);
  machine_->dispatchEvent(update);
}

void LotteryDP::onPicked(const BatchParamPtr& param) {
  // Cleared first, because pickOnce() returns at once while a batch is set. A null result, or one
  // without RESULT, counts as not paid and ends the run with the remaining picks dropped.
  batch_.reset();
  const bool paid = param && param->getOr<bool>(BatchParameterType::RESULT, false);
  if (paid && picksLeft_ > 0) {
    --picksLeft_;
    return pickOnce();
  }
  endRun();
}

void LotteryDP::endRun() {
  picksLeft_ = 0;
  dispatch(LotteryEvent::ENABLE_INPUT);
  GameConstants::IS_LOTTERY = false;
}

void LotteryDP::playPickAnimation(const ItemPtr& prize, std::function<void()> callback) {
  SoundPlayer::playSound(SHUFFLE_SOUND);
  if (!shuffle_) return playCapsule(prize, std::move(callback));
  // Stored before the clip starts, for the COMPLETE handler to find. There is room for one waiting
  // pick, so animations must not overlap.
  afterShuffle_ = [this, prize, callback = std::move(callback)]() mutable { playCapsule(prize, std::move(callback)); };
  shuffle_->play();
  platform::Juggler::main().add(shuffle_);
}

// Shows the capsule opening and then the prize. The callback runs when the prize popup is hidden,
// so in a run of five the next pick waits for the player to close it. The capsule atlas is held
// only while its clip plays.
void LotteryDP::playCapsule(const ItemPtr& prize, std::function<void()> callback) {
  capsuleAtlas_.emplace(SWFDomains::EFFECTS, CAPSULE_ATLAS);
  capsule_ = clipOf(*capsuleAtlas_);
  capsule_->setX(static_cast<float>(GameConstants::SCREEN_WIDTH * 0.5 - capsule_->width() * 0.5));
  capsule_->setY(static_cast<float>(GameConstants::SCREEN_HEIGHT * 0.5 - capsule_->height() * 0.5));
  // The backdrop goes in before the capsule, so that the capsule lies on top of it.
  screen_.showModal();
  screen_.addChild(capsule_);
  SoundPlayer::playSound(SHUFFLE_SOUND);
  std::weak_ptr<bool> alive = alive_;
  auto opened = [this, alive, prize, callback = std::move(callback)]() mutable {
    if (alive.expired()) return callback();
    platform::Juggler::main().remove(capsule_.get());
    capsule_->removeFromParent(true);
    capsule_.reset();
    capsuleAtlas_.reset();
    screen_.hideModal();
    auto popup = std::make_shared<LotteryRewardPopup>(prize);
    popup->addEventListener(PopupEvent::HIDE_POPUP, [callback = std::move(callback)](platform::Event&) { callback(); });
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup);
  };
  capsule_->addEventListener(platform::DisplayEvent::COMPLETE, [opened = std::move(opened)](platform::Event&) mutable {
    // Deferred so that the clip is not destroyed inside its own event. The handler gives its
    // closure away, which is enough for a clip that completes once.
    platform::Juggler::main().delayedCall(std::move(opened), 0);
  });
  capsule_->play();
  platform::Juggler::main().add(capsule_);
}

void LotteryDP::dispose() {
  // Replacing the token drops the only strong reference to the old one, so every weak copy handed
  // out so far expires. This comes first, before any clip is taken down. A second call, as from
  // the destructor after the screen's onDispose(), finds no clips and does no harm.
  alive_ = std::make_shared<bool>(true);
  for (auto* clip : {&shuffle_, &capsule_}) {
    if (!*clip) continue;
    platform::Juggler::main().remove(clip->get());
    (*clip)->removeFromParent(true);
    clip->reset();
  }
  afterShuffle_ = nullptr;
  // The atlases go after the clips that draw from them.
  shuffleAtlas_.reset();
  capsuleAtlas_.reset();
}

}  // namespace velku
