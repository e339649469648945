#include "view/gameobj/character/CharacterFactory.h"

#include "data/character/CharacterTypeConstants.h"
#include "view/gameobj/character/Customer.h"
#include "view/gameobj/character/FeverCustomer.h"
#include "view/gameobj/character/QuestCustomer.h"
#include "view/gameobj/character/SleepyCustomer.h"

namespace velku {

std::shared_ptr<Character> CharacterFactory::makeCharacter(const std::shared_ptr<CharacterVO>& record) {
  if (record->type() == CharacterTypeConstants::NORMAL) return std::make_shared<Customer>(record);
  if (record->type() == CharacterTypeConstants::SLEEPY) return std::make_shared<SleepyCustomer>(record);
  if (record->type() == CharacterTypeConstants::QUEST) return std::make_shared<QuestCustomer>(record);
  if (record->type() == CharacterTypeConstants::FEVER) return std::make_shared<FeverCustomer>(record);
  return std::make_shared<Character>(record);
}

}  // namespace velku
