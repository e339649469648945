/*
 * Gives each play an SDL_mixer channel and a serial number, so a late end notice can be told apart
 * from a newer play on the same channel. start claims a free channel and records the serial. The
 * mixer's callback reads that serial and posts it with the channel number to the main-thread
 * queue, where channelFinished completes the matching play. The serial table is atomic because the
 * callback may read it on the audio thread.
 */
#include "platform/sound/MixerSoundBackend.h"

#include <array>
#include <atomic>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Logger.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace platform {

namespace {

constexpr int MIXER_CHANNELS = 32;

// Which play owns each mixer channel, read by the audio thread when the mixer reports an end.
std::array<std::atomic<std::uint64_t>, MIXER_CHANNELS> serialOnMixerChannel{};

// The open backend; touched only on the main thread.
MixerSoundBackend* openBackend = nullptr;

}  // namespace

class MixerSoundBackend::Channel : public SoundChannel {
 public:
  Channel(std::shared_ptr<const Sound> sound, int mixerChannel, std::uint64_t serial)
      : SoundChannel(std::move(sound)), mixerChannel_(mixerChannel), serial_(serial) {}

  std::uint64_t serial() const { return serial_; }
  void finished() { complete(); }

 protected:
  void halt() override {
    // Halting runs the mixer's end notice for this serial; it finds the channel stopped and does nothing.
    if (serialOnMixerChannel[mixerChannel_].load() == serial_) Mix_HaltChannel(mixerChannel_);
  }

 private:
  int mixerChannel_;
  std::uint64_t serial_;
};

MixerSoundBackend::MixerSoundBackend() : onMixerChannel_(MIXER_CHANNELS) {}

std::unique_ptr<MixerSoundBackend> MixerSoundBackend::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning("sound", std::string("no audio: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logWarning("sound", std::string("cannot open the audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(MIXER_CHANNELS);
  std::unique_ptr<MixerSoundBackend> backend(new MixerSoundBackend());
  openBackend = backend.get();
  Mix_ChannelFinished(&MixerSoundBackend::onMixerChannelFinished);
  return backend;
}

// Pending notices find openBackend null and do nothing. The callback is removed before the halt,
// so halting every channel (-1) posts no new ones.
MixerSoundBackend::~MixerSoundBackend() {
  openBackend = nullptr;
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundChannel> MixerSoundBackend::start(std::shared_ptr<const Sound> sound, int loops) {
  Mix_Chunk* chunk = sound->mixChunk();
  if (chunk == nullptr) return nullptr;
  for (int mixerChannel = 0; mixerChannel < MIXER_CHANNELS; ++mixerChannel) {
    auto& occupant = onMixerChannel_[mixerChannel];
    // A channel can be silent in the mixer while its end notice is still queued. It stays taken
    // until then, because replacing the occupant would lose that play's completion.
    if ((occupant && occupant->isPlaying()) || Mix_Playing(mixerChannel) != 0) continue;
    const std::uint64_t serial = nextSerial_++;
    // Stored before playback starts, so even a very short sound reports its end under its own
    // serial.
    serialOnMixerChannel[mixerChannel].store(serial);
    if (Mix_PlayChannel(mixerChannel, chunk, loops) < 0) {
      logWarning("sound", "cannot play \"" + sound->name() + "\": " + Mix_GetError());
      return nullptr;
    }
    occupant = std::make_shared<Channel>(std::move(sound), mixerChannel, serial);
    return occupant;
  }
  return nullptr;
}

void MixerSoundBackend::onMixerChannelFinished(int mixerChannel) {
  // Audio thread: no game code here, only a notice for the main thread.
  if (mixerChannel < 0 || mixerChannel >= MIXER_CHANNELS) return;
  const std::uint64_t serial = serialOnMixerChannel[mixerChannel].load();
  MainThreadQueue::instance().post([mixerChannel, serial] {
    if (openBackend != nullptr) openBackend->channelFinished(mixerChannel, serial);
  });
}

// Say play 7 was stopped and play 8 took its channel: the notice for 7 does not match serial 8 and
// is dropped.
void MixerSoundBackend::channelFinished(int mixerChannel, std::uint64_t serial) {
  auto occupant = onMixerChannel_[mixerChannel];
  if (!occupant || occupant->serial() != serial) return;
  // The slot is emptied before the completion handler runs, so the handler can start a new sound
  // on it. The local copy keeps the channel alive meanwhile.
  onMixerChannel_[mixerChannel].reset();
  occupant->finished();
}

}  // namespace platform
