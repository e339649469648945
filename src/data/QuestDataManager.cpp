#include "data/QuestDataManager.h"

#include "data/UserDataManager.h"
#include "data/vo/UserVO.h"

namespace velku {

bool QuestDataManager::isTutorial() const { return !UserDataManager::getInstance().user()->isCompletedTutorial(); }

}  // namespace velku
