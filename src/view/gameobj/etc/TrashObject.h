#pragma once

#include <memory>
#include <string>

#include "view/gameobj/GameObject.h"

namespace platform {
class TouchEvent;
}  // namespace platform

namespace velku {

// Trash a customer dropped on the street. It blocks nothing and is not saved; a tap sweeps it
// once for 10 gold and 2 experience, and it leaves the map when the reward is in.
class TrashObject : public GameObject {
 public:
  static inline const std::string PICTURES[] = {"TRASH0001.png", "TRASH0002.png"};
  static inline const std::string SWEEP = "sweep.png";
  static inline const std::string SWEEP_SOUND = "effect_sound_18";
  static inline const std::string GAUGE_TEXT = "#GAUGE_MSG_000003";
  static constexpr int GOLD = 10;
  static constexpr int EXPERIENCE = 2;

  TrashObject();
  ~TrashObject() override;

  bool isGrid() const override { return false; }
  bool swept() const { return swept_; }

 protected:
  void onTouch(platform::TouchEvent& event);
  void onRemovedFromStage() override;

 private:
  void afterSweep();

  std::unique_ptr<TextureHold> picture_;
  bool swept_ = false;
};

}  // namespace velku
