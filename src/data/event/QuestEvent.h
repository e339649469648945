/*
 * Carries a quest notice through the platform's event dispatch: the base event holds the type, the
 * bubbling flag and the free-form data, and this class adds the two records concerned.
 */
#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace velku {

class QuestVO;
class ScenarioVO;

// A quest notice; quest and scenario may each be null (condition items send some without a quest).
class QuestEvent : public platform::Event {
 public:
  static inline const std::string CLEARED = "quest_eventcleared";
  static inline const std::string CASH_CLEARED = "quest_eventcash_cleared";
  static inline const std::string DIRECT_LINK = "quest_eventdirect_link";
  static inline const std::string GET_READY_QUEST_CHARACTER = "quest_eventget_ready_quest_character";

  // Both pointers are moved into the members, so the event shares ownership and keeps the records
  // alive for as long as it exists.
  QuestEvent(const std::string& type, std::shared_ptr<QuestVO> quest, std::shared_ptr<ScenarioVO> scenario = nullptr,
             bool bubbles = false, std::any data = {})
      : platform::Event(type, bubbles, std::move(data)), quest_(std::move(quest)), scenario_(std::move(scenario)) {}

  // Refers to the event's own member: copy the pointer to keep the quest longer than the event.
  const std::shared_ptr<QuestVO>& quest() const { return quest_; }
  const std::shared_ptr<ScenarioVO>& scenario() const { return scenario_; }

 private:
  std::shared_ptr<QuestVO> quest_;
  std::shared_ptr<ScenarioVO> scenario_;
};

}  // namespace velku
