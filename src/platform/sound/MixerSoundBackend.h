#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound/SoundBackend.h"

namespace platform {

// Plays through SDL_mixer in wall-clock time. The mixer reports a channel's end on the audio
// thread; that notice only posts to the main-thread queue, where the channel completes.
class MixerSoundBackend : public SoundBackend {
 public:
  // Opens the audio device; null (and a log line) when there is none.
  static std::unique_ptr<MixerSoundBackend> open();
  ~MixerSoundBackend() override;

 protected:
  std::shared_ptr<SoundChannel> start(std::shared_ptr<const Sound> sound, int loops) override;

 private:
  class Channel;
  MixerSoundBackend();
  static void onMixerChannelFinished(int mixerChannel);
  void channelFinished(int mixerChannel, std::uint64_t serial);

  std::vector<std::shared_ptr<Channel>> onMixerChannel_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace platform
