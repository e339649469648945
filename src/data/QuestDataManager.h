#pragma once

#include "platform/core/Singleton.h"

namespace velku {

// The quests and the tutorial's progress. Only the tutorial flag lives here so far.
class QuestDataManager : public platform::Singleton<QuestDataManager> {
 public:
  // True while the player record says the tutorial is not complete.
  bool isTutorial() const;

 private:
  friend class platform::Singleton<QuestDataManager>;
  QuestDataManager() = default;
};

}  // namespace velku
