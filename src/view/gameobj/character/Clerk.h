#pragma once

#include <memory>

#include "platform/events/EventDispatcher.h"
#include "view/gameobj/character/Character.h"

namespace velku {

class ScenarioVO;

// The figure behind the cash counter; the counter places it. It can carry a quest chapter: it then
// shows the quest symbol, and a tap opens the chapter's current quest with its opening scene.
// Nothing in play hands it a chapter yet.
class Clerk : public Character {
 public:
  static inline const std::string CHARACTER_CODE = "QXCHAR0002";
  static inline const std::string QUEST_SYMBOL = "quest_symbol.png";

  explicit Clerk(std::shared_ptr<CharacterVO> vo);
  ~Clerk() override;

  const std::shared_ptr<ScenarioVO>& scenario() const { return scenario_; }
  void setScenario(std::shared_ptr<ScenarioVO> scenario);

 private:
  void onTap(platform::TouchEvent& event);

  std::shared_ptr<ScenarioVO> scenario_;
  platform::ListenerId stateListener_ = 0;
};

}  // namespace velku
