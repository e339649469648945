#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Singleton.h"

namespace platform {
class SoundChannel;
}

namespace velku {

// Plays music and effects from the "sound" library by name. Each play is remembered under a key
// (its name unless given) for stopping; the music switch governs the keys "bgm", "fever_bgm" and
// "novel_bgm", the effect switch every other key; single keys can be blocked.
class SoundPlayer : public platform::Singleton<SoundPlayer> {
 public:
  // Repeats of a looped sound: the largest 32-bit int, in effect endless.
  static constexpr int LOOP_FOREVER = 2147483647;

  // An empty key means the sound's own name. The callback comes once the sound has played to its
  // end; never for a looped, stopped or suppressed sound. False when the sound was not started
  // (unknown, blocked key, switch off).
  static bool playSound(const std::string& name, bool loop = false, const std::string& key = {},
                        std::function<void()> callback = {});
  static void stopSound(const std::string& key);
  static void controlBGM(bool on);
  static void controlSE(bool on);
  static void blockSound(const std::string& key);
  static void unblockSound(const std::string& key);
  // Silences every sound of the application; the remembered channels stay as they are.
  static void stopAllSound();

  static bool isMusicKey(const std::string& key);

 private:
  friend class platform::Singleton<SoundPlayer>;
  SoundPlayer() = default;

  // Null entries are emptied keys.
  std::map<std::string, std::shared_ptr<platform::SoundChannel>> channels_;
  std::map<std::string, bool> blocked_;
  bool musicOn_ = true;
  bool effectsOn_ = true;
};

}  // namespace velku
