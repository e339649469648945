#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace velku {

// One line of the player character: a clip of its library and a voice of the sound library,
// with the wall-clock time of its last use (0: never).
class PlayerCharacterReaction {
 public:
  explicit PlayerCharacterReaction(const nlohmann::json& row);

  const std::string& ani() const { return ani_; }
  const std::string& voice() const { return voice_; }
  std::int64_t lastReaction = 0;
  std::int64_t elapsedTimeFromReaction() const;

 private:
  std::string ani_;
  std::string voice_;
};

using PlayerCharacterReactionPtr = std::shared_ptr<PlayerCharacterReaction>;

// The lines of one situation, in table order, with the time the set was last used.
class PlayerCharacterReactionSet {
 public:
  // A line is ready again this long after its last use.
  static constexpr std::int64_t READY_AFTER_MS = 30000;

  explicit PlayerCharacterReactionSet(const nlohmann::json& row);

  const std::string& type() const { return type_; }
  const std::vector<PlayerCharacterReactionPtr>& actions() const { return actions_; }
  std::int64_t lastReaction = 0;
  std::int64_t elapsedTimeFromReaction() const;
  // The lines not used in the last 30 s, in table order.
  std::vector<PlayerCharacterReactionPtr> actionInReady() const;

 private:
  std::string type_;
  std::vector<PlayerCharacterReactionPtr> actions_;
};

using PlayerCharacterReactionSetPtr = std::shared_ptr<PlayerCharacterReactionSet>;

}  // namespace velku
