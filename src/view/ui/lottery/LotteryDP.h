#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "batch/BatchParam.h"
#include "data/asset/TextureHold.h"
#include "data/lottery/LotteryVO.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace velku {

class AbstractUIComp;
class BatchProcessManager;
class LotteryPopup;

// The capsule machine of the lottery screen, a controller over the picture "machine_red": its cost
// labels, the idle shuffle clip, the pick buttons with their confirmation and the run of picks,
// and the prize list. While a pick is confirmed or runs (GameConstants::IS_LOTTERY) its buttons
// only play their sound.
class LotteryDP {
 public:
  static constexpr double CLIP_FPS = 16;
  static constexpr const char* SHUFFLE_ATLAS = "LotteryShuffleEffect.png";
  static constexpr const char* CAPSULE_ATLAS = "cash_capsule.png";
  static constexpr const char* BUTTON_SOUND = "effect_sound_22";
  static constexpr const char* SHUFFLE_SOUND = "effect_sound_23";
  static constexpr const char* CONFIRM_TEXT = "#UI_TEXT_000032";
  static inline const std::string NOT_READY_TEXT = "준비 중 입니다.";

  LotteryDP(std::shared_ptr<AbstractUIComp> machine, LotteryPopup& screen);
  ~LotteryDP();
  LotteryDP(const LotteryDP&) = delete;
  LotteryDP& operator=(const LotteryDP&) = delete;

  const LotteryPtr& vo() const { return vo_; }
  int picksLeft() const { return picksLeft_; }
  const std::shared_ptr<platform::MovieClip>& shuffleClip() const { return shuffle_; }
  void playPickAnimation(const ItemPtr& prize, std::function<void()> callback);
  void dispose();

 private:
  void onTap(const std::string& control);
  void choose(std::size_t index);
  void startRun();
  void pickOnce();
  void onPicked(const BatchParamPtr& param);
  void endRun();
  void dispatch(const std::string& type);
  void makeShuffleClip();
  void playCapsule(const ItemPtr& prize, std::function<void()> callback);

  std::shared_ptr<AbstractUIComp> machine_;
  LotteryPopup& screen_;
  LotteryPtr vo_;
  int picksLeft_ = 0;
  std::shared_ptr<BatchProcessManager> batch_;
  std::weak_ptr<platform::DisplayObject> list_;
  std::optional<TextureHold> shuffleAtlas_;
  std::shared_ptr<platform::MovieClip> shuffle_;
  // The pick waiting for the shuffle to end.
  std::function<void()> afterShuffle_;
  std::optional<TextureHold> capsuleAtlas_;
  std::shared_ptr<platform::MovieClip> capsule_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
