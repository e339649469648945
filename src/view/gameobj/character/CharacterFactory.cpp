/*
 * Turns a character record into the figure class registered for its type string. A table maps each
 * type to an instance of one template function, so a new kind of figure needs only a new row.
 * Types without a row, and regular types whose record is of another class, end up as a plain
 * Character.
 */
#include "view/gameobj/character/CharacterFactory.h"

#include <unordered_map>

#include "data/character/CharacterTypeConstants.h"
#include "view/gameobj/character/Customer.h"
#include "view/gameobj/character/FeverCustomer.h"
#include "view/gameobj/character/QuestCustomer.h"
#include "view/gameobj/character/RegularCustomerKinds.h"
#include "view/gameobj/character/SleepyCustomer.h"

namespace velku {

namespace {

// Each instance has the same signature whatever the figure class, which lets the table hold them
// as plain function pointers.
template <class Figure>
std::shared_ptr<Character> make(const std::shared_ptr<CharacterVO>& record) {
  return std::make_shared<Figure>(record);
}

}  // namespace

std::shared_ptr<Character> CharacterFactory::makeCharacter(const std::shared_ptr<CharacterVO>& record) {
  using Types = CharacterTypeConstants;
  using Maker = std::shared_ptr<Character> (*)(const std::shared_ptr<CharacterVO>&);
  // Built once, on the first call, and reused after that.
  static const std::unordered_map<std::string, Maker> makers = {
      {Types::NORMAL, make<Customer>},
      {Types::SLEEPY, make<SleepyCustomer>},
      {Types::QUEST, make<QuestCustomer>},
      {Types::FEVER, make<FeverCustomer>},
      {Types::REGULAR_THROW_TRASH, make<RegularThrowTrashCustomer>},
      {Types::REGULAR_TAKEOUT_MUCH, make<RegularTakeoutMuchCustomer>},
      {Types::REGULAR_EAT_MUCH, make<RegularEatMuchCustomer>},
      {Types::REGULAR_DRAW_POSTER, make<RegularDrawPosterCustomer>},
      {Types::REGULAR_TOUCH, make<RegularTouchCustomer>},
  };
  // A regular type on a row that did not load as a regular record stays a plain figure.
  const auto found = makers.find(record->type());
  if (found == makers.end() || (Types::isRegular(record->type()) && !std::dynamic_pointer_cast<RegularCustomerVO>(record)))
    return make<Character>(record);
  return found->second(record);
}

}  // namespace velku
