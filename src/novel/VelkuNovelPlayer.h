/*
 * Declares the player on which a story script acts: the interpreter turns each accepted script
 * line into one call of an override below, with the numbers already parsed and left-out arguments
 * filled in. One runNextLine() carries out at most one command, so the script moves on only when
 * that is called again. The interpreter keeps a plain pointer to its target, which therefore has
 * to stay valid until release() or the next initInterpreter().
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "batch/queue/NovelPlayer.h"
#include "novel/NovelComponents.h"
#include "novel/NovelScriptTarget.h"

namespace platform {
class Quad;
class TouchEvent;
}  // namespace platform

namespace velku {

class NovelMotion;

// Plays one story scene over the game: a veil, the picture layer, two speaker slots and the text
// window, driven line by line by the script interpreter. A touch ending on "talkbtn" ends the
// scene; any other touch answers a wait for input.
class VelkuNovelPlayer : public NovelPlayer, public NovelScriptTarget {
 public:
  static constexpr float VEIL_ALPHA = 0.6f;
  static constexpr float SLOT1_X = 100;
  static constexpr float SLOT2_X = 650;
  static inline const std::string SKIP_BUTTON = "talkbtn";

  void start(Scene scene, std::function<void()> onEnd) override;

  void showTextWindow() override;
  void hideTextWindow() override;
  void setName(const std::string& name) override;
  void removeName() override;
  void showText(const std::string& text) override;
  void showTextAndWaitInput(const std::string& text) override;
  void waitInput() override;
  // All three arrive as plain script text. The interpreter checks only that there are three, so an
  // unknown slot, character or expression name gets as far as this method.
  void drawCharacter(const std::string& slot, const std::string& character, const std::string& expression) override;
  void dim(const std::string& slot) override;
  void removeDim(const std::string& slot) override;
  // A script may leave out the last two: seconds is then 0.5 and easing "linear".
  void moveCharacter(const std::string& slot, double fromX, double toX, double seconds,
                     const std::string& easing) override;
  void characterVisibleOff() override;
  void characterVisibleOn() override;
  // The angle comes before the strength here, while moveImageWithVibration() takes strength first
  // and angle last. All are doubles, so swapped arguments would compile without a word.
  void vibrateCharacter(const std::string& slot, double angle, double strength, double secondsPerShake,
                        int count) override;
  void vibrateTextWindow(double strength, double secondsPerShake, int count) override;
  void playSound(const std::string& name) override;
  void showImage(const std::string& name, double x, double y) override;
  void hideImage(const std::string& name) override;
  void moveImage(const std::string& name, double fromX, double fromY, double toX, double toY, double seconds,
                 const std::string& easing) override;
  void moveImageWithVibration(const std::string& name, double fromX, double fromY, double toX, double toY,
                              double strength, int count, double seconds, double angle) override;
  void vibrateImage(const std::string& name, double strength, double secondsPerShake, int count) override;
  void vibrateImageHorizontaly(const std::string& name, double strength, double secondsPerShake, int count) override;
  void rotateLRTimes(const std::string& name, double angle, double secondsPerRock, int count) override;
  // Without a third script argument, seconds is 2; sizeOutIn() gets 1 when its fourth is left out.
  void resizeImage(const std::string& name, double scale, double seconds) override;
  void sizeOutIn(const std::string& name, double outScale, double inScale, double seconds) override;
  void sizeOutInTimes(const std::string& name, double outScale, double inScale, int rounds, double seconds) override;
  void fadeImage(const std::string& name, double fromAlpha, double toAlpha, double seconds) override;
  // Called for an "end" line, when later lines may still be queued, and also by runNextLine() once
  // the queue is empty.
  void end() override;

  // Also false for a player that was never started, so false alone does not mean that a scene is
  // running.
  bool hasEnded() const { return ended_; }
  bool isWaitingForInput() const { return waiting_; }
  const std::shared_ptr<CharacterComponent>& slot(const std::string& id) const;
  // Returns a reference to the member itself; copy the pointer to keep the window alive
  // independently of the player.
  const std::shared_ptr<TextWindowComponent>& textWindow() const { return window_; }
  std::shared_ptr<platform::Image> shownImage(const std::string& name) const;

 private:
  void next();
  void onTouch(platform::TouchEvent& event);
  // A shake of count periods: over each, offset(t in the period, r) is added to the start point,
  // r being a new random direction per period.
  void shake(const std::shared_ptr<platform::DisplayObject>& target, double period, int count,
             std::function<std::pair<double, double>(double phase, double direction)> offset);
  void track(std::shared_ptr<NovelMotion> motion) { motions_.push_back(std::move(motion)); }

  Scene scene_;
  std::function<void()> onEnd_;
  bool ended_ = false;
  bool waiting_ = false;
  std::shared_ptr<platform::Quad> veil_;
  std::shared_ptr<BackgroundComponent> pictures_;
  std::shared_ptr<CharacterComponent> slot1_;
  std::shared_ptr<CharacterComponent> slot2_;
  std::shared_ptr<TextWindowComponent> window_;
  std::map<std::string, std::shared_ptr<platform::Image>> images_;
  std::vector<std::shared_ptr<NovelMotion>> motions_;
};

}  // namespace velku
