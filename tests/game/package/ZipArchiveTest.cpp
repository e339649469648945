#include <gtest/gtest.h>

#include "game/package/ZipFixture.h"
#include "util/zip/ZipArchive.h"

namespace velku::test {
namespace {

std::vector<std::pair<std::string, std::string>> namesAndData(const ZipContents& contents) {
  std::vector<std::pair<std::string, std::string>> result;
  for (const auto& entry : contents.entries) result.emplace_back(entry.name, entry.data);
  return result;
}

TEST(ZipArchive, ReadsStoredDeflatedAndDescriptorEntriesInOrder) {
  const std::string big(100'000, 'x');
  const ZipContents contents = ZipArchive::read(zipOf({
      {.name = "ui/", .data = "", .deflate = false},
      {.name = "short.txt", .data = "tiny", .deflate = false},
      {.name = "ui/yes_no_popup_config.json", .data = R"({"id":"yes"})"},
      {.name = "big.bin", .data = big, .descriptor = true},
      {.name = "empty.txt", .data = "", .deflate = false},
      {.name = "after.txt", .data = "still read"},
  }));
  ASSERT_TRUE(contents.ok) << contents.error;
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"short.txt", "tiny"}, {"ui/yes_no_popup_config.json", R"({"id":"yes"})"}, {"big.bin", big}, {"after.txt", "still read"}};
  EXPECT_EQ(namesAndData(contents), expected) << "folders and entries without data yield nothing";
}

TEST(ZipArchive, ADamagedOrUnsupportedArchiveIsRefusedWhole) {
  const std::string good = zipOf({{.name = "a.json", .data = std::string(5000, 'a')}, {.name = "b.json", .data = "b"}});
  const struct {
    const char* what;
    std::string archive;
  } cases[] = {
      {"CRC mismatch", zipOf({{.name = "a.json", .data = "a"}, {.name = "b.json", .data = "b", .crc = 1234}})},
      {"cut inside the data", good.substr(0, 40)},
      {"cut inside a header", good.substr(0, good.find("b.json") - 10)},
      {"no central directory", zipOf({{.name = "a.json", .data = "a"}}, false)},
      {"garbage after the entries", good.substr(0, good.size() - 22) + "garbage!"},
      {"unsupported method", zipOf({{.name = "a.json", .data = "a", .deflate = false, .method = 12}})},
      {"stored entry with descriptor", zipOf({{.name = "a.json", .data = "a", .deflate = false, .descriptor = true}})},
      {"descriptor with a bad CRC", zipOf({{.name = "a.json", .data = "a", .descriptor = true, .crc = 7}})},
      {"parent folder", zipOf({{.name = "ok.json", .data = "a"}, {.name = "../escape.json", .data = "x"}})},
      {"parent folder inside", zipOf({{.name = "ui/../../escape.json", .data = "x"}})},
      {"absolute", zipOf({{.name = "/tmp/escape.json", .data = "x"}})},
      {"backslash", zipOf({{.name = "ui\\..\\..\\escape.json", .data = "x"}})},
      {"drive letter", zipOf({{.name = "C:/escape.json", .data = "x"}})},
      {"empty file", ""},
  };
  ASSERT_TRUE(ZipArchive::read(good).ok);
  for (const auto& each : cases) {
    const ZipContents contents = ZipArchive::read(each.archive);
    EXPECT_FALSE(contents.ok) << each.what;
    EXPECT_TRUE(contents.entries.empty()) << each.what;
    EXPECT_FALSE(contents.error.empty()) << each.what;
  }
}

// Each cap on its own, in small limits: sizes in the header, sizes in a data descriptor, the sum
// of the entries, and a ratio no real file reaches.
TEST(ZipArchive, EntriesPastTheSizeLimitsRefuseTheArchive) {
  const ZipLimits limits{.maxEntrySize = 1000, .maxTotalSize = 1500, .maxRatio = 50, .ratioFloor = 500};
  std::string varied;
  for (int i = 0; i < 900; ++i) varied += static_cast<char>('a' + (i * 7919) % 26);
  const struct {
    const char* what;
    std::string archive;
    bool ok;
  } cases[] = {
      {"within every limit", zipOf({{.name = "a", .data = varied}}), true},
      {"an entry past its cap", zipOf({{.name = "a", .data = varied + varied}}), false},
      {"a stored entry past its cap", zipOf({{.name = "a", .data = varied + varied, .deflate = false}}), false},
      {"the cap with sizes in a descriptor", zipOf({{.name = "a", .data = varied + varied, .descriptor = true}}), false},
      {"the entries together past the total", zipOf({{.name = "a", .data = varied}, {.name = "b", .data = varied}}), false},
      {"zeros inflating past the ratio", zipOf({{.name = "a", .data = std::string(900, '\0')}}), false},
      {"the ratio with sizes in a descriptor", zipOf({{.name = "a", .data = std::string(900, '\0'), .descriptor = true}}), false},
  };
  for (const auto& each : cases) {
    const ZipContents contents = ZipArchive::read(each.archive, limits);
    EXPECT_EQ(contents.ok, each.ok) << each.what << ": " << contents.error;
    if (!each.ok) {
      EXPECT_TRUE(contents.entries.empty()) << each.what;
    }
  }
}

TEST(ZipArchive, SafeNamesStayBelowTheTargetFolder) {
  for (const char* name : {"BreadData.json", "ui/a.json", "a..b/c", "swf/.hidden", "./x"}) {
    EXPECT_TRUE(ZipArchive::isSafeEntryName(name)) << name;
  }
  for (const char* name : {"", "..", "../a", "a/..", "a/../../b", "/a", "a\\b", "C:x"}) {
    EXPECT_FALSE(ZipArchive::isSafeEntryName(name)) << name;
  }
}

}  // namespace
}  // namespace velku::test
