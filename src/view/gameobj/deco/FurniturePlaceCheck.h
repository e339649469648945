#pragma once

#include <memory>
#include <string>

#include "data/constants/GameErrorVO.h"

namespace velku {

class Furniture;
class UserMap;

// Whether the held piece may be settled where it stands: inside the square and clear of other
// pieces, within the owner's furniture limit, and leaving every counter, chair and stand
// reachable from the entrance. The description names the unreachable piece for "path" and the
// held piece's code for "limit".
class FurniturePlaceCheck {
 public:
  static GameErrorVO checkPlaceCond(UserMap& map, const std::shared_ptr<Furniture>& held);

 private:
  static bool isUnderLimit(const UserMap& map, const Furniture& held);
  // The catalogue name of the first target no walk from the entrance reaches, "" when all are reached.
  static std::string firstUnreachable(const UserMap& map);
};

}  // namespace velku
