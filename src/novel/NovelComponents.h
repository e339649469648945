#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/events/Event.h"

namespace platform {
class AssetLibrary;
}

namespace velku {

class NovelMotion;
class UILabel;

// A story player's notice: "velkuNovelEvent" and what completed.
class VelkuNovelEvent : public platform::Event {
 public:
  static inline const std::string NOVEL_COMPLETE = "velkuNovelEventnovel_complete";
  static inline const std::string CHARACTER_COMPLETE = "velkuNovelEventcharacter_complete";
  static inline const std::string BACKGROUND_COMPLETE = "velkuNovelEventbackground_complete";
  static inline const std::string TEXT_COMPLETE = "velkuNovelEventtext_complete";

  using platform::Event::Event;
};

// A picture of an asset library as a display image, its pivot at its centre; null when the
// library lacks it.
std::shared_ptr<platform::Image> libraryPicture(const platform::AssetLibrary* library, const std::string& name);

// The pictures the image commands show.
class BackgroundComponent : public platform::Sprite {};

// One speaker's slot: the figure drawn last, its pivot at its top centre.
class CharacterComponent : public platform::Sprite {
 public:
  static constexpr double FADE_SECONDS = 0.5;

  explicit CharacterComponent(std::shared_ptr<platform::AssetLibrary> figures) : figures_(std::move(figures)) {}

  // False when the library lacks the picture; the former figure then stays.
  bool drawCharacter(const std::string& character, const std::string& expression);
  bool hasFigure() const { return figure_ != nullptr; }
  const std::shared_ptr<platform::Image>& figure() const { return figure_; }
  void dim();
  void removeDim();
  void moveCharacterTo(double x, double seconds, const std::string& easing);
  // Runs once at the slot's next completion report (a fade or a move ending).
  void whenComplete(std::function<void()> callback) { pending_ = std::move(callback); }
  void stopMotions();
  void release();

 private:
  void fade(bool toDark);
  void reportComplete();

  std::shared_ptr<platform::AssetLibrary> figures_;
  std::shared_ptr<platform::Image> figure_;
  std::shared_ptr<NovelMotion> fade_;
  std::function<void()> pending_;
};

// The text window: the layout with the speaker's name, the text and the skip button.
class TextWindowComponent : public platform::Sprite {
 public:
  static constexpr double SLIDE_SECONDS = 0.5;
  // The window's height in its layout (its drawn bounds may be smaller).
  static constexpr float WINDOW_HEIGHT = 202;

  TextWindowComponent(std::shared_ptr<platform::DisplayObject> layout, double screenHeight);

  float windowHeight() const { return WINDOW_HEIGHT; }
  void showWindow(std::function<void()> done);
  void hideWindow(std::function<void()> done);
  void setName(const std::string& name);
  // "$$" breaks the line.
  void setText(const std::string& text);
  std::string name() const;
  std::string text() const;

 private:
  void slideTo(double y, std::function<void()> done);
  std::shared_ptr<UILabel> label(const std::string& id) const;

  std::shared_ptr<platform::DisplayObject> layout_;
  double screenHeight_;
};

}  // namespace velku
