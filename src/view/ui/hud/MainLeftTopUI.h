#pragma once

#include <memory>

#include "view/ui/hud/HudPart.h"

namespace platform {
class Image;
class TouchEvent;
}  // namespace platform

namespace velku {

class TextureValueObject;
class UIGauge;
class UserVO;

// The left-top bar: level, experience, material and decoration points of the bakery on show,
// the owner's picture, and a drop-down box with experience, title, name and stickers.
class MainLeftTopUI : public HudPart {
 public:
  static constexpr const char* LAYOUT = "main_lefttop_config.json";
  static constexpr double EXP_TWEEN_TIME = 0.7;
  static constexpr double DROP_TIME = 0.5;
  static constexpr double DROP_STAY_TIME = 3;
  static constexpr const char* DEFAULT_PROFILE = "velku_profile_QXCOTM0000.png";

  enum class Grade { BAD, NORMAL, GOOD };
  // The decoration grade of points against the level's cap.
  static Grade gradeOf(int points, int cap);

  MainLeftTopUI();

  void update(const std::any& param = {}) override;
  void hasChanged() { initUI(); }
  void initUI();
  void updateExp();
  void updateMaterial();

 protected:
  void onDispose() override;

 private:
  const UserVO& owner() const;
  void updateDecoration();
  void choosePicture();
  void onBarTouch(platform::TouchEvent& event);
  void dropDown();

  const UserVO* owner_ = nullptr;
  const UserVO* pictureOwner_ = nullptr;
  std::string pictureCostume_;
  std::shared_ptr<TextureValueObject> pictureRecord_;
  std::shared_ptr<platform::Image> picture_;
  std::shared_ptr<AbstractUIComp> userPopup_;
  bool listening_ = false;
};

}  // namespace velku
