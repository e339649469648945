/*
 * Forms the border between the interpreter, which reads script lines, and the player, which stages
 * them. Control passes back and forth: the interpreter calls a command here, and the command asks
 * it for the next line. A command that never asks halts the story, and one that asks twice skips
 * ahead.
 */
#pragma once

#include <string>

namespace velku {

// The script commands of the story player, with their arguments read. Each runs the next line
// itself, at once or when its wait is over.
class NovelScriptTarget {
 public:
  virtual ~NovelScriptTarget() = default;

  virtual void showTextWindow() = 0;
  virtual void hideTextWindow() = 0;
  virtual void setName(const std::string& name) = 0;
  virtual void removeName() = 0;
  virtual void showText(const std::string& text) = 0;
  virtual void showTextAndWaitInput(const std::string& text) = 0;
  virtual void waitInput() = 0;
  // The player knows the slots "1" and "2"; for another id it draws nothing and goes on.
  virtual void drawCharacter(const std::string& slot, const std::string& character, const std::string& expression) = 0;
  virtual void dim(const std::string& slot) = 0;
  virtual void removeDim(const std::string& slot) = 0;
  // The x values are shares of the scene's width: 0.5 in a scene 800 wide is 400.
  virtual void moveCharacter(const std::string& slot, double fromX, double toX, double seconds,
                             const std::string& easing) = 0;
  virtual void characterVisibleOff() = 0;
  virtual void characterVisibleOn() = 0;
  // The angle is in degrees, and the whole shake lasts secondsPerShake times count.
  virtual void vibrateCharacter(const std::string& slot, double angle, double strength, double secondsPerShake,
                                int count) = 0;
  virtual void vibrateTextWindow(double strength, double secondsPerShake, int count) = 0;
  virtual void playSound(const std::string& name) = 0;
  // x and y are shares of the scene's size and place the picture's centre. The name is also the
  // key by which later image commands find it.
  virtual void showImage(const std::string& name, double x, double y) = 0;
  virtual void hideImage(const std::string& name) = 0;
  virtual void moveImage(const std::string& name, double fromX, double fromY, double toX, double toY, double seconds,
                         const std::string& easing) = 0;
  // Here seconds is the time of the whole move, so one shake takes seconds / count.
  virtual void moveImageWithVibration(const std::string& name, double fromX, double fromY, double toX, double toY,
                                      double strength, int count, double seconds, double angle) = 0;
  virtual void vibrateImage(const std::string& name, double strength, double secondsPerShake, int count) = 0;
  virtual void vibrateImageHorizontaly(const std::string& name, double strength, double secondsPerShake, int count) = 0;
  virtual void rotateLRTimes(const std::string& name, double angle, double secondsPerRock, int count) = 0;
  virtual void resizeImage(const std::string& name, double scale, double seconds) = 0;
  virtual void sizeOutIn(const std::string& name, double outScale, double inScale, double seconds) = 0;
  // Here seconds is the time of one leg, out or in, so the whole runs 2 * seconds * rounds.
  virtual void sizeOutInTimes(const std::string& name, double outScale, double inScale, int rounds, double seconds) = 0;
  virtual void fadeImage(const std::string& name, double fromAlpha, double toAlpha, double seconds) = 0;
  virtual void end() = 0;
};

}  // namespace velku
