#include "view/gameobj/character/CharacterFactory.h"

#include "data/character/CharacterTypeConstants.h"
#include "view/gameobj/character/Customer.h"

namespace velku {

std::shared_ptr<Character> CharacterFactory::makeCharacter(const std::shared_ptr<CharacterVO>& record) {
  // Sleepy visitors walk the ordinary visit until their own figure class exists.
  if (record->type() == CharacterTypeConstants::NORMAL || record->type() == CharacterTypeConstants::SLEEPY)
    return std::make_shared<Customer>(record);
  return std::make_shared<Character>(record);
}

}  // namespace velku
