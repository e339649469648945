#pragma once

#include <string>

namespace velku {

// The fixed channel keys of the sound player.
class SoundKeyConst {
 public:
  static inline const std::string BGM = "bgm";
  static inline const std::string NOVEL_BGM = "novel_bgm";
  static inline const std::string FEVER_BGM = "fever_bgm";
  static inline const std::string OPENING_BGM = "opening_bgm";
  static inline const std::string VELKU_VOICE = "voice";
  static inline const std::string PRIOR_VELKU_VOICE = "prior_voice";
};

}  // namespace velku
