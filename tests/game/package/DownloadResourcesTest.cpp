#include <gtest/gtest.h>

#include "batch/startup/DownloadResourcesBatch.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "game/package/ZipFixture.h"
#include "game/storage/SaveFileFixture.h"
#include "platform/core/Singleton.h"
#include "platform/net/TestHttpServer.h"

namespace velku::test {
namespace {

namespace fs = std::filesystem;

class DownloadResourcesTest : public SaveFileTest {
 protected:
  fs::path downloaded() const { return storage.path() / "downloaded"; }
  fs::path mark() const { return downloaded() / "1280720ASSET_tmp.zip"; }
  void putPackage(const std::string& outer) const { put(app.path() / "assets/KO/1280720.zip", outer); }

  static std::vector<FixtureEntry> innerEntries() {
    return {{.name = "ui/", .data = "", .deflate = false},
            {.name = "ui/yes_no_popup_config.json", .data = R"({"layout":"inner"})"},
            {.name = "BreadData.json", .data = R"({"Data":[]})", .descriptor = true},
            {.name = "IABItemData.json", .data = "{}"},
            {.name = "LevelTable.json", .data = "{}"},
            {.name = "json/TextureData.json", .data = "{}"},
            {.name = "shared.json", .data = "inner", .deflate = false}};
  }
  static std::string innerPackage() { return zipOf(innerEntries()); }
  static std::string innerPackageWith(const std::vector<FixtureEntry>& more) {
    std::vector<FixtureEntry> entries = innerEntries();
    entries.insert(entries.end(), more.begin(), more.end());
    return zipOf(entries);
  }
  static std::string innerPackageWithout(const std::string& name) {
    std::vector<FixtureEntry> entries = innerEntries();
    std::erase_if(entries, [&](const FixtureEntry& entry) { return entry.name == name; });
    return zipOf(entries);
  }
  static std::string outerPackage(const std::string& inner = innerPackage()) {
    return zipOf({{.name = "shared.json", .data = "outer"}, {.name = "1280720ASSET_tmp.zip", .data = inner, .deflate = false}});
  }

  // Runs the step's batch to its end; gives its parameter object, or null when it never ended.
  BatchParamPtr install() {
    auto param = std::make_shared<BatchParam>();
    bool done = false;
    std::make_shared<DownloadResourcesBatch>()->startBatch(param, [&](BatchParamPtr) { done = true; });
    return drainUntil([&] { return done; }) ? param : nullptr;
  }

  static std::vector<std::string> filesBelow(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& item : fs::recursive_directory_iterator(folder))
      if (item.is_regular_file()) names.push_back(fs::relative(item.path(), folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> downloadedFiles() const { return filesBelow(downloaded()); }
  std::vector<std::string> stagedFiles() const { return filesBelow(storage.path() / "downloaded.tmp"); }
};

TEST_F(DownloadResourcesTest, UnpacksBothLayersAndMarksThePackageItCameFrom) {
  putPackage(outerPackage());
  const BatchParamPtr param = install();
  ASSERT_TRUE(param);
  EXPECT_FALSE(param->has(BatchParameterType::RESULT)) << "success leaves no result";
  const std::vector<std::string> expected = {"1280720ASSET_tmp.zip", "BreadData.json", "IABItemData.json", "LevelTable.json",
                                             "json/TextureData.json", "shared.json", "ui/yes_no_popup_config.json"};
  EXPECT_EQ(downloadedFiles(), expected);
  EXPECT_EQ(contentOf(downloaded() / "ui/yes_no_popup_config.json"), R"({"layout":"inner"})");
  EXPECT_EQ(contentOf(downloaded() / "BreadData.json"), R"({"Data":[]})") << "a data-descriptor entry";
  EXPECT_EQ(contentOf(downloaded() / "shared.json"), "inner") << "the inner package wins";
  EXPECT_EQ(contentOf(mark()), DownloadCompressedResourceTask::identityOf(outerPackage()));
  EXPECT_FALSE(fs::exists(storage.path() / "downloaded.tmp"));
}

TEST_F(DownloadResourcesTest, AStartThatFindsTheMarkOfTheShippedPackageTouchesNothing) {
  put(mark(), DownloadCompressedResourceTask::identityOf(outerPackage()));
  put(downloaded() / "shared.json", "kept");
  putPackage(outerPackage());
  bool done = false;
  std::make_shared<DownloadResourcesBatch>()->startBatch(nullptr, [&](BatchParamPtr) { done = true; });
  EXPECT_FALSE(done) << "the package is read off the frame loop";
  EXPECT_TRUE(drainUntil([&] { return done; }));
  EXPECT_EQ(contentOf(downloaded() / "shared.json"), "kept");
  EXPECT_EQ(downloadedFiles().size(), 2u);
}

// An update ships a newer package: its tables replace the old folder whole.
TEST_F(DownloadResourcesTest, ANewerPackageIsUnpackedAgainInPlaceOfTheOld) {
  putPackage(outerPackage());
  ASSERT_TRUE(install());
  put(downloaded() / "stale.json", "from the old package");
  const std::string newer = outerPackage(innerPackageWith({{.name = "new.json", .data = "new"}}));
  putPackage(newer);
  const BatchParamPtr param = install();
  ASSERT_TRUE(param);
  EXPECT_FALSE(param->has(BatchParameterType::RESULT));
  EXPECT_EQ(contentOf(downloaded() / "new.json"), "new");
  EXPECT_FALSE(fs::exists(downloaded() / "stale.json"));
  EXPECT_EQ(contentOf(mark()), DownloadCompressedResourceTask::identityOf(newer));
  EXPECT_FALSE(fs::exists(storage.path() / "downloaded.old"));
}

TEST_F(DownloadResourcesTest, AnInterruptedInstallLeavesNoMarkAndIsRepairedOnTheNextStart) {
  putPackage(outerPackage());
  std::make_shared<DownloadCompressedResourceTask>()->execute();
  // Write by write, the folder in use never changes before the staged one is complete.
  ASSERT_TRUE(drainUntil([&] {
    EXPECT_FALSE(fs::exists(downloaded()));
    return stagedFiles().size() >= 2;
  }));
  // The process ends here, a file on its way whose notice never comes back.
  platform::resetAllSingletonsForTests();
  platform::StorageRoots::configure(app.path(), storage.path());
  EXPECT_FALSE(fs::exists(mark()));

  ASSERT_TRUE(install());
  EXPECT_TRUE(fs::exists(mark()));
  EXPECT_EQ(contentOf(downloaded() / "shared.json"), "inner");
  EXPECT_EQ(downloadedFiles().size(), 7u);
}

TEST_F(DownloadResourcesTest, AMissingDamagedOrUnwritablePackageFailsVisibly) {
  std::string corrupt = outerPackage();
  corrupt[30 + std::string("shared.json").size()] ^= 0x55;  // the first byte of a deflate stream
  const struct {
    const char* what;
    std::function<void()> prepare;
    bool writesSomething;
  } cases[] = {
      {"no package", [] {}, false},
      {"damaged outer package", [&] { putPackage(corrupt); }, false},
      {"no inner package", [&] { putPackage(zipOf({{.name = "shared.json", .data = "outer"}})); }, false},
      {"CRC mismatch inside",
       [&] { putPackage(outerPackage(zipOf({{.name = "a.json", .data = "a", .crc = 99}}))); }, false},
      {"unsafe entry name inside",
       [&] { putPackage(outerPackage(zipOf({{.name = "ok.json", .data = "a"}, {.name = "../../configs/default_uid", .data = "{}"}}))); },
       false},
      {"a table the start-up needs is missing", [&] { putPackage(outerPackage(innerPackageWithout("LevelTable.json"))); }, false},
      {"an entry inflating past the size limits",
       [&] { putPackage(outerPackage(innerPackageWith({{.name = "bomb.bin", .data = std::string(80u << 20, '\0')}}))); }, false},
      {"the same bomb with its sizes in a data descriptor",
       [&] {
         putPackage(outerPackage(innerPackageWith({{.name = "bomb.bin", .data = std::string(80u << 20, '\0'), .descriptor = true}})));
       },
       false},
      {"unwritable file", [&] { putPackage(outerPackage(innerPackageWith({{.name = "shared.json/x", .data = "x"}}))); }, true},
  };
  for (const auto& each : cases) {
    fs::remove_all(app.path());
    fs::remove_all(storage.path());
    fs::create_directories(storage.path());
    each.prepare();
    const BatchParamPtr param = install();
    ASSERT_TRUE(param) << each.what << ": the step must end";
    EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), false) << each.what;
    const auto error = param->get<GameErrorVO>(BatchParameterType::ERROR);
    ASSERT_TRUE(error) << each.what;
    EXPECT_EQ(error->code(), GameErrorCode::RESOURCE_ERROR) << each.what;
    EXPECT_FALSE(fs::exists(mark())) << each.what;
    EXPECT_TRUE(downloadedFiles().empty()) << each.what;
    if (!each.writesSomething) {
      EXPECT_TRUE(stagedFiles().empty()) << each.what;
    }
    EXPECT_FALSE(fs::exists(storage.path() / "configs")) << each.what;
  }
}

TEST_F(DownloadResourcesTest, TheShippedPackageInstallsTheContentPackageFolder) {
  platform::StorageRoots::configure(VELKU_APP_DIR, storage.path());
  ASSERT_TRUE(install());
  EXPECT_TRUE(fs::exists(mark()));
  for (const char* file : {"BreadData.json", "IABItemData.json", "LevelTable.json"}) {
    EXPECT_EQ(contentOf(downloaded() / file), contentOf(fs::path(VELKU_SOURCE_DIR) / "content/package" / file)) << file;
  }
}

}  // namespace
}  // namespace velku::test
