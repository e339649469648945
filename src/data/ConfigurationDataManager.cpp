/*
 * Keeps the option flags in one shared JSON object that the "config" slot follows once it is saved
 * or restored. Changes and restores end in applyConfig, which brings the sound switches in line.
 */
#include "data/ConfigurationDataManager.h"

#include "data/LocalSlots.h"
#include "data/asset/SoundPlayer.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {
namespace {

// The truth value of a stored flag: non-zero numbers, true and non-empty texts are on.
bool truthOf(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  // Only emptiness counts, so the text "0" is on, while the number 0 is off.
  if (value.is_string()) return !value.get<std::string>().empty();
  return !value.is_null();
}

}  // namespace

bool ConfigurationDataManager::getConfigFlag(const std::string& key) const {
  auto it = flags_->find(key);
  return it == flags_->end() || truthOf(*it);
}

void ConfigurationDataManager::setConfigFlag(const std::string& key, bool on) {
  (*flags_)[key] = on ? 1 : 0;
  // Takes effect at once, but writes nothing to the slot.
  applyConfig();
}

void ConfigurationDataManager::applyConfig() const {
  SoundPlayer::controlBGM(getConfigFlag(ConfigConstant::BACKGROUND_MUSIC));
  SoundPlayer::controlSE(getConfigFlag(ConfigConstant::SOUND_EFFECT));
}

void ConfigurationDataManager::saveConfig() const { LocalSlots::saveLive(SLOT, flags_); }

void ConfigurationDataManager::setSaveData(const nlohmann::json& value) {
  if (value.is_object()) {
    *flags_ = value;
    // The value was copied into the existing object, so the slot is bound to the same object that
    // later changes go to.
    LocalSlots::bindLive(SLOT, flags_);
  } else if (!value.is_null()) {
    // A null value, as for a slot never saved, passes without a warning.
    platform::logWarning(LogTag::DATA_LOAD, "the \"config\" slot is not an object; the default options apply");
  }
  applyConfig();
}

bool ConfigurationDataManager::isContracted() const {
  auto it = flags_->find(IS_CONTRACTED);
  // Unlike the options, an absent flag counts as off here.
  return it != flags_->end() && truthOf(*it);
}

}  // namespace velku
