/*
 * Keeps the list of playing channels for the concrete backends and lets SoundMixer swap one
 * backend for another. play asks the backend's start for a channel and holds on to it. Finished
 * channels are not removed when they end but on the next play or stop, so playingChannels filters
 * them out.
 */
#include "platform/sound/SoundBackend.h"

#include <algorithm>

#include "platform/anim/Juggler.h"
#include "platform/sound/MixerSoundBackend.h"
#include "platform/sound/SimulatedSoundBackend.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace platform {

std::shared_ptr<SoundChannel> SoundBackend::play(std::shared_ptr<const Sound> sound, int loops) {
  forgetFinished();
  auto channel = start(std::move(sound), loops);
  if (channel) channels_.push_back(channel);
  return channel;
}

void SoundBackend::stopAll() {
  for (const auto& channel : playingChannels()) channel->stop();
  forgetFinished();
}

void SoundBackend::stopSoundsFrom(const void* source) {
  for (const auto& channel : playingChannels())
    if (channel->sound().source() == source) channel->stop();
  forgetFinished();
}

std::vector<std::shared_ptr<SoundChannel>> SoundBackend::playingChannels() const {
  std::vector<std::shared_ptr<SoundChannel>> playing;
  std::copy_if(channels_.begin(), channels_.end(), std::back_inserter(playing),
               [](const auto& channel) { return channel->isPlaying(); });
  return playing;
}

void SoundBackend::forgetFinished() {
  std::erase_if(channels_, [](const auto& channel) { return !channel->isPlaying(); });
}

// Installs a backend at once, so backend() has one to dereference from the start.
SoundMixer::SoundMixer() { setBackend(std::make_shared<SimulatedSoundBackend>()); }

bool SoundMixer::openAudioDevice() {
  auto mixer = MixerSoundBackend::open();
  if (!mixer) return false;
  setBackend(std::move(mixer));
  return true;
}

void SoundMixer::setBackend(std::shared_ptr<SoundBackend> backend) {
  // The old backend is silenced and taken off the clock while backend_ still holds it. On the
  // first call there is none.
  if (backend_) {
    backend_->stopAll();
    Juggler::main().remove(backend_.get());
  }
  backend_ = std::move(backend);
  Juggler::main().add(backend_);
}

}  // namespace platform
