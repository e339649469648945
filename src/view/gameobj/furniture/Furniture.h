#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/vo/GameObjectVO.h"
#include "platform/events/EventDispatcher.h"
#include "view/gameobj/GameObject.h"

namespace platform {
class Image;
}  // namespace platform

namespace velku {

class TextureHold;
class UserMap;

// A placed piece of the bakery, built from its catalogue record: it draws the record's picture
// for its rotation with the picture's anchor on its cell point, carries an overlay and an effect
// above itself, and is picked up and dragged cell by cell in decorate mode.
class Furniture : public GameObject {
 public:
  explicit Furniture(GameObjectPtr vo);
  ~Furniture() override;

  // While one is held, pieces that leave the stage leave the HUD alone; the last one to go
  // refreshes it once if any did. A bakery taken down whole needs one refresh, not one per piece.
  class HudRefreshHold {
   public:
    HudRefreshHold() { ++holds_; }
    ~HudRefreshHold();
    HudRefreshHold(const HudRefreshHold&) = delete;
    HudRefreshHold& operator=(const HudRefreshHold&) = delete;
  };

  const GameObjectPtr& vo() const { return vo_; }
  const std::string& type() const override { return type_; }
  bool isGrid() const override { return vo_->isGrid(); }
  bool isHanger() const override;

  int currentTextureIdx() const { return currentTextureIdx_; }
  // For a fresh piece whose size is still the record's: 1 turns the footprint.
  void setCurrentTextureIdx(int index);
  virtual void rotate();
  virtual void draw();
  int index() const { return index_; }
  void setIndex(int index) { index_ = index; }
  const std::optional<IntegerPair>& originalPosition() const { return originalPosition_; }
  void setOriginalPosition(const IntegerPair& cell) { originalPosition_ = cell; }
  virtual IntegerPair initPosition() const;
  virtual std::vector<IntegerPair> interactionPoints() const;
  // Puts the held piece onto its layer.
  virtual void confirmPlace();
  void enable();
  void disable();

  const std::shared_ptr<platform::Image>& furnitureImg() const { return image_; }
  platform::Point offset() const;
  // Replaces the overlay (shown above the picture outside decorate mode) or the effect (in game only).
  void drawOverlay(std::shared_ptr<platform::DisplayObject> overlay);
  void drawEffect(std::shared_ptr<platform::DisplayObject> effect);
  const std::shared_ptr<platform::DisplayObject>& overlay() const { return overlay_; }
  const std::shared_ptr<platform::DisplayObject>& effect() const { return effect_; }
  bool glows() const { return glow_.has_value(); }
  // The overlay and effect are hidden while the gauge runs.
  void startGauge(const std::string& caption = "") override;
  void stopGauge() override;

  void dispose() override;

  // Whether this piece, laid again on its cell from `record` turned by `turn`, would be just
  // as a new piece made there: of a kind with no state of its own and a square footprint, and in
  // no state of the moment (held, dimmed, tinted, moving, with a gauge, marker, overlay or effect).
  bool laysAgainAsNew(const GameObjectPtr& record, int turn);
  // Kept for a bakery laid again: starts over as a new piece does (touchable, shown, unnumbered,
  // from no earlier place, its picture drawn) and, leaving a bakery on the stage, has the HUD refreshed.
  virtual void renew();

 protected:
  // Whether the piece now holds nothing a new one would not. Machines, counters and the like
  // carry state of their own; hangers turn by their cell.
  virtual bool holdsNothingOfItsOwn() const { return typeid(*this) == typeid(Furniture); }
  virtual void updateTouchableState();
  void onAddedToStage() override;
  void onRemovedFromStage() override;
  void notIndicated() override;
  void removeNotIndicatedEffect() override;
  void drawIndication(platform::MovieClip& clip, platform::Point offset) override;
  const platform::DisplayObject& pictureHolder() const override { return *imageHolder_; }
  // The decorate-mode pick-up and drag; the kinds call or replace it.
  virtual void onDecorateTouch(platform::TouchEvent& event);
  void dragHeld(const platform::Touch& touch);
  UserMap* userMap() const;
  const std::shared_ptr<platform::Sprite>& imageHolder() const { return imageHolder_; }
  void releasePicture();

 private:
  static void refreshHud();
  void tintPicture(std::uint32_t colour);
  void setGlow(std::optional<std::uint32_t> colour);

  GameObjectPtr vo_;
  std::string type_;
  int currentTextureIdx_ = 0;
  int index_ = 0;
  std::optional<IntegerPair> originalPosition_;
  platform::Point dragSum_;
  std::shared_ptr<platform::Sprite> imageHolder_;
  std::shared_ptr<platform::Image> image_;
  std::unique_ptr<TextureHold> texture_;
  // Which of the record's pictures texture_ holds.
  std::size_t heldPicture_ = 0;
  std::shared_ptr<platform::DisplayObject> overlay_;
  std::shared_ptr<platform::DisplayObject> effect_;
  platform::ListenerId stateListener_ = 0;
  std::optional<std::uint32_t> glow_;
  bool disposed_ = false;
  static inline int holds_ = 0;
  static inline bool refreshHeld_ = false;
};

using FurniturePtr = std::shared_ptr<Furniture>;

}  // namespace velku
