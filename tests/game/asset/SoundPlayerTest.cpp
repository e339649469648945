/*
 * Plays sounds through the static SoundPlayer against a simulated backend and checks which names
 * are sounding, how many starts were made and which end callbacks ran. Before each test a small
 * sound library is written to a temporary folder, loaded under the name "sound" and joined by a
 * fresh backend in the mixer. Time moves on through the backend's advanceTime(), so a test needs
 * no real playback. The cases turn on the key given to a play: it decides which switch governs the
 * sound, what a block refuses and what stopSound() can reach.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/asset/GameAssetManager.h"
#include "data/asset/SoundPlayer.h"
#include "platform/assets/TestLibraries.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/sound/SimulatedSoundBackend.h"
#include "platform/storage/StorageRoots.h"
#include "support/TestSupport.h"
#include "util/SoundKeyConst.h"

namespace velku {
namespace {

using Names = std::vector<std::string>;

class SoundPlayerTest : public test::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    // The roots come before the load because loadSwf() is given an "app:/" path, which must lead
    // to this test's folder.
    platform::StorageRoots::configure(app.path(), app.path());
    // The number beside each name is its length in seconds, which the advanceTime() steps below
    // are chosen around.
    test::writeBytes(app.path() / "Sound.vlib",
                     test::sampleLibrary({{"bgm_1.mp3", 2}, {"bgm_2.mp3", 2}, {"bgm_fever.mp3", 2},
                                          {"effect_sound_1", 0.2}, {"effect_sound_30.mp3", 0.5}, {"line_a", 1},
                                          {"line_b", 1}}));
    GameAssetManager::getInstance().loadSwf("sound", "app:/Sound.vlib");
    // No frame loop runs here, so work waiting on the main-thread queue is run by hand before a
    // test starts.
    platform::MainThreadQueue::instance().drain();
    device = std::make_shared<platform::SimulatedSoundBackend>();
    platform::SoundMixer::getInstance().setBackend(device);
  }
  Names playing() const { return device->playingNames(); }

  test::TempFolder app;
  std::shared_ptr<platform::SimulatedSoundBackend> device;
};

TEST_F(SoundPlayerTest, MusicSwitchGovernsTheThreeMusicKeys) {
  // Three tracks sound under music keys and one effect under a character's key, so turning music
  // off must leave just the effect.
  SoundPlayer::playSound("bgm_1.mp3", true, SoundKeyConst::BGM);
  SoundPlayer::playSound("bgm_2.mp3", true, SoundKeyConst::NOVEL_BGM);
  SoundPlayer::playSound("bgm_fever.mp3", true, SoundKeyConst::FEVER_BGM);
  SoundPlayer::playSound("effect_sound_30.mp3", true, "QXCHAR0002");
  SoundPlayer::controlBGM(false);
  EXPECT_EQ(playing(), Names{"effect_sound_30.mp3"});

  SoundPlayer::playSound("bgm_fever.mp3", true, SoundKeyConst::FEVER_BGM);
  SoundPlayer::playSound("bgm_1.mp3");  // its own name as key follows the effect switch
  EXPECT_EQ(playing(), (Names{"effect_sound_30.mp3", "bgm_1.mp3"}));

  SoundPlayer::controlBGM(true);
  // The list follows the order of starts and keeps duplicates: the first bgm_1.mp3 is the
  // effect-switched one, the second is the music started again.
  EXPECT_EQ(playing(), (Names{"effect_sound_30.mp3", "bgm_1.mp3", "bgm_1.mp3"})) << "main music, not the fever's";
  SoundPlayer::controlBGM(true);
  // Four starts at the top, then bgm_1.mp3 under its own name, then the music resumed: six. The
  // fever play made while music was off was refused and does not count.
  EXPECT_EQ(device->startedCount(), 6) << "music on with a filled bgm entry starts nothing";
}

TEST_F(SoundPlayerTest, APlayThatIsRefusedSaysSoAndNeverCallsBack) {
  int calls = 0;
  const auto count = [&calls] { ++calls; };
  // All the voice plays share one counter, so a callback from a refused play would show as a count
  // above one.
  EXPECT_TRUE(SoundPlayer::playSound("line_a", false, SoundKeyConst::VELKU_VOICE, count));
  EXPECT_FALSE(SoundPlayer::playSound("no_such_sound", false, SoundKeyConst::VELKU_VOICE, count));
  SoundPlayer::blockSound(SoundKeyConst::VELKU_VOICE);
  EXPECT_FALSE(SoundPlayer::playSound("line_b", false, SoundKeyConst::VELKU_VOICE, count));
  SoundPlayer::unblockSound(SoundKeyConst::VELKU_VOICE);
  // line_a lasts one second, so three seconds take it well past its end. The key is unblocked by
  // then, yet the refused line_b is not made up for.
  device->advanceTime(3);
  EXPECT_EQ(calls, 1) << "only the line that played calls back";
  SoundPlayer::controlSE(false);
  EXPECT_FALSE(SoundPlayer::playSound("line_b", false, SoundKeyConst::VELKU_VOICE, count));
  EXPECT_TRUE(SoundPlayer::playSound("bgm_1.mp3", true, SoundKeyConst::BGM)) << "music follows its own switch";
  SoundPlayer::controlBGM(false);
  EXPECT_FALSE(SoundPlayer::playSound("bgm_2.mp3", true, SoundKeyConst::NOVEL_BGM));
  device->advanceTime(3);
  EXPECT_EQ(calls, 1);
}

// Voice and looping effect both stop with the effect switch, while music plays on. A play made
// while the switch is off is dropped rather than kept for later, so after switching on again only
// a new play is heard.
TEST_F(SoundPlayerTest, EffectSwitchStopsEffectsAndResumesNone) {
  SoundPlayer::playSound("bgm_1.mp3", true, SoundKeyConst::BGM);
  SoundPlayer::playSound("line_a", false, SoundKeyConst::VELKU_VOICE);
  SoundPlayer::playSound("effect_sound_30.mp3", true, "QXCHAR0002");
  SoundPlayer::controlSE(false);
  EXPECT_EQ(playing(), Names{"bgm_1.mp3"});
  SoundPlayer::playSound("effect_sound_1");
  EXPECT_EQ(playing(), Names{"bgm_1.mp3"});
  SoundPlayer::controlSE(true);
  EXPECT_EQ(playing(), Names{"bgm_1.mp3"});
  SoundPlayer::playSound("effect_sound_1");
  EXPECT_EQ(playing(), (Names{"bgm_1.mp3", "effect_sound_1"}));
}

TEST_F(SoundPlayerTest, BlockedKeyIsSilentWhileTheCurrentSoundPlaysOn) {
  SoundPlayer::playSound("line_a", false, SoundKeyConst::VELKU_VOICE);
  SoundPlayer::blockSound(SoundKeyConst::VELKU_VOICE);
  SoundPlayer::blockSound(SoundKeyConst::VELKU_VOICE);
  bool called = false;
  SoundPlayer::playSound("line_b", false, SoundKeyConst::VELKU_VOICE, [&] { called = true; });
  EXPECT_EQ(playing(), Names{"line_a"});
  // Stopping works on a blocked key too. It also shows what the key's entry holds: had the refused
  // line_b replaced it, line_a would still be sounding.
  SoundPlayer::stopSound(SoundKeyConst::VELKU_VOICE);
  EXPECT_TRUE(playing().empty()) << "the blocked play stored nothing over line_a";

  SoundPlayer::unblockSound(SoundKeyConst::VELKU_VOICE);
  SoundPlayer::playSound("line_b", false, SoundKeyConst::VELKU_VOICE);
  EXPECT_EQ(playing(), Names{"line_b"}) << "one unblock clears any number of blocks";
  // line_b plays out here, but through the second play, which had no callback; the refused play's
  // callback must stay uncalled.
  device->advanceTime(5);
  EXPECT_FALSE(called);
}

TEST_F(SoundPlayerTest, LoopPlaysForeverAndNeverCallsBack) {
  bool called = false;
  SoundPlayer::playSound("effect_sound_1", true, "loop", [&] { called = true; });
  // The sound is 0.2 seconds long, so this covers half a million rounds without an end being
  // reported.
  device->advanceTime(100000);
  EXPECT_EQ(playing(), Names{"effect_sound_1"});
  EXPECT_FALSE(called);
}

TEST_F(SoundPlayerTest, SoundPlayedOnceCallsBackOnceAtItsEnd) {
  int calls = 0;
  SoundPlayer::playSound("effect_sound_1", false, {}, [&] { ++calls; });
  device->advanceTime(0.1);
  EXPECT_EQ(calls, 0);
  // 0.1 and 0.2 make 0.3 seconds, past the sound's 0.2; the further second shows that the end is
  // reported once.
  device->advanceTime(0.2);
  EXPECT_EQ(calls, 1);
  device->advanceTime(1);
  EXPECT_EQ(calls, 1);

  // One flag serves three plays that must not report an end: one stopped early, one refused by the
  // effect switch and one whose name is not in the library.
  bool stoppedCalled = false;
  SoundPlayer::playSound("line_a", false, "stopped", [&] { stoppedCalled = true; });
  SoundPlayer::stopSound("stopped");
  SoundPlayer::controlSE(false);
  SoundPlayer::playSound("line_a", false, "suppressed", [&] { stoppedCalled = true; });
  SoundPlayer::playSound("no_such_sound", false, "missing", [&] { stoppedCalled = true; });
  device->advanceTime(5);
  EXPECT_FALSE(stoppedCalled);
}

// stopAllSound() silences the channels but leaves the entries filled, and controlBGM(true) starts
// music only into an empty bgm entry. So the music comes back after stopSound() has cleared that
// entry, not before.
TEST_F(SoundPlayerTest, StopAllKeepsTheRecords) {
  SoundPlayer::playSound("bgm_1.mp3", true, SoundKeyConst::BGM);
  SoundPlayer::playSound("line_a", false, SoundKeyConst::VELKU_VOICE);
  SoundPlayer::stopAllSound();
  EXPECT_TRUE(playing().empty());
  SoundPlayer::controlBGM(true);
  EXPECT_TRUE(playing().empty()) << "the bgm entry still holds the stopped channel";
  SoundPlayer::stopSound(SoundKeyConst::BGM);
  SoundPlayer::controlBGM(true);
  EXPECT_EQ(playing(), Names{"bgm_1.mp3"});
}

// A key remembers one channel. The second play takes over the entry without stopping line_a, so
// stopSound() ends line_b alone, and it takes stopAllSound() to silence line_a.
TEST_F(SoundPlayerTest, SecondPlayUnderOneKeyLeavesTheFirstOutOfReach) {
  SoundPlayer::playSound("line_a", false, SoundKeyConst::VELKU_VOICE);
  SoundPlayer::playSound("line_b", false, SoundKeyConst::VELKU_VOICE);
  EXPECT_EQ(playing(), (Names{"line_a", "line_b"}));
  SoundPlayer::stopSound(SoundKeyConst::VELKU_VOICE);
  EXPECT_EQ(playing(), Names{"line_a"});
  SoundPlayer::stopAllSound();
  EXPECT_TRUE(playing().empty());
}

TEST_F(SoundPlayerTest, NothingPlaysBeforeTheLibraryIsLoaded) {
  // The fixture has already loaded the library, so it is disposed of here to reach the state
  // without one.
  GameAssetManager::getInstance().disposeSwf("sound");
  SoundPlayer::playSound("effect_sound_1");
  EXPECT_EQ(device->startedCount(), 0);
}

}  // namespace
}  // namespace velku
