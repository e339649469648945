#include "platform/sound/SoundChannel.h"

namespace platform {

void SoundChannel::stop() {
  if (!playing_) return;
  playing_ = false;
  onComplete_ = nullptr;
  halt();
}

void SoundChannel::complete() {
  if (!playing_) return;
  playing_ = false;
  // Moved out first: the handler may start new sounds or drop this channel.
  auto onComplete = std::move(onComplete_);
  if (onComplete) onComplete();
}

}  // namespace platform
