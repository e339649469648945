/*
 * Covers library files from bytes to usable objects. AssetLibraryWriter or a hand-built buffer
 * supplies the bytes, AssetLibrary::fromBytes checks them and returns a library or a reason, and
 * the library then makes pictures, sounds and clips by class name. Further tests have pictures
 * decoded by background workers, where results and notices must stay correct whatever the timing.
 * The loader tests at the end pass bytes through AssetLibraryLoader, whose callback runs from the
 * main-thread queue, so they must drain it before they look.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/AssetLibraryLoader.h"
#include "platform/assets/Bitmap.h"
#include "platform/assets/TestLibraries.h"
#include "platform/core/Logger.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/MovieClip.h"
#include "platform/sound/Sound.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

using velku::test::sampleLibrary;

// Builds a file by hand so that manifests the writer would not produce can be tested. The layout
// is four magic bytes, the version and the manifest length as 32-bit numbers with the lowest byte
// first, the manifest, then dataSize zero bytes.
std::vector<std::uint8_t> rawLibrary(const std::string& manifest, std::size_t dataSize, std::uint32_t version = 1) {
  std::vector<std::uint8_t> file{'V', 'K', 'A', 'L'};
  for (std::uint32_t value : {version, static_cast<std::uint32_t>(manifest.size())})
    for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<std::uint8_t>(value >> shift));
  file.insert(file.end(), manifest.begin(), manifest.end());
  file.resize(file.size() + dataSize, 0);
  return file;
}

class AssetLibraryTest : public velku::test::CleanStateTest {};

TEST_F(AssetLibraryTest, WrittenLibraryReadsBackEveryKind) {
  std::string error;
  auto library = AssetLibrary::fromBytes(sampleLibrary(), error);
  ASSERT_TRUE(library) << error;
  // The names come back in alphabetical order.
  EXPECT_EQ(library->classNames(), (std::vector<std::string>{"beep", "box.png", "walk"}));
  EXPECT_EQ(library->kindOf("walk"), AssetKind::Animation);
  EXPECT_EQ(library->findClass("walk")->framePrefix, "walk_");
  EXPECT_FALSE(library->hasClass("missing.png"));

  auto bitmap = library->makeInstance("box.png").bitmap();
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width(), 16);
  EXPECT_EQ(bitmap->height(), 8);
  EXPECT_NE(library->makeBitmap("box.png"), bitmap) << "every picture instance is new";

  auto sound = library->makeInstance("beep").sound();
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->name(), "beep");
  EXPECT_NEAR(sound->durationSeconds(), 0.5, 1e-6);

  auto clip = library->makeInstance("walk").clip();
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->numFrames(), 2);
  EXPECT_EQ(clip->fps(), 12);

  // An unknown class gives an empty instance that tests as false, so callers can check the result
  // itself.
  EXPECT_FALSE(library->makeInstance("missing.png"));
  EXPECT_FALSE(library->makeSound("box.png")) << "a class is made only as its own kind";
}

TEST_F(AssetLibraryTest, ClassesWithTheSameBytesShareThem) {
  AssetLibraryWriter writer;
  writer.addSound("a", velku::test::wavBytes(1));
  writer.addSound("b", velku::test::wavBytes(1));
  std::string error;
  const auto file = writer.bytes();
  auto library = AssetLibrary::fromBytes(file, error);
  ASSERT_TRUE(library) << error;
  // Equal contents are stored once and both entries point at the same offset, which keeps the file
  // below twice the size of one sound.
  EXPECT_EQ(library->findClass("a")->offset, library->findClass("b")->offset);
  EXPECT_LT(file.size(), 2 * velku::test::wavBytes(1).size());
}

TEST_F(AssetLibraryTest, BadFilesAreRefusedWithTheReason) {
  const std::string good = R"({"classes": [{"name": "a.png", "kind": "bitmap", "offset": 0, "length": 10}]})";
  auto truncated = rawLibrary(good, 10);
  // The manifest promises 10 bytes of data and 9 remain, so the entry now ends one byte beyond the
  // file.
  truncated.resize(truncated.size() - 1);
  // Each case breaks one thing and names a fragment its error must contain. The range checks
  // include a length of 2^64 - 1 at offset 1: added in 64 bits the end wraps round to 0, so a
  // plain offset + length comparison would accept it. In the ordinary case, offset 8 plus length 4
  // gives 12, beyond the 10 bytes present.
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
    const char* reason;
  } cases[] = {
      {"empty file", {}, "no header"},
      {"other magic", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}, "no header"},
      {"newer version", rawLibrary(good, 10, 2), "version 2"},
      {"manifest longer than the file",
       [] {
         auto f = rawLibrary("{}", 0);
         // Byte 8 is the lowest byte of the manifest length, after four of magic and four of
         // version. The length becomes 200 while only 2 bytes follow.
         f[8] = 200;
         return f;
       }(),
       "truncated"},
      {"manifest not JSON", rawLibrary("{\"classes\": [", 0), "not a JSON object"},
      {"no class list", rawLibrary(R"({"pictures": []})", 0), "not a JSON object"},
      {"entry without name", rawLibrary(R"({"classes": [{"kind": "bitmap", "offset": 0, "length": 0}]})", 0),
       "no name"},
      {"unknown kind", rawLibrary(R"({"classes": [{"name": "a", "kind": "script", "offset": 0, "length": 0}]})", 0),
       "no known kind"},
      {"negative offset", rawLibrary(R"({"classes": [{"name": "a", "kind": "sound", "offset": -1, "length": 1}]})", 4),
       "no offset and length"},
      {"entry past the end",
       rawLibrary(R"({"classes": [{"name": "a", "kind": "sound", "offset": 8, "length": 4}]})", 10), "points outside"},
      {"huge length",
       rawLibrary(R"({"classes": [{"name": "a", "kind": "sound", "offset": 1, "length": 18446744073709551615}]})", 10),
       "points outside"},
      {"truncated data", truncated, "points outside"},
      {"duplicate class",
       rawLibrary(R"({"classes": [{"name": "a", "kind": "sound", "offset": 0, "length": 1},
                                  {"name": "a", "kind": "sound", "offset": 1, "length": 1}]})",
                  2),
       "listed twice"},
      {"animation without atlas",
       rawLibrary(R"({"classes": [{"name": "a", "kind": "animation", "offset": 0, "length": 1}]})", 1), "has no atlas"},
      {"animation with broken atlas",
       rawLibrary(
           R"({"classes": [{"name": "a", "kind": "animation", "offset": 0, "length": 1, "atlas": "<TextureAtlas"}]})",
           1),
       "broken atlas"},
  };
  for (auto& each : cases) {
    std::string error;
    EXPECT_FALSE(AssetLibrary::fromBytes(each.file, error)) << each.what;
    EXPECT_NE(error.find(each.reason), std::string::npos) << each.what << ": " << error;
  }
}

TEST_F(AssetLibraryTest, UndecodablePictureMakesNothing) {
  AssetLibraryWriter writer;
  writer.addBitmap("noise.png", {1, 2, 3, 4});
  std::string error;
  auto library = AssetLibrary::fromBytes(writer.bytes(), error);
  // Picture bytes are not decoded when the library is opened, so a bad picture shows up only when
  // an instance is asked for.
  ASSERT_TRUE(library);
  EXPECT_FALSE(library->makeInstance("noise.png"));
}

TEST_F(AssetLibraryTest, UnloadedLibraryMakesNothing) {
  std::string error;
  auto library = AssetLibrary::fromBytes(sampleLibrary(), error);
  library->unload();
  // After unload the library object can still be asked, but it answers as if it had no classes.
  EXPECT_FALSE(library->hasClass("box.png"));
  EXPECT_FALSE(library->makeInstance("beep"));
}

TEST_F(AssetLibraryTest, PicturesDecodedAheadAreTheSameAsThoseDecodedOnUse) {
  AssetLibraryWriter writer;
  // Each tile has its own width, 16 to 55, and its own colour, so a picture delivered under the
  // wrong name would fail the comparison.
  for (int i = 0; i < 40; ++i)
    writer.addBitmap("tile" + std::to_string(i) + ".png",
                     velku::test::pngBytes(16 + i, 9, 0xFF000000u + static_cast<std::uint32_t>(i)));
  // Begins like a PNG and then breaks off, so the decoding fails on a worker; the request at the
  // end must still get nothing rather than wait for it.
  writer.addBitmap("noise.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
  std::string error;
  const auto plain = AssetLibrary::fromBytes(writer.bytes(), error);
  const auto ahead = AssetLibrary::fromBytes(writer.bytes(), error);
  ASSERT_TRUE(plain && ahead) << error;
  ahead->decodePicturesAhead();
  const auto firstPixel = [](const Bitmap& bitmap) {
    // Reads one 32-bit pixel, which fits the ARGB8888 format that the loop checks for pictures
    // decoded ahead.
    return *static_cast<const std::uint32_t*>(bitmap.surface()->pixels);
  };
  // Asked for in the reverse order of the workers, twice each: taken, waited for or decoded here.
  for (int round = 0; round < 2; ++round) {
    for (int i = 39; i >= 0; --i) {
      const std::string name = "tile" + std::to_string(i) + ".png";
      const auto mine = ahead->makeBitmap(name), reference = plain->makeBitmap(name);
      ASSERT_TRUE(mine && reference) << name;
      EXPECT_EQ(mine->width(), reference->width()) << name;
      EXPECT_EQ(firstPixel(*mine), firstPixel(*reference)) << name;
      EXPECT_EQ(mine->surface()->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    }
  }
  EXPECT_FALSE(ahead->makeBitmap("noise.png"));
}

TEST_F(AssetLibraryTest, ALibraryDroppedWhilePicturesAreDecodedAheadLeavesNothingBehind) {
  AssetLibraryWriter writer;
  for (int i = 0; i < 200; ++i) writer.addBitmap("tile" + std::to_string(i) + ".png", velku::test::pngBytes(64, 64));
  for (int round = 0; round < 5; ++round) {
    std::string error;
    auto library = AssetLibrary::fromBytes(writer.bytes(), error);
    ASSERT_TRUE(library) << error;
    library->decodePicturesAhead();
    // Odd rounds unload before letting go and even rounds drop the library directly, so both ways
    // out are tried while decoding may still be running.
    if (round % 2 == 1) library->unload();
    library.reset();  // the workers still hold the bytes they read
  }
}

// The notice comes on the main thread once the workers are through, whether they are still at
// work when it is asked for, done already, or the library was dropped in between.
TEST_F(AssetLibraryTest, TheDecodedNoticeComesOnceThePicturesAreReady) {
  AssetLibraryWriter writer;
  for (int i = 0; i < 12; ++i) writer.addBitmap("tile" + std::to_string(i) + ".png", velku::test::pngBytes(300, 200));
  // The remainder by 3 picks the timing: 0 asks while workers may be busy, 1 waits until they are
  // done and then asks, 2 asks and then unloads. Many rounds give the threads a chance to
  // interleave differently.
  for (int round = 0; round < 60; ++round) {
    std::string error;
    auto library = AssetLibrary::fromBytes(writer.bytes(), error);
    ASSERT_TRUE(library) << error;
    library->decodePicturesAhead();
    if (round % 3 == 1) MainThreadQueue::instance().waitForBackgroundJobs(std::chrono::seconds(10));
    int notices = 0;
    library->whenPicturesDecoded([&] { ++notices; });
    if (round % 3 == 2) library->unload();
    // Even when the pictures are already decoded the callback must not run inside
    // whenPicturesDecoded, so a caller can finish its own setup first.
    EXPECT_EQ(notices, 0) << "only from the main-thread queue";
    // Waiting comes before draining: a drain while workers are still busy could find no notice in
    // the queue and leave the count at 0.
    ASSERT_TRUE(MainThreadQueue::instance().waitForBackgroundJobs(std::chrono::seconds(10))) << round;
    MainThreadQueue::instance().drain();
    ASSERT_EQ(notices, 1) << round;
    // An unloaded library still owes its notice but can no longer make the picture.
    if (round % 3 != 2) {
      EXPECT_TRUE(library->makeBitmap("tile11.png"));
    }
  }
}

class AssetLibraryLoaderTest : public velku::test::CleanStateTest {
 protected:
  void TearDown() override {
    // Runs what is still queued before the base class tears down, so no completion is left over
    // for a later test.
    MainThreadQueue::instance().drain();
    velku::test::CleanStateTest::TearDown();
  }
};

TEST_F(AssetLibraryLoaderTest, CompletesOnTheNextDrainNotInsideTheCall) {
  auto loader = std::make_shared<AssetLibraryLoader>();
  std::shared_ptr<AssetLibrary> loaded;
  int calls = 0;
  loader->loadBytes(sampleLibrary(), "sample", [&](std::shared_ptr<AssetLibrary> library) {
    ++calls;
    loaded = std::move(library);
  });
  // Loading from memory could finish at once, yet the callback waits for the drain, so callers see
  // the same order however quickly the bytes are read.
  EXPECT_EQ(calls, 0);
  MainThreadQueue::instance().drain();
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->hasClass("box.png"));
}

TEST_F(AssetLibraryLoaderTest, BadBytesCompleteWithNothingAndALogLine) {
  std::vector<std::string> errors;
  Logger::setSink([&](LogLevel level, std::string_view, std::string_view message) {
    if (level == LogLevel::Error) errors.emplace_back(message);
  });
  auto loader = std::make_shared<AssetLibraryLoader>();
  bool completed = false;
  // Failure is reported through the same callback with an empty pointer; the reason goes to the
  // log, under the name passed in here.
  loader->loadBytes({'n', 'o', 'p', 'e'}, "broken.vlib", [&](std::shared_ptr<AssetLibrary> library) {
    completed = true;
    EXPECT_FALSE(library);
  });
  MainThreadQueue::instance().drain();
  EXPECT_TRUE(completed);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken.vlib"), std::string::npos);
}

TEST_F(AssetLibraryLoaderTest, DestroyedLoaderCompletesNothing) {
  auto loader = std::make_shared<AssetLibraryLoader>();
  bool completed = false;
  loader->loadBytes(sampleLibrary(), "sample", [&](auto) { completed = true; });
  // The completion is already queued at this point. Letting the last reference go must silence it,
  // and the drain that follows gives it the chance to run wrongly.
  loader.reset();
  MainThreadQueue::instance().drain();
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace platform
