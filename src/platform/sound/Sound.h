#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

class SoundChannel;

// A sound of an asset library: its class name and encoded bytes (WAV, or OGG/MP3 where the
// mixer reads them). Immutable; the bytes stay shared with the library file they came from.
class Sound : public std::enable_shared_from_this<Sound> {
 public:
  Sound(std::string name, std::shared_ptr<const std::vector<std::uint8_t>> source, std::span<const std::uint8_t> data);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  const std::string& name() const { return name_; }
  std::span<const std::uint8_t> data() const { return data_; }
  // The library file the bytes belong to; unloading that library stops the sound.
  const void* source() const { return source_.get(); }

  // Length of one play, read from a WAV header; 0 when the data is not WAV.
  double durationSeconds() const;
  // The samples decoded for the mixer on first use; null when the mixer cannot read them.
  Mix_Chunk* mixChunk() const;

  // Plays 1 + loops times through the application's sound backend; null when no channel is free.
  std::shared_ptr<SoundChannel> play(int loops = 0) const;

 private:
  std::string name_;
  std::shared_ptr<const std::vector<std::uint8_t>> source_;
  std::span<const std::uint8_t> data_;
  mutable std::optional<double> duration_;
  mutable Mix_Chunk* chunk_ = nullptr;
};

}  // namespace platform
