/*
 * Drives a string-keyed cache through filling, re-putting, resizing and reading, and checks which
 * keys survive. Survival depends on recency: a read renews a key, while a presence query does not.
 * Values that equal their type's empty state, such as null or 0, are treated as if the key had
 * never been stored. The last test routes log lines into a local list to check the size messages.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Logger.h"
#include "support/TestSupport.h"
#include "util/Cache.h"
#include "util/Logger.h"

namespace velku {
namespace {

class CacheTest : public test::CleanStateTest {};

TEST_F(CacheTest, DropsTheLeastRecentlyUsedKeyAtItsSize) {
  Cache<std::string> cache(2);
  cache.putDataInCache("a", "A");
  cache.putDataInCache("b", "B");
  EXPECT_EQ(cache.getDataFromCache("a"), "A");
  // The read just above made "a" the newer key, so this third entry in a cache of two pushes out
  // "b".
  cache.putDataInCache("c", "C");
  EXPECT_TRUE(cache.hasDataInCache("a"));
  EXPECT_FALSE(cache.hasDataInCache("b"));
  EXPECT_TRUE(cache.hasDataInCache("c"));
}

TEST_F(CacheTest, PutWithoutOverwriteKeepsValueAndPlace) {
  Cache<std::string> cache(2);
  cache.putDataInCache("a", "A");
  cache.putDataInCache("b", "B");
  // A refused overwrite does not renew the key either: "a" stays the oldest and is the one "c"
  // evicts.
  cache.putDataInCache("a", "new", false);
  cache.putDataInCache("c", "C");
  EXPECT_FALSE(cache.hasDataInCache("a"));
  EXPECT_TRUE(cache.hasDataInCache("b"));

  cache.putDataInCache("b", "new", false);
  EXPECT_EQ(cache.getDataFromCache("b"), "B");
  cache.putDataInCache("b", "overwritten");
  EXPECT_EQ(cache.getDataFromCache("b"), "overwritten");
}

TEST_F(CacheTest, ResizeEvictsOldestAndInfiniteKeepsEverything) {
  Cache<int> cache(Cache<int>::INFINITE);
  for (int i = 1; i <= 150; ++i) cache.putDataInCache(std::to_string(i), i);
  EXPECT_TRUE(cache.hasDataInCache("1"));
  // Shrinking from 150 entries to 100 drops the 50 oldest, keys 1 to 50. The query for "1" above
  // must not count as a use, or "51" would go in its place.
  cache.resize(100);
  EXPECT_FALSE(cache.hasDataInCache("50"));
  EXPECT_TRUE(cache.hasDataInCache("51"));
  EXPECT_TRUE(cache.hasDataInCache("150"));
}

TEST_F(CacheTest, EmptyValuesCountAsAbsentAndReadingAbsentKeysThrows) {
  Cache<std::shared_ptr<int>> pointers;
  pointers.putDataInCache("null", nullptr);
  EXPECT_FALSE(pointers.hasDataInCache("null"));
  EXPECT_THROW(pointers.getDataFromCache("null"), std::out_of_range);
  EXPECT_THROW(pointers.getDataFromCache("never"), std::out_of_range);

  Cache<int> numbers;
  numbers.putDataInCache("zero", 0);
  EXPECT_FALSE(numbers.hasDataInCache("zero"));
  numbers.putDataInCache("zero", 5, false);  // an empty value does not block a put without overwrite
  EXPECT_EQ(numbers.getDataFromCache("zero"), 5);
}

TEST_F(CacheTest, LogsItsSizeUnderTheCacheTagWhenSwitchedOn) {
  std::vector<std::string> lines;
  platform::Logger::setSink([&](platform::LogLevel, std::string_view tag, std::string_view message) {
    lines.push_back(std::string(tag) + ": " + std::string(message));
  });
  Cache<int> cache(1);
  cache.putDataInCache("quiet", 1);
  Logger::controlTag(LogTag::CACHE, true);
  // "quiet" went in while the tag was off and left no line. This put evicts it, so the logged size
  // is 1, and growing to 5 keeps that one entry.
  cache.putDataInCache("a", 1);
  cache.resize(5);
  EXPECT_EQ(lines, (std::vector<std::string>{"cache: current cache size = 1",
                                             "cache: cache resized, current cache size = 1"}));
}

}  // namespace
}  // namespace velku
