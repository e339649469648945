/*
 * Shows three numbers, of which the current level is read from the user data and the other two are
 * passed in. numbersAt() works out that pair for an opener.
 */
#include "view/ui/levelup/LevelupEventPopup.h"

#include <string>

#include "data/EventConst.h"
#include "data/UserDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/event/UICompEvent.h"
#include "data/vo/UserVO.h"
#include "view/ui/UILabel.h"

namespace velku {

namespace {
void setLabel(const AbstractUIComp& popup, const std::string& id, int value) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(popup.findChildByID(id))) label->setText(std::to_string(value));
}
}  // namespace

LevelupEventPopup::LevelupEventPopup(int targetLevel, int cash) : AbstractPopup(LAYOUT) {
  setLabel(*this, "levelTf", UserDataManager::getInstance().level());
  setLabel(*this, "levelTf1", targetLevel);
  setLabel(*this, "cashTf", cash);
}

// Levels are grouped in fives: 10 to 14 all give step 2, so the target is 15 and the cash is
// table[2]. Level 10 already aims at 15, not at itself. A step past the end of the table gives
// none.
std::optional<std::pair<int, int>> LevelupEventPopup::numbersAt(int level) {
  if (level >= GameConstants::MAX_LEVEL) return std::nullopt;
  const auto& table = EventConst::LevelUpRewardTable;
  const auto step = static_cast<std::size_t>(level / 5);
  if (step >= table.size()) return std::nullopt;
  return std::make_pair(level / 5 * 5 + 5, table[step]);
}

void LevelupEventPopup::onClick(UICompEvent& event) {
  AbstractPopup::onClick(event);
  if (isTouchEnd(event) && targetName(event) == "Btn_Close") hide();
}

}  // namespace velku
