/*
 * Shows amounts one after another by letting each label own the next. A label reads its target's
 * place when its turn comes, moves to the UI layer and runs one tween; the end of that tween takes
 * it down and starts its successor. The target is held weakly, so a waiting label does not keep a
 * map object alive.
 */
#include "view/gameobj/progress/CurrencyUseOverlay.h"

#include "data/asset/SWFDomains.h"
#include "data/asset/TextureHold.h"
#include "platform/anim/Juggler.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "view/gameobj/GameObject.h"
#include "view/ui/RootUI.h"

namespace velku {

namespace {

constexpr float BOX_WIDTH = 100;
constexpr float BOX_HEIGHT = 35;
constexpr int FONT_SIZE = 18;
const platform::GlowFilter GLOW{0x4A2408, 1, 3, 10};

}  // namespace

CurrencyUseOverlay::CurrencyUseOverlay(std::shared_ptr<GameObject> target, std::string code, const std::string& text)
    : target_(target),
      code_(std::move(code)),
      texture_(std::make_unique<TextureHold>(SWFDomains::USER_INTERFACE, code_ + "_symbol.png")),
      amount_(std::make_shared<platform::TextField>(BOX_WIDTH, BOX_HEIGHT, text, platform::FontRegistry::DEFAULT_FONT,
                                                    FONT_SIZE, 0xFFFFFF)) {
  float iconHeight = BOX_HEIGHT;
  if (auto texture = texture_->texture()) {
    auto icon = std::make_shared<platform::Image>(texture);
    addChild(icon);
    iconHeight = icon->height();
  }
  amount_->setHAlign(platform::HAlign::Left);
  amount_->setGlow(GLOW);
  // Centres the text on the icon: an icon 51 high gives y = 8, one lower than the text box gives a
  // negative y, and no icon gives 0.
  amount_->setY((iconHeight - BOX_HEIGHT) / 2);
  addChild(amount_);
  // A tap on the rising amount is a tap on what lies beneath it.
  setTouchable(false);
  // Puts the pivot in the middle of icon and text, so that x and y name the label's centre. The
  // bounds are right only after both children have been added.
  const platform::Rectangle bounds = getBounds(this);
  setPivotX(bounds.x + bounds.width / 2);
  setPivotY(bounds.y + bounds.height / 2);
}

CurrencyUseOverlay::~CurrencyUseOverlay() = default;

const std::string& CurrencyUseOverlay::text() const { return amount_->text(); }

void CurrencyUseOverlay::startAnimation() {
  const auto target = target_.lock();
  // If the target is gone by now, the label rises from the default point instead, and the chain
  // still goes on.
  const platform::Point origin = target ? target->localToGlobal({0, 0}) : platform::Point{};
  setX(origin.x);
  setY(origin.y);
  auto self = std::static_pointer_cast<CurrencyUseOverlay>(sharedFromThis());
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::BASE_UI_LAYER, self);
  platform::Juggler::main().tween(self, RISE_TIME,
                                  platform::TweenOptions().to("alpha", END_ALPHA).to("y", origin.y - RISE).onComplete([this] {
                                    // Leaving the parent may drop the last other reference, so
                                    // this one keeps the label alive to the end of the callback.
                                    auto keep = std::static_pointer_cast<CurrencyUseOverlay>(sharedFromThis());
                                    // Copied before dispose, which clears next_ and would break
                                    // the chain here.
                                    auto next = next_;
                                    removeFromParent();
                                    dispose();
                                    if (next) next->startAnimation();
                                  }));
}

void CurrencyUseOverlay::dispose() {
  // A label disposed early gives up its successors, so it has none left to start.
  next_.reset();
  removeChildren(0, -1, true);
  texture_.reset();
  Sprite::dispose();
}

}  // namespace velku
