/*
 * Moves an item's icon in two tweens, a hop beside its starting place and then a flight to a top
 * corner of the screen. popout starts the first, whose completion calls fly, and the end of the
 * flight removes and disposes the item. The caller has to place the item before popout, since the
 * hop is measured from there.
 */
#include "view/gameobj/progress/PopoutItem.h"

#include <array>

#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/asset/TextureHold.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "view/gameobj/progress/AssetScale.h"
#include "view/ui/RootUI.h"

namespace velku {

namespace {

constexpr double HOP_DISTANCE = 100;
// Gold, cash, hearts and event cash fly to their counters on the right.
constexpr std::array<const char*, 4> RIGHT_TOP_ITEMS{"MN00001", "MN00002", "MN00003", "MN00005"};

// Decides the corner: codes in the list fly to the top right, others to the top left at 0, 0.
bool goesRight(const std::string& code) {
  for (const char* item : RIGHT_TOP_ITEMS)
    if (code == item) return true;
  return false;
}

}  // namespace

PopoutItem::PopoutItem(std::string code, int cnt)
    : code_(std::move(code)),
      cnt_(cnt),
      texture_(std::make_unique<TextureHold>(SWFDomains::USER_INTERFACE, code_ + "_symbol.png")),
      destination_{goesRight(code_) ? static_cast<float>(GameConstants::SCREEN_WIDTH) : 0.0f, 0.0f} {
  if (auto texture = texture_->texture()) addChild(std::make_shared<platform::Image>(texture));
}

PopoutItem::~PopoutItem() = default;

void PopoutItem::popout() {
  // Start and scale are fixed once, because hop works out each position from them and not from the
  // last one.
  start_ = {x(), y()};
  scale_ = assetScale();
  auto self = std::static_pointer_cast<PopoutItem>(sharedFromThis());
  // The tweened value is the time into the hop.
  const platform::TweenProperty time{[] { return 0.0; }, [this](double t) { hop(t); }};
  platform::Juggler::main().tween(self, HOP_TIME, platform::TweenOptions().to(time, HOP_TIME).onComplete([this] { fly(); }));
  SoundPlayer::playSound(SOUND);
}

// A parabola, with y growing downwards: at scale 1, t = 0.5 is 50 to the right and 25 up, and t =
// 1 is 100 to the right at the starting height again. At scale 1.6 the peak is 80 across and 40
// up.
void PopoutItem::hop(double t) {
  setX(static_cast<float>(start_.x + HOP_DISTANCE * t * scale_));
  setY(static_cast<float>(start_.y + HOP_DISTANCE * t * (t - 1) * scale_));
}

void PopoutItem::fly() {
  // Also keeps the item alive between leaving its old parent and joining the UI layer.
  auto self = std::static_pointer_cast<PopoutItem>(sharedFromThis());
  // The place on screen must be worked out while the parent is still known; after removal the icon
  // would jump to its local coordinates.
  const platform::Point onScreen = parent() != nullptr ? parent()->localToGlobal({x(), y()}) : platform::Point{x(), y()};
  removeFromParent();
  setX(onScreen.x);
  setY(onScreen.y);
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::BASE_UI_LAYER, self);
  platform::Juggler::main().tween(self, FLIGHT_TIME,
                                  platform::TweenOptions()
                                      .to("x", destination_.x)
                                      .to("y", destination_.y)
                                      .transition("easeOut")
                                      .onComplete([this] {
                                        // Holds the item until dispose has returned, as the
                                        // parent's reference goes first.
                                        auto keep = sharedFromThis();
                                        removeFromParent();
                                        dispose();
                                      }));
}

void PopoutItem::dispose() {
  // The icon is disposed before the hold on its texture is dropped.
  removeChildren(0, -1, true);
  texture_.reset();
  Sprite::dispose();
}

}  // namespace velku
