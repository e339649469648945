#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/Singleton.h"

namespace velku {

// One achievement per player level "1".."38"; the ids are the settings "achievement_1" and on.
class AchievementManager : public platform::Singleton<AchievementManager> {
 public:
  static constexpr int LEVELS = 38;
  static constexpr const char* SETTING_PREFIX = "achievement_";

  // The achievement of the level text; nothing when the table has no such key.
  std::optional<std::string> getAchievementCode(const std::string& level) const;
  // Unlocks it on the game services when they have saved games and achievements; an empty or
  // missing id unlocks nothing.
  void achievementUnlock(const std::optional<std::string>& id) const;

 private:
  friend class platform::Singleton<AchievementManager>;
  AchievementManager();

  std::map<std::string, std::string> codes_;
};

}  // namespace velku
