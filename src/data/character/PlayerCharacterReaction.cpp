/*
 * Builds reaction lines from table rows and picks the ready ones by their age on the wall clock.
 * Lines and sets each carry a public lastReaction, which nothing here writes; the user of a line
 * has to stamp it.
 */
#include "data/character/PlayerCharacterReaction.h"

#include "data/vo/ValueConversion.h"
#include "platform/core/WallClock.h"

namespace velku {

namespace {

std::int64_t since(std::int64_t ms) { return platform::wallClock().nowMs() - ms; }

}  // namespace

PlayerCharacterReaction::PlayerCharacterReaction(const nlohmann::json& row)
    : ani_(vo::readText(row, "action")), voice_(vo::readText(row, "voice")) {}

std::int64_t PlayerCharacterReaction::elapsedTimeFromReaction() const { return since(lastReaction); }

PlayerCharacterReactionSet::PlayerCharacterReactionSet(const nlohmann::json& row) : type_(vo::readText(row, "type")) {
  const nlohmann::json& list = vo::field(row, "list");
  if (!list.is_array()) return;
  for (const auto& entry : list) actions_.push_back(std::make_shared<PlayerCharacterReaction>(entry));
}

std::int64_t PlayerCharacterReactionSet::elapsedTimeFromReaction() const { return since(lastReaction); }

// Goes by each line's own stamp, not the set's. A line stamped 100000 is left out at 129999 and
// back at 130000.
std::vector<PlayerCharacterReactionPtr> PlayerCharacterReactionSet::actionInReady() const {
  std::vector<PlayerCharacterReactionPtr> ready;
  for (const auto& action : actions_)
    if (action->elapsedTimeFromReaction() >= READY_AFTER_MS) ready.push_back(action);
  return ready;
}

}  // namespace velku
