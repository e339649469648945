/*
 * Checks when a sound channel reports its end, on three devices: a simulated one moved by hand,
 * the default one that follows the main Juggler, and the real mixer. Sounds come from asset
 * libraries built in memory with given lengths in seconds, and play on the backend the shared
 * SoundMixer currently holds. Only the mixer test has to wait in real time, and its completions
 * arrive when the main-thread queue is drained. The last test reads WAV bytes without playing
 * them.
 */
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "platform/anim/Juggler.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/sound/SimulatedSoundBackend.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/assets/TestLibraries.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

class SoundBackendTest : public velku::test::CleanStateTest {
 protected:
  // The simulated device is installed after the base set-up, because that set-up drops whichever
  // device was there.
  void SetUp() override {
    CleanStateTest::SetUp();
    std::string error;
    library = AssetLibrary::fromBytes(velku::test::sampleLibrary({{"half", 0.5}, {"tick", 0.05}}), error);
    ASSERT_TRUE(library) << error;
    simulated = std::make_shared<SimulatedSoundBackend>();
    SoundMixer::getInstance().setBackend(simulated);
  }
  void TearDown() override {
    // Runs what is still queued before the base class clears the shared state.
    MainThreadQueue::instance().drain();
    CleanStateTest::TearDown();
  }

  std::shared_ptr<AssetLibrary> library;
  std::shared_ptr<SimulatedSoundBackend> simulated;
};

TEST_F(SoundBackendTest, SimulatedSoundEndsAfterItsLengthTimesItsPlays) {
  int once = 0, thrice = 0;
  library->makeSound("half")->play()->setOnComplete([&] { ++once; });
  library->makeSound("half")->play(2)->setOnComplete([&] { ++thrice; });
  simulated->advanceTime(0.49);
  EXPECT_EQ(once, 0);
  // The clock now stands at 0.51, just past the single play.
  simulated->advanceTime(0.02);
  EXPECT_EQ(once, 1);
  // At 1.51 seconds the third run is over as well.
  simulated->advanceTime(1.0);
  EXPECT_EQ(thrice, 1);
  simulated->advanceTime(10);
  EXPECT_EQ(once + thrice, 2) << "a channel reports its end once";
  EXPECT_TRUE(simulated->playingNames().empty());
}

TEST_F(SoundBackendTest, StoppedChannelNeverCompletes) {
  bool completed = false;
  auto channel = library->makeSound("half")->play();
  channel->setOnComplete([&] { completed = true; });
  // Stopping is not finishing: the callback stays silent even when the sound's full length has
  // passed.
  channel->stop();
  EXPECT_FALSE(channel->isPlaying());
  simulated->advanceTime(1);
  EXPECT_FALSE(completed);
}

TEST_F(SoundBackendTest, ChannelLetGoPlaysOnUntilStopAll) {
  // The returned channel is dropped at once; the sound must go on without anyone holding it. With
  // 1000 repeats it cannot end by itself during the test.
  library->makeSound("half")->play(1000);
  library->makeSound("tick")->play(1000);
  EXPECT_EQ(simulated->playingNames(), (std::vector<std::string>{"half", "tick"}));
  SoundMixer::getInstance().stopAll();
  EXPECT_TRUE(simulated->playingNames().empty());
}

TEST_F(SoundBackendTest, UnloadingALibraryStopsOnlyItsSounds) {
  std::string error;
  auto other = AssetLibrary::fromBytes(velku::test::sampleLibrary({{"other", 1}}), error);
  // One sound from each library is playing, so the check shows both that unload stops its own and
  // that it leaves the other alone.
  library->makeSound("half")->play();
  other->makeSound("other")->play();
  library->unload();
  EXPECT_EQ(simulated->playingNames(), (std::vector<std::string>{"other"}));
}

TEST_F(SoundBackendTest, DefaultDeviceRunsOnTheMainAnimationClock) {
  // Calls the base class directly, since the fixture's own SetUp would install the simulated
  // device again.
  velku::test::CleanStateTest::SetUp();  // drop the simulated device installed by the fixture
  std::string error;
  auto fresh = AssetLibrary::fromBytes(velku::test::sampleLibrary({{"half", 0.5}}), error);
  bool completed = false;
  fresh->makeSound("half")->play()->setOnComplete([&] { completed = true; });
  // Moves the shared clock 0.6 seconds, past the sound's 0.5; no call to the device itself is
  // needed.
  Juggler::main().advanceTime(0.6);
  EXPECT_TRUE(completed);
}

// The real mixer on SDL's dummy audio driver (the test environment sets SDL_AUDIODRIVER=dummy).
TEST_F(SoundBackendTest, MixerReportsTheEndOnTheMainThreadOnly) {
  // Once this succeeds, sounds play on the mixer instead of the fixture's simulated device.
  if (!SoundMixer::getInstance().openAudioDevice()) GTEST_SKIP() << "no audio driver";
  const auto mainThread = std::this_thread::get_id();
  int completions = 0;
  bool stoppedCompleted = false;
  auto played = library->makeSound("tick")->play();
  ASSERT_TRUE(played);
  played->setOnComplete([&] {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    ++completions;
  });
  auto stopped = library->makeSound("half")->play();
  stopped->setOnComplete([&] { stoppedCompleted = true; });
  stopped->stop();

  // The sound lasts 0.05 seconds; the limit of 5 makes a lost completion fail the test instead of
  // hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (completions == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Checked between the sleep and the drain: the sound may have ended during the sleep, but its
    // callback has to wait for the queue.
    EXPECT_EQ(completions, 0) << "nothing completes outside a drain";
    MainThreadQueue::instance().drain();
  }
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(stoppedCompleted);
  // The callbacks refer to local variables of this test, so the mixer is replaced and the queue
  // emptied before those go out of scope.
  SoundMixer::getInstance().setBackend(std::make_shared<SimulatedSoundBackend>());
  MainThreadQueue::instance().drain();
}

// A WAV whose header claims about 4 GB of samples, or more than the file holds, is refused
// before a decoder allocates what it declares.
TEST(SoundData, AWavDeclaringMoreThanItHoldsIsRefused) {
  // The span only points into the vector, so the shared pointer that owns the bytes is passed
  // along with it.
  const auto read = [](std::vector<std::uint8_t> bytes) {
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return std::make_shared<Sound>("s", shared, std::span<const std::uint8_t>(*shared));
  };
  const std::vector<std::uint8_t> whole = velku::test::wavBytes(0.5);
  EXPECT_DOUBLE_EQ(read(whole)->durationSeconds(), 0.5);
  // Half a second is 500 samples of 2 bytes, so the data takes the last 1000 bytes and its 4-byte
  // size field stands right before them.
  const std::size_t dataSize = whole.size() - 4 - 500 * 2;  // the "data" chunk's size field
  // The first value is close to the 32-bit maximum; the second claims 2002 bytes where the file
  // holds 1000.
  for (std::uint32_t claimed : {0xFFFFFFF0u, 1001u * 2}) {
    std::vector<std::uint8_t> lying = whole;
    // Written lowest byte first, as WAV stores numbers: 2002 becomes D2 07 00 00 in hexadecimal.
    for (int i = 0; i < 4; ++i) lying[dataSize + i] = static_cast<std::uint8_t>(claimed >> (8 * i));
    const auto sound = read(lying);
    // A refused sound is still an object that can be asked: its length is 0 and its chunk is null.
    EXPECT_EQ(sound->durationSeconds(), 0) << claimed;
    EXPECT_EQ(sound->mixChunk(), nullptr) << claimed;
  }
  std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + 30);
  EXPECT_EQ(read(cut)->durationSeconds(), 0) << "a header cut short";
}

}  // namespace
}  // namespace platform
