/*
 * Turns one raw JSON row into a character record, with the fields read once at construction from
 * the row that the base class keeps.
 */
#include "data/character/CharacterVO.h"

#include "data/vo/ValueConversion.h"

namespace velku {

namespace {

// Entries that are not strings are skipped and later ones move up: ["a", 3, "b"] gives {"a", "b"}.
std::vector<std::string> readTexts(const nlohmann::json& list) {
  std::vector<std::string> texts;
  if (!list.is_array()) return texts;
  for (const auto& entry : list) {
    if (entry.is_string()) texts.push_back(entry.get<std::string>());
  }
  return texts;
}

}  // namespace

CharacterVO::CharacterVO(nlohmann::json raw)
    : AbstractValueObject(std::move(raw)),
      code_(vo::readText(rawData(), "code")),
      name_(vo::readText(rawData(), "name")),
      type_(vo::readText(rawData(), "type")),
      texture_(readTexts(vo::field(rawData(), "texture"))) {
  const auto& orders = vo::field(rawData(), "drinkOrder");
  const auto& comments = vo::field(rawData(), "comment");
  // A null on either side leaves both lists empty, even if the other one is filled.
  if (orders.is_null() || comments.is_null()) return;
  if (orders.is_array()) {
    for (const auto& order : orders) drinks_.push_back({vo::readText(order, "code"), vo::readText(order, "requestComment")});
  }
  comments_ = readTexts(comments);
}

}  // namespace velku
