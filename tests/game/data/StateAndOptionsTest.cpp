/*
 * Tests the small stores of game state: the current screen state, the saved options, the extra
 * values and the notice. The state test records the order of calls, and the option tests read back
 * both the flags and the data that would be saved. A second fixture puts a simulated sound device
 * under the mixer, so that a change of option can be followed through to the sounds that are
 * playing. Bad or absent saved data is fed in as well, and must leave usable values.
 */
#include <gtest/gtest.h>

#include "data/ConfigurationDataManager.h"
#include "data/ExtraDataManager.h"
#include "data/GameStateManager.h"
#include "data/NoticeManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SoundPlayer.h"
#include "data/event/GameStateEvent.h"
#include "data/vo/ValueConversion.h"
#include "platform/assets/TestLibraries.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/sound/SimulatedSoundBackend.h"
#include "platform/storage/StorageRoots.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

using nlohmann::json;

class StateAndOptions : public test::CleanStateTest {};

TEST_F(StateAndOptions, StateChangedIsSentAfterTheStateAndTheHudAreSet) {
  GameStateManager& states = GameStateManager::getInstance();
  std::vector<std::string> seen;
  // Both callbacks write to one list, which makes their relative order visible. The rebuilder must
  // come first, so that a listener for the event finds the new screen already built.
  states.setUIRebuilder([&](const std::string& state) { seen.push_back("ui:" + state); });
  states.addEventListener(GameStateEvent::STATE_CHANGED,
                          [&](platform::Event&) { seen.push_back("event:" + states.state() + " after " + states.prevState()); });
  EXPECT_EQ(states.state(), "entry");
  states.setState(GameStateConstants::IN_GAME_STATE);
  // Setting the same state again must do nothing: the list below holds one pair of entries and not
  // two, and prevState() stays "entry".
  states.setState(GameStateConstants::IN_GAME_STATE);
  EXPECT_EQ(seen, (std::vector<std::string>{"ui:in_game", "event:in_game after entry"}));
}

TEST_F(StateAndOptions, OptionFlagsDefaultOnAndSaveAsOneOrZero) {
  ConfigurationDataManager& config = ConfigurationDataManager::getInstance();
  // Null stands for a slot that was never saved, in which case flags that have no value read as
  // on.
  config.setSaveData(nullptr);
  for (const char* key : {ConfigConstant::BACKGROUND_MUSIC, ConfigConstant::SOUND_EFFECT, ConfigConstant::BAKE_PUSH_NOTIFICATION}) {
    EXPECT_TRUE(config.getConfigFlag(key)) << key;
  }
  EXPECT_FALSE(config.isContracted());
  config.setConfigFlag(ConfigConstant::BACKGROUND_MUSIC, false);
  config.setIsContracted(true);
  // Only values that were set are saved. The other two flags were read but stay out of the data,
  // so they keep following the default.
  EXPECT_EQ(config.saveData(), (json{{"bgm", 0}, {"isContracted", true}}));
  config.setConfigFlag(ConfigConstant::BACKGROUND_MUSIC, true);
  EXPECT_EQ(config.saveData()["bgm"], 1);

  // A number is off at 0, but a text is judged by being non-empty, so even "0" turns the flag on.
  config.setSaveData({{"se", 0}, {"push_notification", "0"}, {"bgm", "yes"}});
  EXPECT_FALSE(config.getConfigFlag("se"));
  EXPECT_TRUE(config.getConfigFlag("push_notification"));  // a non-empty text is on
  EXPECT_TRUE(config.getConfigFlag("bgm"));
  // Data that is not a map is ignored and the earlier values stay, which is why "se" still reads
  // as off and does not return to the default.
  config.setSaveData("broken");
  EXPECT_FALSE(config.getConfigFlag("se"));
}

// The options drive the sound player's switches, on a sound library with the main music.
class OptionSounds : public test::CleanStateTest {
 protected:
  // The order matters: the roots must point at the temporary folder before "app:/Sound.vlib" can
  // be resolved, and the library must be written before it is loaded. The queue is then drained so
  // that work the load left for the main thread is done before a test asks for a sound.
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::StorageRoots::configure(app.path(), app.path());
    test::writeBytes(app.path() / "Sound.vlib", test::sampleLibrary({{"bgm_1.mp3", 2}, {"effect_sound_1", 0.2}}));
    GameAssetManager::getInstance().loadSwf("sound", "app:/Sound.vlib");
    platform::MainThreadQueue::instance().drain();
    device = std::make_shared<platform::SimulatedSoundBackend>();
    platform::SoundMixer::getInstance().setBackend(device);
  }
  std::vector<std::string> playing() const { return device->playingNames(); }

  test::TempFolder app;
  std::shared_ptr<platform::SimulatedSoundBackend> device;
};

TEST_F(OptionSounds, FlagsApplyToTheMusicAndEffectSwitches) {
  ConfigurationDataManager& config = ConfigurationDataManager::getInstance();
  config.setSaveData(nullptr);  // no saved options: music on starts the main music
  EXPECT_EQ(playing(), std::vector<std::string>{"bgm_1.mp3"});
  config.setConfigFlag(ConfigConstant::BACKGROUND_MUSIC, false);
  EXPECT_TRUE(playing().empty());
  config.setConfigFlag(ConfigConstant::SOUND_EFFECT, false);
  SoundPlayer::playSound("effect_sound_1");
  // The effect was asked for while its switch was off, so it never reaches the device.
  EXPECT_TRUE(playing().empty());
  // Switching the music back on starts the main music again without a separate call to play it.
  config.setConfigFlag(ConfigConstant::BACKGROUND_MUSIC, true);
  EXPECT_EQ(playing(), std::vector<std::string>{"bgm_1.mp3"});
  EXPECT_EQ(config.saveData(), (json{{"bgm", 1}, {"se", 0}}));

  config.setSaveData({{"bgm", 0}, {"se", 1}});  // a restored slot is applied at once
  EXPECT_TRUE(playing().empty());
  SoundPlayer::playSound("effect_sound_1");
  EXPECT_EQ(playing(), std::vector<std::string>{"effect_sound_1"});
}

TEST_F(StateAndOptions, ExtrasAndNoticeReadAsNothingWhenAbsent) {
  ExtraDataManager& extras = ExtraDataManager::getInstance();
  // A key that was never stored gives a value that converts to 0, so callers need no check of
  // their own.
  EXPECT_EQ(vo::toInt(extras.getKey(ExtraDataHashKey::CLEAR_TABLE_REWARD)), 0);
  // A time in milliseconds is far beyond a 32-bit integer, so it has to be kept and returned as a
  // double.
  extras.putKey(ExtraDataHashKey::RECENT_LOGIN, 1700000000000.0);
  EXPECT_EQ(extras.getKey(ExtraDataHashKey::RECENT_LOGIN), 1700000000000.0);
  extras.loadFromJson({{"notice", {{{"img", "EV1017.png"}, {"type", "web"}, {"target", "https://example.org"}}}}});
  ASSERT_EQ(extras.events().size(), 1u);
  EXPECT_EQ(extras.events()[0]->img(), "EV1017.png");

  NoticeManager& notice = NoticeManager::getInstance();
  // An empty object gives empty texts, not an exception, for the image and the link.
  notice.setData(json::object());
  EXPECT_EQ(notice.imgUrl(), "");
  EXPECT_EQ(notice.linkURL(), "");
  notice.setData({{"imgUrl", "https://example.org/n.png"}, {"linkUrl", "https://example.org"}});
  EXPECT_EQ(notice.linkURL(), "https://example.org");
}

}  // namespace
}  // namespace velku
