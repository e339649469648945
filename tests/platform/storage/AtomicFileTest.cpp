/*
 * Writes short texts through AtomicFile and then looks at the real folder, to check that the
 * target holds either the old or the new content and that the content before it is kept as a
 * backup. AtomicFile works through a FaultyFileSystem, in which a test names the operation that is
 * to fail. write() returns an error code that counts as true on failure, so ASSERT_FALSE around it
 * expects success.
 */
#include <fstream>
#include <sstream>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/FaultyFileSystem.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

// A file that cannot be opened reads as empty text, the same as an empty file.
std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class AtomicFileTest : public CleanStateTest {
 protected:
  TempFolder folder;
  std::filesystem::path target = folder.path() / "configs" / "default_uid";
  FaultyFileSystem fs;
  // Built from target and fs, so it has to be declared after both.
  platform::AtomicFile file{target, fs};
};

TEST_F(AtomicFileTest, WriteCreatesTheFolderAndKeepsThePreviousContentAsBackup) {
  ASSERT_FALSE(file.write("first"));
  EXPECT_EQ(contentOf(target), "first");
  // The first write had nothing to replace, so no backup exists yet.
  EXPECT_FALSE(std::filesystem::exists(file.backup()));

  ASSERT_FALSE(file.write("second"));
  ASSERT_FALSE(file.write("third"));
  EXPECT_EQ(contentOf(target), "third");
  // Only one earlier content is kept: after the third write "first" is gone.
  EXPECT_EQ(contentOf(file.backup()), "second");
  // The two entries are the target and its backup.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()), {}), 2) << "no temporaries left";
}

TEST_F(AtomicFileTest, AFailedWriteLeavesThePreviousContent) {
  ASSERT_FALSE(file.write("old"));
  ASSERT_FALSE(file.write("older is backup, this is current"));
  for (const std::string fault : {"create", "write", "sync", "close", "rename"}) {
    fs.fault = fault;
    // A rename is matched by its destination, so only the one that puts the target in place fails.
    // For the other faults the empty path means any file.
    fs.onlyFor = fault == "rename" ? target : std::filesystem::path();
    fs.faultsDone = 0;
    EXPECT_TRUE(file.write("new")) << fault << " failure not reported";
    // One fault shows that the write did reach the operation and gave up without trying it again.
    EXPECT_EQ(fs.faultsDone, 1) << fault;
    EXPECT_EQ(contentOf(target), "older is backup, this is current") << fault;
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".tmp")) << fault;
  }
  // An empty name matches no operation, so everything works again.
  fs.fault.clear();
  ASSERT_FALSE(file.write("new")) << "the next write tries again";
  EXPECT_EQ(contentOf(target), "new");
}

TEST_F(AtomicFileTest, AFailedBackupDoesNotStopTheWrite) {
  ASSERT_FALSE(file.write("old"));
  // The backup is made by a link; losing it is accepted, and the write still reports success.
  fs.fault = "link";
  ASSERT_FALSE(file.write("new"));
  EXPECT_EQ(contentOf(target), "new");
}

TEST_F(AtomicFileTest, AFailedFolderFlushIsReported) {
  // Flushing the folder is what makes a rename in it last through a crash on POSIX systems, so its
  // failure counts as a failed write.
  fs.fault = "syncFolder";
  EXPECT_TRUE(file.write("new"));
}

TEST_F(AtomicFileTest, StrayTemporariesAreRemoved) {
  ASSERT_FALSE(file.write("saved"));
  std::ofstream(target.string() + ".tmp") << "half a sa";
  std::ofstream(target.string() + ".bak.tmp") << "saved";
  file.removeTemporaries();
  EXPECT_FALSE(std::filesystem::exists(target.string() + ".tmp"));
  EXPECT_FALSE(std::filesystem::exists(target.string() + ".bak.tmp"));
  EXPECT_EQ(contentOf(target), "saved");
}

TEST_F(AtomicFileTest, MoveAsideNeverReplacesAnEarlierOne) {
  std::error_code error;
  for (const std::string text : {"broken one", "broken two"}) {
    ASSERT_FALSE(file.write(text));
    // Unlike write(), moveAside returns true on success and gives its error through the last
    // argument.
    ASSERT_TRUE(file.moveAside(target, "unreadable-5", error)) << error.message();
  }
  EXPECT_EQ(contentOf(target.string() + ".unreadable-5"), "broken one");
  // The plain name was taken by the first round, so the second file gets "-1" added.
  EXPECT_EQ(contentOf(target.string() + ".unreadable-5-1"), "broken two");
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(AtomicFileTest, RemoveWithBackupDeletesBoth) {
  ASSERT_FALSE(file.write("a"));
  // The second write is needed for a backup to exist at all.
  ASSERT_FALSE(file.write("b"));
  ASSERT_FALSE(file.removeWithBackup());
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_FALSE(std::filesystem::exists(file.backup()));
}

}  // namespace
}  // namespace velku::test
