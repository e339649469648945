#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/gameobj/GameObject.h"

namespace platform {
class Image;
class Tween;
}  // namespace platform

namespace velku {

class TextureHold;
class UserMap;

struct CameraActionState {
  static inline const std::string IDLE = "idle";
  static inline const std::string DRAG = "drag";
  static inline const std::string ZOOM = "zoom";
  static inline const std::string UNUSABLE = "unusable";
};

// The pivot (a point of the world map drawn at the screen centre) and the zoom.
struct Camera {
  double x = 0;
  double y = 0;
  double zoom = 1;
};

// The village: the world map of 40 x 40 cells with its background, the bakery grid as its only
// child, and the camera that the player pans with one finger and zooms with two.
class GameMap : public GameObject {
 public:
  using Callback = std::function<void()>;

  // Built on first use; needs the screen values and the texture list.
  static const std::shared_ptr<GameMap>& getInstance();
  // The world map when it has been built, else null.
  static GameMap* existing();

  GameMap();
  ~GameMap() override;

  const std::shared_ptr<UserMap>& userMap() const { return userMap_; }
  const std::string& camState() const { return camState_; }
  void setCamState(const std::string& state);
  Camera cam() const;
  void setCam(const Camera& camera);
  // The frame the view must stay inside: the background block.
  platform::Rectangle frame() const { return frame_; }

  void placeTileOnCenterInScreen(const IntegerPair& worldCell);
  // A linear move of the pivot; stops early at the background's edge. Sets "idle" at its end,
  // reached or cut short, and then calls back.
  void tweenCamToPlaceTileOnCenterInScreen(const IntegerPair& worldCell, double seconds = 1, Callback done = {});

 protected:
  void notIndicated() override;
  void removeNotIndicatedEffect() override;

 private:
  void buildBackground();
  void tintBackground(std::uint32_t colour);
  void onTouch(platform::TouchEvent& event);
  void dragStep(const platform::Touch& touch);
  void pinchStep(const platform::Touch& first, const platform::Touch& second);
  // Rolls the camera back to `before` and answers false when the view would leave the frame.
  bool keepInside(const Camera& before);
  void endTween();

  std::shared_ptr<UserMap> userMap_;
  std::shared_ptr<platform::Sprite> background_;
  std::vector<std::shared_ptr<platform::Image>> backgroundImages_;
  std::vector<std::unique_ptr<TextureHold>> backgroundTextures_;
  platform::Rectangle frame_;
  std::string camState_;
  double dragSum_ = 0;
  std::shared_ptr<platform::Tween> camTween_;
  Callback camTweenDone_;
};

}  // namespace velku
