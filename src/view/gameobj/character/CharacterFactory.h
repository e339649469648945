#pragma once

#include <memory>

#include "data/character/CharacterVO.h"

namespace velku {

class Character;

// The figure that a character record's type asks for; neither placed nor on a map.
class CharacterFactory {
 public:
  static std::shared_ptr<Character> makeCharacter(const std::shared_ptr<CharacterVO>& record);
};

}  // namespace velku
