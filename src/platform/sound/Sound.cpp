/*
 * Decodes a sound's bytes on demand, once through SDL for its length and once through SDL_mixer
 * for playback. Both paths first check the chunk sizes a RIFF header declares. The results are
 * cached in mutable members, so the const methods change state on first use.
 */
#include "platform/sound/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "platform/core/Logger.h"
#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundChannel.h"

namespace platform {

namespace {

std::uint32_t littleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The decoders allocate what a WAV header declares; a RIFF file whose chunks, up to its sample
// data, claim more bytes than it holds is refused before they see it. Other formats pass.
bool declaresOnlyPresentBytes(std::span<const std::uint8_t> data) {
  constexpr std::size_t RIFF_HEADER = 12, CHUNK_HEADER = 8;
  if (data.size() < RIFF_HEADER || std::memcmp(data.data(), "RIFF", 4) != 0) return true;
  std::size_t at = RIFF_HEADER;
  // The subtraction cannot wrap: the size is at least 12 here, and each step below keeps `at`
  // within the data.
  while (data.size() - at >= CHUNK_HEADER) {
    const std::uint32_t size = littleEndian32(data, at + 4);
    // The size is compared with what is left, not added to `at`, so a huge declared value cannot
    // overflow the sum.
    if (size > data.size() - at - CHUNK_HEADER) return false;
    if (std::memcmp(data.data() + at, "data", 4) == 0) return true;
    // A chunk of 5 bytes moves `at` by 8 + 5 + 1 = 14.
    at += CHUNK_HEADER + size + (size & 1);  // chunks are padded to an even size
    if (at > data.size()) return false;
  }
  return false;  // no sample data at all
}

}  // namespace

Sound::Sound(std::string name, std::shared_ptr<const std::vector<std::uint8_t>> source, std::span<const std::uint8_t> data)
    : name_(std::move(name)), source_(std::move(source)), data_(data) {}

Sound::~Sound() {
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

double Sound::durationSeconds() const {
  if (!duration_) {
    // Set before decoding, so data that fails is remembered as 0 and not decoded again.
    duration_ = 0.0;
    if (!declaresOnlyPresentBytes(data_)) return *duration_;
    SDL_AudioSpec audio{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
    if (SDL_LoadWAV_RW(stream, 1, &audio, &samples, &length) != nullptr) {
      // For 44100 Hz, two channels and 16 bits this is 44100 * 2 * 2 = 176400, so 88200 bytes of
      // samples last 0.5 s.
      const double bytesPerSecond = static_cast<double>(audio.freq) * audio.channels * (SDL_AUDIO_BITSIZE(audio.format) / 8);
      if (bytesPerSecond > 0) duration_ = length / bytesPerSecond;
      SDL_FreeWAV(samples);
    }
  }
  return *duration_;
}

Mix_Chunk* Sound::mixChunk() const {
  // Only a success is cached; a failed decode is tried, and logged, again on the next call.
  if (chunk_ == nullptr) {
    if (!declaresOnlyPresentBytes(data_)) {
      logWarning("sound", "cannot decode \"" + name_ + "\": its header declares more data than it holds");
      return nullptr;
    }
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size())), 1);
    if (chunk_ == nullptr) logWarning("sound", "cannot decode \"" + name_ + "\": " + Mix_GetError());
  }
  return chunk_;
}

// The channel gets a share of this sound, which keeps the decoded chunk alive during playback. The
// sound must therefore be owned by a shared_ptr; otherwise shared_from_this throws.
std::shared_ptr<SoundChannel> Sound::play(int loops) const {
  return SoundMixer::getInstance().backend().play(shared_from_this(), loops);
}

}  // namespace platform
