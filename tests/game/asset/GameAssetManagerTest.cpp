/*
 * Checks how asset libraries are loaded under a domain name, made into pictures and sounds, cached
 * and disposed of. The files lie in a temporary app folder that app:/ paths lead to. A library
 * that has to be read completes through the main thread queue, so its callback comes only once the
 * test drains that queue; a missing file or a domain that is already loaded calls back at once. A
 * loaded domain keeps its library unless the load asks to overwrite it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/asset/GameAssetManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Bitmap.h"
#include "platform/core/Logger.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/sound/Sound.h"
#include "platform/storage/StorageRoots.h"
#include "platform/assets/TestLibraries.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

class GameAssetManagerTest : public test::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::StorageRoots::configure(app.path(), storage.path());
    test::writeBytes(app.path() / "swf/Sample.vlib", test::sampleLibrary());
    test::writeBytes(app.path() / "swf/Other.vlib", test::sampleLibrary({{"other_beep", 1}}));
  }
  void TearDown() override {
    // Runs completions that are still queued before the base class cleans up, so that none is left
    // for the next test.
    platform::MainThreadQueue::instance().drain();
    CleanStateTest::TearDown();
  }

  // Loads and lets the loader finish; returns how often the callback came.
  int load(const std::string& domain, const std::string& file, bool overwrite = false) {
    // The callback refers to this local, so the queue has to be drained before the method returns.
    int calls = 0;
    manager().loadSwf(domain, file, [&calls] { ++calls; }, overwrite);
    platform::MainThreadQueue::instance().drain();
    return calls;
  }
  static GameAssetManager& manager() { return GameAssetManager::getInstance(); }

  test::TempFolder app, storage;
};

TEST_F(GameAssetManagerTest, LoadedLibraryMakesPicturesAndSounds) {
  int calls = 0;
  manager().loadSwf("sample", "app:/swf/Sample.vlib", [&] { ++calls; });
  EXPECT_EQ(calls, 0) << "a library completes later";
  EXPECT_FALSE(manager().findAsset("sample", "box.png"));
  platform::MainThreadQueue::instance().drain();
  EXPECT_EQ(calls, 1);

  EXPECT_TRUE(manager().findAsset("sample", "box.png"));
  EXPECT_FALSE(manager().findAsset("sample", "nothing.png"));
  auto bitmap = manager().makeInstance("sample", "box.png").bitmap();
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width(), 16);
  auto sound = manager().makeInstance("sample", "beep").sound();
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->name(), "beep");
  EXPECT_FALSE(manager().makeInstance("sample", "nothing.png"));
}

TEST_F(GameAssetManagerTest, MissingFileCallsBackAtOnceAndLeavesNoLibrary) {
  int calls = 0;
  manager().loadSwf("absent", "app:/swf/Absent.vlib", [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(manager().getLibrary("absent"));
  EXPECT_FALSE(manager().findAsset("absent", "box.png"));
  manager().loadSwf("absent", "app:/swf/Absent.vlib");  // no callback at all is fine
}

TEST_F(GameAssetManagerTest, BrokenFileCompletesWithoutLibraryAndALogLine) {
  test::writeBytes(app.path() / "swf/Broken.vlib", {'V', 'K', 'A', 'L', 1, 0, 0, 0, 50, 0, 0, 0, '{'});
  std::vector<std::string> errors;
  // The sink keeps error lines only, so messages of other levels do not disturb the count below.
  platform::Logger::setSink([&](platform::LogLevel level, std::string_view, std::string_view message) {
    if (level == platform::LogLevel::Error) errors.emplace_back(message);
  });
  // A broken file still calls back once, so a caller waiting for it goes on; the missing library
  // is what tells it of the failure.
  EXPECT_EQ(load("broken", "app:/swf/Broken.vlib"), 1);
  EXPECT_FALSE(manager().getLibrary("broken"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Broken.vlib"), std::string::npos);
}

TEST_F(GameAssetManagerTest, SecondLoadWithoutOverwriteCompletesAtOnce) {
  load("sample", "app:/swf/Sample.vlib");
  const auto first = manager().getLibrary("sample");
  int calls = 0;
  // Names another file on purpose: if this load were carried out, the library pointer compared
  // after the drain would differ.
  manager().loadSwf("sample", "app:/swf/Other.vlib", [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  platform::MainThreadQueue::instance().drain();
  EXPECT_EQ(manager().getLibrary("sample"), first);

  // With overwrite the load goes through the queue again and puts a new library under the same
  // domain.
  EXPECT_EQ(load("sample", "app:/swf/Other.vlib", true), 1);
  EXPECT_NE(manager().getLibrary("sample"), first);
  EXPECT_TRUE(manager().findAsset("sample", "other_beep"));
}

TEST_F(GameAssetManagerTest, LoadsStartedBeforeTheFirstCompletesBothComplete) {
  int calls = 0;
  manager().loadSwf("sample", "app:/swf/Sample.vlib", [&] { ++calls; });
  // The domain has no library yet, as nothing was drained, so this call cannot end early the way a
  // load of a loaded domain does. It must still get its own callback.
  manager().loadSwf("sample", "app:/swf/Sample.vlib", [&] { ++calls; });
  platform::MainThreadQueue::instance().drain();
  EXPECT_EQ(calls, 2);
}

TEST_F(GameAssetManagerTest, DisposedDomainMakesNothingUntilLoadedAgain) {
  load("scene", "app:/swf/Sample.vlib");
  manager().disposeSwf("scene");
  EXPECT_FALSE(manager().makeInstance("scene", "box.png"));
  EXPECT_FALSE(manager().findAsset("scene", "box.png"));
  // Disposing of a domain that was never loaded is allowed and does nothing harmful.
  manager().disposeSwf("never_loaded");

  EXPECT_EQ(load("scene", "app:/swf/Sample.vlib"), 1);
  EXPECT_TRUE(manager().makeInstance("scene", "box.png"));
}

TEST_F(GameAssetManagerTest, ClassNamesAreSharedAcrossLoadedLibraries) {
  load("sample", "app:/swf/Sample.vlib");
  load("other", "app:/swf/Other.vlib");
  // The sound is asked of one domain but was written into the other domain's file, so the lookup
  // has to go beyond the named library.
  EXPECT_TRUE(manager().makeInstance("sample", "other_beep").sound());
  EXPECT_FALSE(manager().makeInstance("unloaded", "other_beep")) << "the domain itself needs a library";
}

TEST_F(GameAssetManagerTest, CachingSharesOneInstancePerDomainAndClass) {
  load("sample", "app:/swf/Sample.vlib");
  const auto cached = manager().makeInstance("sample", "box.png", true).bitmap();
  EXPECT_EQ(manager().makeInstance("sample", "box.png", true).bitmap(), cached);
  // The cache key is the domain, "##" and the class name.
  EXPECT_TRUE(manager().hasAssetInCache("sample##box.png"));
  // Without the flag a new bitmap is made, even though a cached one exists.
  EXPECT_NE(manager().makeInstance("sample", "box.png").bitmap(), cached);
}

}  // namespace
}  // namespace velku
