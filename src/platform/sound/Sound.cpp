#include "platform/sound/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Logger.h"
#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundChannel.h"

namespace platform {

Sound::Sound(std::string name, std::shared_ptr<const std::vector<std::uint8_t>> source, std::span<const std::uint8_t> data)
    : name_(std::move(name)), source_(std::move(source)), data_(data) {}

Sound::~Sound() {
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

double Sound::durationSeconds() const {
  if (!duration_) {
    duration_ = 0.0;
    SDL_AudioSpec audio{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
    if (SDL_LoadWAV_RW(stream, 1, &audio, &samples, &length) != nullptr) {
      const double bytesPerSecond = static_cast<double>(audio.freq) * audio.channels * (SDL_AUDIO_BITSIZE(audio.format) / 8);
      if (bytesPerSecond > 0) duration_ = length / bytesPerSecond;
      SDL_FreeWAV(samples);
    }
  }
  return *duration_;
}

Mix_Chunk* Sound::mixChunk() const {
  if (chunk_ == nullptr) {
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size())), 1);
    if (chunk_ == nullptr) logWarning("sound", "cannot decode \"" + name_ + "\": " + Mix_GetError());
  }
  return chunk_;
}

std::shared_ptr<SoundChannel> Sound::play(int loops) const {
  return SoundMixer::getInstance().backend().play(shared_from_this(), loops);
}

}  // namespace platform
