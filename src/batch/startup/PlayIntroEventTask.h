#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "batch/AbstractBatchTask.h"

namespace velku {

class Character;
class IntroEvent;

// Start-up's opening. A returning player's camera is centred on the bakery and start-up goes on.
// A new player plays the opening through the action queue and names the bakery; the step ends with
// it. A save without a bakery name (an opening cut short) plays it again.
class PlayIntroEventTask : public AbstractBatchTask {
 public:
  static bool playsOpening();
  void execute() override;

 private:
  void playOpening();
  // The figures' libraries; `loaded` runs once all have answered.
  void loadFigures(std::function<void()> loaded);
  std::shared_ptr<Character> placeFigure(const std::string& code, const class IntegerPair& tile);
  static void openNaming(std::function<void()> done);

  std::shared_ptr<IntroEvent> intro_;
};

}  // namespace velku
