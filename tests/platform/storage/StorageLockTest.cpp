/*
 * Checks that a folder's storage lock has one holder at a time, even within one process, that
 * destroying the holder frees it, and that a missing folder gives no lock.
 */
#include "platform/storage/StorageLock.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

class StorageLockTest : public CleanStateTest {
 protected:
  TempFolder storage;
};

TEST_F(StorageLockTest, OneHolderAtATimeAndFreeAgainWhenReleased) {
  auto first = platform::StorageLock::acquire(storage.path());
  ASSERT_TRUE(first);
  EXPECT_FALSE(platform::StorageLock::acquire(storage.path()));
  first.reset();
  EXPECT_TRUE(platform::StorageLock::acquire(storage.path()));
}

TEST_F(StorageLockTest, AFolderThatCannotHoldTheLockRefuses) {
  EXPECT_FALSE(platform::StorageLock::acquire(storage.path() / "missing"));
}

}  // namespace
}  // namespace velku::test
