/*
 * Implements the figures and the text window a story scene is made of. Changes that take time run
 * on the main juggler, as a NovelMotion for the colour fade and as tweens for moves and slides.
 * When one ends, the component dispatches a VelkuNovelEvent and calls the callback it was given,
 * which is how a caller learns that it may go on.
 */
#include "novel/NovelComponents.h"

#include <cmath>

#include "novel/NovelMotion.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Bitmap.h"
#include "platform/display/Texture.h"
#include "view/ui/AbstractUIComp.h"
#include "view/ui/UILabel.h"

namespace velku {

std::shared_ptr<platform::Image> libraryPicture(const platform::AssetLibrary* library, const std::string& name) {
  const auto bitmap = library ? library->makeBitmap(name) : nullptr;
  const auto texture = bitmap ? bitmap->texture() : nullptr;
  if (!texture) return nullptr;
  auto image = std::make_shared<platform::Image>(texture);
  image->setPivotX(texture->width() / 2);
  image->setPivotY(texture->height() / 2);
  return image;
}

bool CharacterComponent::drawCharacter(const std::string& character, const std::string& expression) {
  // Character "a" with expression "b" looks for "a_b.png". The old figure is removed only after
  // the new one is found.
  auto picture = libraryPicture(figures_.get(), character + "_" + expression + ".png");
  if (!picture) return false;
  // With the pivot at the top, the slot's y is the figure's top edge, which the player relies on
  // when it places the slot.
  picture->setPivotY(0);
  if (figure_) figure_->removeFromParent();
  figure_ = std::move(picture);
  addChild(figure_);
  // Dispatched directly and not through reportComplete, so drawing a figure does not use up a
  // callback left by whenComplete.
  VelkuNovelEvent drawn(VelkuNovelEvent::CHARACTER_COMPLETE);
  dispatchEvent(drawn);
  return true;
}

void CharacterComponent::dim() { fade(true); }

void CharacterComponent::removeDim() { fade(false); }

void CharacterComponent::fade(bool toDark) {
  // Stopping the former fade skips its completion report, so a waiting callback stays in place for
  // the new fade. The new fade starts from full or black, not from the colour reached so far.
  if (fade_) fade_->stop();
  fade_ = NovelMotion::start(
      FADE_SECONDS,
      [this, toDark](double t) {
        const double share = toDark ? 1 - t / FADE_SECONDS : t / FADE_SECONDS;
        const auto channel = static_cast<platform::Color>(std::floor(255 * share));
        if (figure_) figure_->setColor(channel << 16 | channel << 8 | channel);
      },
      [this] {
        // Cleared before the report, because the callback may start another fade on this slot, and
        // clearing afterwards would drop that one.
        fade_.reset();
        reportComplete();
      });
}

// Moves and fades run independently on one slot, and whichever ends first takes the pending
// callback. The weak pointer keeps the tween's callback from holding the slot alive.
void CharacterComponent::moveCharacterTo(double x, double seconds, const std::string& easing) {
  auto self = std::static_pointer_cast<CharacterComponent>(shared_from_this());
  platform::Juggler::main().tween(self, seconds,
                                  platform::TweenOptions()
                                      .to("x", x)
                                      .transition(easing)
                                      .onComplete([weak = std::weak_ptr<CharacterComponent>(self)] {
                                        if (const auto slot = weak.lock()) slot->reportComplete();
                                      }));
}

void CharacterComponent::reportComplete() {
  VelkuNovelEvent completed(VelkuNovelEvent::CHARACTER_COMPLETE);
  dispatchEvent(completed);
  // The callback is taken out before it runs, so it runs once, and one that it registers itself
  // through whenComplete is kept for the next report.
  if (auto callback = std::move(pending_)) {
    pending_ = nullptr;
    callback();
  }
}

// Ends everything in progress without a report: the waiting callback is dropped, not called. The
// fade's functions hold a bare pointer to this slot, so the fade must be stopped before the slot
// goes away.
void CharacterComponent::stopMotions() {
  if (fade_) fade_->stop();
  fade_.reset();
  pending_ = nullptr;
  platform::Juggler::main().removeTweens(std::static_pointer_cast<CharacterComponent>(shared_from_this()));
}

void CharacterComponent::release() {
  stopMotions();
  if (figure_) figure_->removeFromParent();
  figure_.reset();
}

TextWindowComponent::TextWindowComponent(std::shared_ptr<platform::DisplayObject> layout, double screenHeight)
    : layout_(std::move(layout)), screenHeight_(screenHeight) {
  if (!layout_) return;
  addChild(layout_);
}

// Gives null when the layout is no AbstractUIComp or the child is no label; the setters then show
// nothing and the getters return an empty text.
std::shared_ptr<UILabel> TextWindowComponent::label(const std::string& id) const {
  const auto* comp = dynamic_cast<const AbstractUIComp*>(layout_.get());
  return comp ? std::dynamic_pointer_cast<UILabel>(comp->findChildByID(id)) : nullptr;
}

// Both labels are emptied before the slide, so old words do not ride in with the window. On a
// screen 640 high it stops at y 438, with its lower edge on the screen's.
void TextWindowComponent::showWindow(std::function<void()> done) {
  setName("");
  setText("");
  slideTo(screenHeight_ - WINDOW_HEIGHT, std::move(done));
}

void TextWindowComponent::hideWindow(std::function<void()> done) { slideTo(screenHeight_, std::move(done)); }

void TextWindowComponent::slideTo(double y, std::function<void()> done) {
  auto self = std::static_pointer_cast<TextWindowComponent>(shared_from_this());
  platform::Juggler::main().tween(
      self, SLIDE_SECONDS,
      platform::TweenOptions().to("y", y).onComplete([weak = std::weak_ptr<TextWindowComponent>(self), done] {
        if (const auto window = weak.lock()) {
          VelkuNovelEvent completed(VelkuNovelEvent::TEXT_COMPLETE);
          window->dispatchEvent(completed);
        }
        // Called even if the window is already gone; only the event depends on it.
        if (done) done();
      }));
}

void TextWindowComponent::setName(const std::string& name) {
  if (const auto field = label("name")) field->setText(name);
}

// "a$$b" becomes two lines. Pairs are taken from the left, so in "a$$$b" the second line is "$b".
void TextWindowComponent::setText(const std::string& text) {
  std::string shown;
  std::string_view rest = text;
  for (std::size_t at; (at = rest.find("$$")) != std::string_view::npos; rest.remove_prefix(at + 2))
    shown.append(rest.substr(0, at)).push_back('\n');
  shown.append(rest);
  if (const auto field = label("text")) field->setText(shown);
  VelkuNovelEvent completed(VelkuNovelEvent::TEXT_COMPLETE);
  dispatchEvent(completed);
}

std::string TextWindowComponent::name() const {
  const auto field = label("name");
  return field ? field->text() : std::string();
}

std::string TextWindowComponent::text() const {
  const auto field = label("text");
  return field ? field->text() : std::string();
}

}  // namespace velku
