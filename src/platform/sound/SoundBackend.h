#pragma once

#include <memory>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/display/IAnimatable.h"

namespace platform {

class Sound;
class SoundChannel;

// What actually makes the sound: the SDL_mixer device in the game, a simulated device in tests and
// headless runs. The backend keeps every playing channel, so a sound plays on when its caller lets
// go of the channel. It rides on the animation clock, which only the simulated device listens to.
class SoundBackend : public IAnimatable {
 public:
  void advanceTime(double) override {}

  // Plays the sound 1 + loops times; null when no channel is free.
  std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, int loops);
  void stopAll();
  // Stops every playing sound whose bytes belong to the given library file.
  void stopSoundsFrom(const void* source);
  std::vector<std::shared_ptr<SoundChannel>> playingChannels() const;

 protected:
  virtual std::shared_ptr<SoundChannel> start(std::shared_ptr<const Sound> sound, int loops) = 0;

 private:
  void forgetFinished();

  std::vector<std::shared_ptr<SoundChannel>> channels_;
};

// The application's sound output. Until the application opens the audio device, sounds play on a
// simulated device that nobody hears, timed by the main animation clock.
class SoundMixer : public Singleton<SoundMixer> {
 public:
  SoundBackend& backend() { return *backend_; }
  // Stops what the old backend plays and puts the new one on the main animation clock.
  void setBackend(std::shared_ptr<SoundBackend> backend);
  // Plays through SDL_mixer from now on; false, keeping the simulated device, when there is no audio.
  bool openAudioDevice();
  void stopAll() { backend_->stopAll(); }

 private:
  friend class Singleton<SoundMixer>;
  SoundMixer();
  std::shared_ptr<SoundBackend> backend_;
};

}  // namespace platform
