#pragma once

#include <memory>
#include <string>

#include "batch/AbstractBatchTask.h"

namespace platform {
class Quad;
}

namespace velku {

class FadeEffectConstants {
 public:
  static inline const std::string FADE_IN = "fade_in";          // out of black
  static inline const std::string FADE_OUT = "fade_out";        // into black; the black stays
  static inline const std::string REMOVE_FADE = "remove_fade";  // the black goes at once
};

// A fade of one black full-screen quad, shared by every fade for the life of the game, on top
// of the root view. Ends when the fade is over (at once for "remove_fade").
class FadeTask : public AbstractBatchTask {
 public:
  FadeTask(std::string kind, double duration) : kind_(std::move(kind)), duration_(duration) {}
  void execute() override;

  // The shared quad, made by the first fade that runs; null before.
  static std::shared_ptr<platform::Quad> fadeQuad();

 private:
  std::string kind_;
  double duration_;
};

}  // namespace velku
