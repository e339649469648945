/*
 * Builds the card in the constructor from a judgement of the drink ordered against the materials
 * used, then leaves it still until it is added to its parent. The judgement is made first, because
 * the texts, the two result rows, the picture and the number of stars are all read from it. Stars
 * earned are shrunk to nothing and kept in a list; the ADDED event starts their tweens, and
 * disposal takes those tweens off again.
 */
#include "view/ui/drink/DrinkResultPopup.h"

#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "view/ui/UILabel.h"

namespace velku {

namespace {

// Does nothing when the layout has no such element or it is not a label.
void setLabel(const AbstractUIComp& popup, const std::string& id, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(popup.findChildByID(id))) label->setText(text);
}

}  // namespace

DrinkResultPopup::DrinkResultPopup(const DrinkOrderVO& order, const DrinkVO& ordered, const DrinkMaterialVO& base,
                                   const DrinkMaterialVO& additive)
    : TapToClosePopup(LAYOUT), judgement_(DrinkJudgement::judge(ordered, base, additive)) {
  setLabel(*this, "explanationTf", order.requestComment);
  // When no drink came out, the title is emptied and the holder below stays without a picture.
  setLabel(*this, "titleTf", judgement_.made ? judgement_.made->name() : std::string());
  showRow("baseResultTf", judgement_.baseMatches);
  showRow("materialResultTf", judgement_.additiveMatches);
  if (const auto holder = findChildByID("drinkHolder"); holder && judgement_.made)
    if (picture_.show(*holder, SWFDomains::SHOP_ITEM_DP, judgement_.made->code() + ".png", HeldPicture::Pivot::Centre))
      picture_.image()->setTouchable(false);
  prepareStars();
  addEventListener(platform::DisplayEvent::ADDED, [this](platform::Event& event) {
    if (isOwn(event)) growStars();
  });
}

void DrinkResultPopup::showRow(const std::string& id, bool matches) {
  const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(id));
  if (!label) return;
  label->setText(TextDataManager::getInstance().getText(matches ? MATCH_TEXT : MISMATCH_TEXT));
  // A match keeps the layout's green.
  if (!matches) label->setColor(MISMATCH_COLOUR);
}

void DrinkResultPopup::prepareStars() {
  for (int number = 1; number <= MAX_STARS; ++number) {
    const auto star = findChildByID("star" + std::to_string(number));
    if (!star) continue;
    // Stars above the score are hidden and stay out of the list, so growStars passes over them: a
    // score of 2 hides only "star3".
    if (number > satisfaction()) {
      star->setVisible(false);
      continue;
    }
    // Grown around its own centre without moving.
    const float halfWidth = star->width() / 2, halfHeight = star->height() / 2;
    // Moving the pivot alone would shift the star, so its position moves by the same half size. An
    // unscaled star 40 wide at x 100 with pivot 0 gets pivot 20 and x 120, and still covers 100 to
    // 140. The size has to be read before the scale becomes 0.
    star->setPivotX(star->pivotX() + halfWidth);
    star->setPivotY(star->pivotY() + halfHeight);
    star->setX(star->x() + halfWidth);
    star->setY(star->y() + halfHeight);
    star->setScale(0);
    stars_.push_back(star);
  }
}

void DrinkResultPopup::growStars() {
  // Each star waits 0.2 s per its number after the one before has grown; the waits are laid out
  // from the start, so that no frame's rest is lost between two stars.
  double start = 0;
  for (std::size_t i = 0; i < stars_.size(); ++i) {
    // With three stars the starts are 0.2, 1.1 and 2.2 s: the second is 0.2 + 0.5 + 0.4, the third
    // 1.1 + 0.5 + 0.6.
    start += STAR_DELAY_STEP * static_cast<double>(i + 1);
    platform::Juggler::main().tween(stars_[i], STAR_SECONDS,
                                    platform::TweenOptions().to("scale", 1).transition("easeOutBounce").delay(start));
    start += STAR_SECONDS;
  }
}

void DrinkResultPopup::onDispose() {
  // The tweens are looked up by star, so they must go before the list is cleared.
  for (const auto& star : stars_) platform::Juggler::main().removeTweens(star);
  stars_.clear();
  picture_.release();
  TapToClosePopup::onDispose();
}

}  // namespace velku
