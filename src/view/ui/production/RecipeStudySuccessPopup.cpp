/*
 * Shows the result of a recipe study and applies it. The constructor sets the stars while the old
 * level still stands, then raises the recipe and draws its picture. Reaching the stage starts the
 * star tween and asks for the next recipe's reveal, and disposal lets the picture go.
 */
#include "view/ui/production/RecipeStudySuccessPopup.h"

#include "batch/production/RecipeStudyBatches.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/DisplayObjectContainer.h"

namespace velku {

namespace {

std::string activeStar(int number) { return "star_active" + std::to_string(number); }

}  // namespace

RecipeStudySuccessPopup::RecipeStudySuccessPopup(BreadGroupPtr recipe, bool noEffect)
    : TapToClosePopup(LAYOUT, noEffect), recipe_(std::move(recipe)) {
  // Runs before the raise, so level() is still the old one: from level 1, stars 3 and up are
  // hidden while star 2 stays visible for onStage to grow.
  for (int star = recipe_->level() + 2; star <= BreadGroupVO::MAX_RECIPE_LEVEL; ++star)
    if (const auto hidden = findChildByID(activeStar(star))) hidden->setVisible(false);
  RecipeLevelUp::raise(*recipe_);
  if (const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(findChildByID("dpHolder")))
    picture_.show(*holder, *recipe_);
  addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event& event) {
    if (isOwn(event)) onStage();
  });
}

void RecipeStudySuccessPopup::onStage() {
  if (const auto star = findChildByID(activeStar(recipe_->level()))) {
    // Grows about its own centre.
    const float halfWidth = star->width() / 2;
    const float halfHeight = star->height() / 2;
    star->setPivotX(halfWidth);
    star->setPivotY(halfHeight);
    // Moving by the same half size cancels the pivot shift: a star 40 wide at x 100 gets pivot 20
    // and x 120, so its left edge ends at 100.
    star->setX(star->x() + halfWidth);
    star->setY(star->y() + halfHeight);
    star->setScale(0);
    platform::Juggler::main().tween(
        star, STAR_GROW_TIME,
        platform::TweenOptions().to("scale", 1).transition("easeInOutBounce").delay(STAR_DELAY));
  }
  RecipeLevelUp::revealNext(*recipe_);
}

void RecipeStudySuccessPopup::onDispose() {
  picture_.release();
  TapToClosePopup::onDispose();
}

}  // namespace velku
