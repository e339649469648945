#pragma once

#include <string>
#include <vector>

#include "platform/sound/SoundBackend.h"

namespace platform {

// A sound device that plays on simulated time: nothing is heard, and a sound ends when
// advanceTime has moved past its length (read from its WAV header) times its plays.
class SimulatedSoundBackend : public SoundBackend {
 public:
  void advanceTime(double seconds) override;
  // Names of the sounds playing now, in the order they started.
  std::vector<std::string> playingNames() const;
  // How many plays were started since the backend was made, stopped or not.
  int startedCount() const { return started_; }

 protected:
  std::shared_ptr<SoundChannel> start(std::shared_ptr<const Sound> sound, int loops) override;

 private:
  class Channel;
  std::vector<std::shared_ptr<Channel>> channels_;
  int started_ = 0;
};

}  // namespace platform
