#pragma once

#include <memory>
#include <vector>

#include "view/gameobj/character/Customer.h"

namespace platform {
class Tween;
}  // namespace platform

namespace velku {

class ScenarioVO;

// A visitor that brings a quest chapter: it walks in with the quest symbol over its head and goes
// from piece to piece of the shop, 3 s at each. A tap opens the chapter's current quest and plays
// its opening scene; after the tap, or after a minute, it walks out.
class QuestCustomer : public Customer {
 public:
  static inline const std::string SYMBOL = "quest_symbol.png";
  static constexpr double VISIT_SECONDS = 60;
  static constexpr int STAY_SECONDS = 3;

  explicit QuestCustomer(std::shared_ptr<CharacterVO> vo);

  const std::shared_ptr<ScenarioVO>& scenario() const { return scenario_; }
  void setScenario(std::shared_ptr<ScenarioVO> scenario) { scenario_ = std::move(scenario); }
  void spawn() override;
  void setTimeOver() { isTimeOver_ = true; }
  bool isTimeOver() const { return isTimeOver_; }

 private:
  void checkTimeAndWander();
  void onClick(platform::TouchEvent& event);

  std::shared_ptr<ScenarioVO> scenario_;
  bool isTimeOver_ = false;
  std::shared_ptr<platform::Tween> tween_;
  std::vector<std::shared_ptr<Furniture>> furnitures_;
};

}  // namespace velku
