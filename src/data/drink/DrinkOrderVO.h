#pragma once

#include <string>

namespace velku {

// A drink a customer may ask for, with the comment shown with the request.
struct DrinkOrderVO {
  std::string drinkCode;
  std::string requestComment;
};

}  // namespace velku
