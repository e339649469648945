/*
 * Counts down the remaining seconds of each started sound and completes it when they run out.
 * Channels that ended or were stopped stay in the list until the next advanceTime clears them, so
 * readers check isPlaying.
 */
#include "platform/sound/SimulatedSoundBackend.h"

#include <algorithm>

#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace platform {

class SimulatedSoundBackend::Channel : public SoundChannel {
 public:
  // A 1.5 s sound with loops = 2 lasts 4.5 s; negative loops count as a single play. The sound is
  // copied to the base, not moved, because its duration is read afterwards.
  Channel(std::shared_ptr<const Sound> sound, int loops)
      : SoundChannel(sound), remaining_(sound->durationSeconds() * (1.0 + std::max(loops, 0))) {}

  void advance(double seconds) {
    remaining_ -= seconds;
    if (remaining_ <= 0) complete();
  }

 protected:
  void halt() override {}

 private:
  double remaining_;
};

void SimulatedSoundBackend::advanceTime(double seconds) {
  std::erase_if(channels_, [](const auto& channel) { return !channel->isPlaying(); });
  // A snapshot: sounds started by a completion handler begin with the next advance.
  const auto playing = channels_;
  for (const auto& channel : playing)
    if (channel->isPlaying()) channel->advance(seconds);
}

std::vector<std::string> SimulatedSoundBackend::playingNames() const {
  std::vector<std::string> names;
  for (const auto& channel : channels_)
    if (channel->isPlaying()) names.push_back(channel->sound().name());
  return names;
}

std::shared_ptr<SoundChannel> SimulatedSoundBackend::start(std::shared_ptr<const Sound> sound, int loops) {
  auto channel = std::make_shared<Channel>(std::move(sound), loops);
  channels_.push_back(channel);
  ++started_;
  return channel;
}

}  // namespace platform
