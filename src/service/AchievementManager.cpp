/*
 * Reads the ids of all levels from the settings once, at construction, and hands an id on to the
 * game services on unlocking.
 */
#include "service/AchievementManager.h"

#include "platform/core/Logger.h"
#include "platform/core/Settings.h"
#include "platform/native/GameServices.h"

namespace velku {

AchievementManager::AchievementManager() {
  const platform::Settings& settings = platform::Settings::getInstance();
  for (int level = 1; level <= LEVELS; ++level) {
    const std::string key = std::to_string(level);
    codes_[key] = settings.get(SETTING_PREFIX + key);
  }
}

// The lookup is by exact text: "7" finds the id read from "achievement_7", while "07" or "39"
// gives nothing.
std::optional<std::string> AchievementManager::getAchievementCode(const std::string& level) const {
  const auto found = codes_.find(level);
  if (found == codes_.end()) return std::nullopt;
  return found->second;
}

void AchievementManager::achievementUnlock(const std::optional<std::string>& id) const {
  if (!id) return;
  // A level outside the table is passed over silently, but an empty id is logged.
  if (id->empty()) {
    platform::logInfo("achievement", "not unlocked: its id is not set");
    return;
  }
  platform::GameServices& services = platform::GameServices::getInstance();
  if (services.isSupported() && services.supportsAchievements()) services.unlockAchievement(*id);
}

}  // namespace velku
