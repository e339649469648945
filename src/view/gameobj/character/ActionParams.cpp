/*
 * Turns action arguments of unknown type into plain values by testing the exact held types and
 * then falling back: flag goes through number, and number through text. A kind that none of them
 * knows ends as an empty text, 0 or false.
 */
#include "view/gameobj/character/ActionParams.h"

#include <cstdlib>

namespace velku::action_params {

std::string text(const std::any& value) {
  if (const auto* s = std::any_cast<std::string>(&value)) return *s;
  if (const auto* c = std::any_cast<const char*>(&value)) return *c;
  if (const auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
  // A held double also ends here as the empty text, which is why number and describe test for
  // double before they call text.
  return {};
}

double number(const std::any& value) {
  if (const auto* i = std::any_cast<int>(&value)) return *i;
  if (const auto* d = std::any_cast<double>(&value)) return *d;
  const std::string written = text(value);
  // strtod reads the leading number only, so "12px" gives 12 and "px" gives 0.
  return written.empty() ? 0 : std::strtod(written.c_str(), nullptr);
}

bool flag(const std::any& value) {
  if (const auto* b = std::any_cast<bool>(&value)) return *b;
  // A text counts by its number: "1" is true, while "true" reads as 0 and so is false.
  return number(value) != 0;
}

IntegerPair pair(const std::any& value) {
  if (const auto* p = std::any_cast<IntegerPair>(&value)) return *p;
  return IntegerPair::makeValueByCoordString(text(value));
}

std::function<void()> function(const std::any& value) {
  if (const auto* f = std::any_cast<std::function<void()>>(&value)) return *f;
  return nullptr;
}

std::string describe(const std::any& value) {
  if (const auto* p = std::any_cast<IntegerPair>(&value)) return p->toCoordString();
  if (const auto* d = std::any_cast<double>(&value)) return std::to_string(*d);
  if (const auto* b = std::any_cast<bool>(&value)) return *b ? "true" : "false";
  const std::string written = text(value);
  return written.empty() && value.has_value() ? "<object>" : written;
}

}  // namespace velku::action_params
