/*
 * Checks that JSON nested deeper than MAX_JSON_DEPTH is discarded just like malformed text, while
 * brackets inside a string do not count as nesting.
 */
#include <gtest/gtest.h>

#include "platform/core/Json.h"

namespace platform {
namespace {

// Alternates objects and arrays from the outside in, so nested(2) gives {"a":[1]}. The closing
// loop runs backwards to match each opener.
std::string nested(int depth, const std::string& inner = "1") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += i % 2 ? "[" : R"({"a":)";
  text += inner;
  for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "]" : "}";
  return text;
}

TEST(Json, NestingPastTheLimitIsRefusedLikeText) {
  const struct {
    std::string text;
    bool parsed;
  } cases[] = {
      {R"({"a":[1,{"b":"c"}],"d":null})", true},
      {nested(MAX_JSON_DEPTH), true},
      {nested(MAX_JSON_DEPTH + 1), false},
      {nested(100'000), false},
      {std::string(160'000, '[') + std::string(160'000, ']'), false},
      {R"({"a": [)", false},
      {"", false},
      {"\"[[[[\"", true},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(!parseJson(each.text).is_discarded(), each.parsed) << each.text.substr(0, 40);
  }
  EXPECT_EQ(parseJson(nested(MAX_JSON_DEPTH)).dump(), nested(MAX_JSON_DEPTH)) << "kept whole";
}

}  // namespace
}  // namespace platform
