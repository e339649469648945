#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/ConfigConstant.h"
#include "platform/core/Singleton.h"

namespace velku {

// The player's option flags and the terms-accepted flag: the value of the "config" slot.
// Options are on unless stored off; setting or restoring them applies the sound switches.
class ConfigurationDataManager : public platform::Singleton<ConfigurationDataManager> {
 public:
  static constexpr const char* SLOT = "config";
  static constexpr const char* IS_CONTRACTED = "isContracted";

  // True when the flag was never stored; otherwise its truth value.
  bool getConfigFlag(const std::string& key) const;
  // Stores 1 or 0 and applies the options; the caller saves the slot.
  void setConfigFlag(const std::string& key, bool on);
  // Passes the music flag, then the effects flag, to the sound player's switches.
  void applyConfig() const;

  // The flags map itself, saved whole as the slot value.
  const nlohmann::json& saveData() const { return *flags_; }
  // Writes the "config" slot, which from then on follows the flags map.
  void saveConfig() const;
  // A restored object becomes the flags map, which the "config" slot then follows (anything else
  // keeps the defaults); then the options are applied.
  void setSaveData(const nlohmann::json& value);

  bool isContracted() const;
  void setIsContracted(bool accepted) { (*flags_)[IS_CONTRACTED] = accepted; }

  int fyberOffer() const { return fyberOffer_; }
  void setFyberOffer(int count) { fyberOffer_ = count; }

 private:
  friend class platform::Singleton<ConfigurationDataManager>;
  ConfigurationDataManager() = default;

  std::shared_ptr<nlohmann::json> flags_ = std::make_shared<nlohmann::json>(nlohmann::json::object());
  int fyberOffer_ = 0;
};

}  // namespace velku
