/*
 * Exercises the storage functions on real temporary folders: rooted addresses must resolve below
 * the folder configured for them, direct writes, reads and deletes must agree with each other, and
 * asynchronous writes must report through the main thread's queue. Each test configures the roots
 * with two fresh folders of its own, so no file is carried over from one test to another.
 */
#include <fstream>

#include "platform/core/MainThreadQueue.h"
#include "platform/net/TestHttpServer.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageRoots.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

class FileStorageTest : public CleanStateTest {
 protected:
  // The base set-up runs first, so its reset of the singletons cannot come after the roots are
  // configured.
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::StorageRoots::configure(app.path(), storage.path());
  }
  TempFolder app;
  TempFolder storage;
};

TEST_F(FileStorageTest, AddressesResolveBelowTheirRoots) {
  EXPECT_EQ(platform::StorageRoots::resolve("app:/assets/KO/json/ItemData.json"), app.path() / "assets/KO/json/ItemData.json");
  EXPECT_EQ(platform::StorageRoots::resolve("app-storage:/configs/default_uid"), storage.path() / "configs/default_uid");
  // Path equality tells a trailing separator apart, so the bare root has to give the folder
  // without one.
  EXPECT_EQ(platform::StorageRoots::resolve("app-storage:/"), storage.path());
  EXPECT_EQ(platform::StorageRoots::resolve("/plain/path"), std::filesystem::path("/plain/path"));
  EXPECT_TRUE(platform::StorageRoots::isRooted("app:/x"));
  // A root counts only at the start of the text, not inside a URL.
  EXPECT_FALSE(platform::StorageRoots::isRooted("http://app:/x"));
}

TEST_F(FileStorageTest, WriteReadExistDelete) {
  const std::string address = "app-storage:/downloaded/ui/popup.json";
  EXPECT_FALSE(platform::fileExists(address));
  EXPECT_FALSE(platform::readFile(address));
  // The fresh folder has no downloaded/ui yet, so the write has to create the missing folders
  // itself.
  ASSERT_TRUE(platform::writeFile(address, "{\"a\":1}"));
  EXPECT_TRUE(platform::fileExists(address));
  EXPECT_EQ(platform::readFile(address), "{\"a\":1}");
  ASSERT_TRUE(platform::writeFile(address, "x"));
  EXPECT_EQ(platform::readFile(address), "x") << "an existing file is replaced";
  EXPECT_TRUE(platform::deleteFile(address));
  EXPECT_FALSE(platform::fileExists(address));
  EXPECT_TRUE(platform::deleteFile(address)) << "deleting a missing file";
}

TEST_F(FileStorageTest, AsyncWritesCompleteInOrderOnTheMainThread) {
  std::vector<std::pair<std::string, bool>> notices;
  for (const std::string name : {"a", "b", "c"})
    platform::writeFileAsync("app-storage:/downloaded/" + name + "/file", name, [&, name](bool ok) { notices.push_back({name, ok}); });
  // A folder that already bears the target's name makes the last write fail, which covers the
  // failure notice too.
  std::filesystem::create_directories(storage.path() / "blocked");
  platform::writeFileAsync("app-storage:/blocked", "a folder is in the way", [&](bool ok) { notices.push_back({"blocked", ok}); });
  // No callback may run inside writeFileAsync; the notices arrive only once the queue is drained.
  EXPECT_TRUE(notices.empty());
  ASSERT_TRUE(drainUntil([&] { return notices.size() == 4; }));
  EXPECT_EQ(notices, (std::vector<std::pair<std::string, bool>>{{"a", true}, {"b", true}, {"c", true}, {"blocked", false}}));
  EXPECT_EQ(platform::readFile("app-storage:/downloaded/b/file"), "b");
}

}  // namespace
}  // namespace velku::test
