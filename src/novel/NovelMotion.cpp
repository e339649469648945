/*
 * Drives a motion frame by frame on the main juggler until its duration is reached or stop is
 * called.
 */
#include "novel/NovelMotion.h"

#include <algorithm>

#include "platform/anim/Juggler.h"

namespace velku {

std::shared_ptr<NovelMotion> NovelMotion::start(double duration, Apply apply, Done done) {
  auto motion = std::make_shared<NovelMotion>(std::max(0.0, duration), std::move(apply), std::move(done));
  platform::Juggler::main().add(motion);
  return motion;
}

void NovelMotion::advanceTime(double seconds) {
  if (!apply_) return;
  // Capped, so the last step receives exactly the duration, which the players' steps test for to
  // set their end state.
  time_ = std::min(duration_, time_ + seconds);
  apply_(time_);
  if (time_ < duration_) return;
  // Taken out first, since stop clears it; nothing of the object is touched after the call, which
  // may drop its last owner.
  const Done done = std::move(done_);
  stop();
  if (done) done();
}

void NovelMotion::stop() {
  apply_ = nullptr;
  done_ = nullptr;
  if (juggler()) leaveJuggler();
}

}  // namespace velku
