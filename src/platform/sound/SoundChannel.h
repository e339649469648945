#pragma once

#include <functional>
#include <memory>

namespace platform {

class Sound;

// One playback of a sound. It either plays to its end, which calls the completion handler once
// on the main thread, or is stopped, after which it never reports anything.
class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;

  const Sound& sound() const { return *sound_; }
  bool isPlaying() const { return playing_; }
  void setOnComplete(std::function<void()> onComplete) { onComplete_ = std::move(onComplete); }
  void stop();

 protected:
  explicit SoundChannel(std::shared_ptr<const Sound> sound) : sound_(std::move(sound)) {}
  // The backend's own stopping of the samples.
  virtual void halt() = 0;
  // Called by the backend on the main thread when the sound has played to its end.
  void complete();

 private:
  std::shared_ptr<const Sound> sound_;
  std::function<void()> onComplete_;
  bool playing_ = true;
};

}  // namespace platform
