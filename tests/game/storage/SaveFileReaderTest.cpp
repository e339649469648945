/*
 * Checks how the text of a save is split into slots that read and slots that do not. A bad value
 * costs its own slot as long as the text around it is well formed; any syntax error rejects the
 * whole text.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/storage/SaveFileReader.h"

namespace velku::test {
namespace {

using nlohmann::json;

// Builds arrays inside each other, so nested(2) is "[[]]".
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct SlotCase {
  std::string text;
  json slots;
  std::vector<std::string> unreadable;
};

TEST(SaveFileReader, OneValueThatDoesNotReadCostsItsOwnSlotOnly) {
  // The fourth case marks the depth limit for a slot's value: 63 nested arrays read, 64 do not.
  // The fifth hides brackets and escaped quotes in strings, which must not end the skipped value
  // early.
  const SlotCase cases[] = {
      {R"({"nick":"빵집","item":{"MN00001":1e309},"quest":{"lastNormalIndex":5}})",
       {{"nick", "빵집"}, {"quest", {{"lastNormalIndex", 5}}}}, {"item"}},
      {R"({"a":-1e309, "b" : [1, 2] })", {{"b", {1, 2}}}, {"a"}},
      {"{\"nick\":\"n\",\"zz\":" + nested(100'000) + "}", {{"nick", "n"}}, {"zz"}},
      {"{\"zz\":" + nested(64) + ",\"kept\":" + nested(63) + "}", {{"kept", json::parse(nested(63))}}, {"zz"}},
      {R"({"k\"ey":{"x":"}]\"","y":1e400},"n\u0041":2})", {{"nA", 2}}, {"k\"ey"}},
      {R"({"item":{"MN00001":12}})", {{"item", {{"MN00001", 12}}}}, {}},
      {"{}", json::object(), {}},
  };
  for (const auto& each : cases) {
    const auto read = readSaveFileText(each.text);
    ASSERT_TRUE(read.has_value()) << each.text.substr(0, 60);
    EXPECT_EQ(read->slots, each.slots) << each.text.substr(0, 60);
    EXPECT_EQ(read->unreadable, each.unreadable) << each.text.substr(0, 60);
  }
}

TEST(SaveFileReader, TextThatIsNotAWellFormedObjectGivesNothing) {
  // Most cases hold an unreadable number beside a syntax error, so skipping the number must not
  // hide the error. The nested one opens 69 arrays and closes 70.
  const std::string broken[] = {R"({"a":1e309,)", R"({"a":1e309} x)", R"({"a":1e309,"b":tru})", "[1e309]",
                                R"({"a":1e309 "b":1})", R"({1:1e309})", R"({"a" 1e309})", "{\"a\":" + nested(70).substr(1),
                                "", "\"text\"", R"({"a":1e309,"b":{"c":1,}})"};
  for (const auto& text : broken) EXPECT_FALSE(readSaveFileText(text).has_value()) << text.substr(0, 60);
}

}  // namespace
}  // namespace velku::test
