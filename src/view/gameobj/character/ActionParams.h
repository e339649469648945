#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "util/IntegerPair.h"

namespace velku::action_params {

// A figure's action carries its arguments as values of any kind; these read them leniently.

// A text, or a number in its decimal form; anything else gives the empty text.
std::string text(const std::any& value);
// A number, also from a numeric text; anything else gives 0.
double number(const std::any& value);
bool flag(const std::any& value);
// A tile or direction: an IntegerPair, or its text form "(x,y)".
IntegerPair pair(const std::any& value);
std::function<void()> function(const std::any& value);
// What the action log shows of a value.
std::string describe(const std::any& value);

template <class T>
std::shared_ptr<T> object(const std::any& value) {
  if (const auto* held = std::any_cast<std::shared_ptr<T>>(&value)) return *held;
  return nullptr;
}

}  // namespace velku::action_params
