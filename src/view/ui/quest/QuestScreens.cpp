/*
 * Hooks a supplier into the HUD that builds new icons from the ongoing quests on each call,
 * leaving out those whose isFriend() is true.
 */
#include "view/ui/quest/QuestScreens.h"

#include "data/QuestDataManager.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/quest/QuestDP.h"

namespace velku {

void QuestScreens::install() {
  HudHooks::getInstance().questItems = [] {
    std::vector<std::shared_ptr<AbstractDP>> icons;
    for (const QuestPtr& quest : QuestDataManager::getInstance().ongoingQuests()) {
      if (!quest->isFriend()) icons.push_back(std::make_shared<QuestDP>(quest));
    }
    return icons;
  };
}

}  // namespace velku
