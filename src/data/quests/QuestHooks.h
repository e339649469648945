#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Singleton.h"

namespace velku {

class UserVO;

// What the quest system asks of features built apart from it. Each is installed by its owner;
// until then no friend is known, no friend counts and the HUD has no quest list to rebuild.
class QuestHooks : public platform::Singleton<QuestHooks> {
 public:
  // The friend of that user id, or nullptr.
  std::function<std::shared_ptr<UserVO>(const std::string& uid)> findFriend;
  // Messenger friends who play, plus in-game friends.
  std::function<int()> friendGameCount;
  // Rebuilds the quest icons of the HUD.
  std::function<void()> updateQuestList;

 private:
  friend class platform::Singleton<QuestHooks>;
  QuestHooks() = default;
};

}  // namespace velku
