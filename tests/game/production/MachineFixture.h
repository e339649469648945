/*
 * Brings up a playable bakery on the game's own singletons and gives the machine tests short ways
 * to reach its machines, build save records for them and move time on. SetUp has to run first and
 * in its own order: the game starts, the user and the game state are set, the map is shown, and
 * then sounds are loaded into a simulated backend. After that a test usually feeds record() to a
 * machine's setSaveData, runs the clock with runFor and reads the machine, the pending notices or
 * the sounds back.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <string>
#include <typeinfo>
#include <vector>

#include <cxxabi.h>

#include "batch/BatchProcessManager.h"
#include "batch/gamedata/TableSteps.h"
#include "data/GameStateManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "data/LocalSlots.h"
#include "data/TimeManager.h"
#include "data/UserDataManager.h"
#include "data/vo/UserVO.h"
#include "game/map/MapFixture.h"
#include "platform/display/Image.h"
#include "platform/native/LocalNotifications.h"
#include "platform/sound/SimulatedSoundBackend.h"
#include "platform/sound/SoundBackend.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/machine/Freezer.h"
#include "view/gameobj/machine/Oven.h"
#include "view/gameobj/machine/Stand.h"

namespace velku::test {

// The default bakery of the shipped content on the stage, the tutorial done: one oven at (7,7),
// one freezer at (7,11) and two stands at (10,13) and (11,13).
class MachineTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(startGame());
    UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
    GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
    // Counted down because removing a child moves the later ones up by one place; counting up
    // would skip the neighbour of a removed quad.
    showMap();
    // The loading screen's touch catcher stays on the root view after the game-data batch.
    for (int i = root->numChildren() - 1; i >= 0; --i)
      if (std::dynamic_pointer_cast<platform::Quad>(root->getChildAt(i))) root->removeChildAt(i);
    platform::SoundMixer::getInstance().setBackend(sound);
    // The sounds come with the start-up batch, which these tests skip.
    bool loaded = false;
    GameAssetManager::getInstance().loadSwf(SWFDomains::SOUND, LoadTableTask::embedded("embedSWF/Sound.vlib"),
                                            [&loaded] { loaded = true; });
    for (int wait = 0; wait < 500 && !loaded; ++wait) {
      platform::MainThreadQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  bool playing(const std::string& name) const {
    // Held in one local so that begin and end belong to the same list, even when the backend hands
    // out a new one per call.
    const auto names = sound->playingNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  template <class M>
  static std::vector<std::shared_ptr<M>> machines(const std::string& kind) {
    // Keeps the order by position, so an index means the same machine from call to call while the
    // map is unchanged. An object of the kind that is not an M stays in the list as a null
    // pointer.
    std::vector<std::shared_ptr<M>> found;
    for (const auto& object : over().findSubObjectsByTypeSortedByPos(kind)) found.push_back(std::dynamic_pointer_cast<M>(object));
    return found;
  }
  // Looked up afresh on each call. With no such machine on the map, at() throws std::out_of_range,
  // which fails the test instead of reading past the end.
  static OvenPtr oven() { return machines<Oven>(GameObjectType::OVEN).at(0); }
  static FreezerPtr freezer() { return machines<Freezer>(GameObjectType::FREEZER).at(0); }
  static StandPtr stand(std::size_t number = 0) { return machines<Stand>(GameObjectType::STAND).at(number); }

  static double now() { return TimeManager::getInstance().currentTime(); }
  // A record that started `secondsAgo` before now on the game clock.
  static nlohmann::json record(const std::string& state, double secondsAgo, nlohmann::json more = nlohmann::json::object()) {
    // These three keys overwrite any the caller put in `more`. The clock counts milliseconds, so
    // record("baking", 12) starts at now() - 12000; a negative secondsAgo puts the start in the
    // future.
    more["pos"] = "(0,0)";
    more["state"] = state;
    more["startTime"] = now() - secondsAgo * 1000;
    return more;
  }
  static const platform::RecordingLocalNotifications::Pending* pending(int id) {
    const auto& all = platform::LocalNotificationService::getInstance().recorder()->pending();
    const auto found = all.find(id);
    // Null when no notice with that id waits. The pointer leads into the recorder's map, so ask
    // again after anything that may cancel or replace the notice.
    return found != all.end() ? &found->second : nullptr;
  }
  // The class names of a batch's steps, in order.
  static std::vector<std::string> stepNames(const BatchProcessManager& batch) {
    std::vector<std::string> names;
    for (const auto& step : batch.queuedSteps()) {
      // typeid gives the step's real class because it is applied to a reference to a polymorphic
      // object, not to the pointer.
      const auto& object = *step;
      int status = 0;
      char* plain = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
      std::string name = status == 0 ? plain : typeid(object).name();
      // The demangled text comes from malloc and is already copied into `name`; free accepts the
      // null left by a failed demangling.
      std::free(plain);
      // Cuts off the namespaces. Without a colon rfind returns npos, and npos + 1 wraps to 0,
      // which keeps the whole name.
      names.push_back(name.substr(name.rfind(':') + 1));
    }
    return names;
  }
  // Runs the clock in frames of 0.1 s.
  static void runFor(double seconds) {
    // Ten additions of 0.1 come to slightly less than 1, so without the 1e-9 runFor(1) would run
    // an eleventh frame. A part of a frame counts as a whole one: runFor(0.25) runs three.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) advance(0.1);
  }
  static nlohmann::json slot(const std::string& name) {
    finishFrame();
    return LocalSlots::load(name);
  }

  // Made with the fixture, before SetUp hands it to the mixer; the test keeps its own share so
  // that playing() can ask it.
  std::shared_ptr<platform::SimulatedSoundBackend> sound = std::make_shared<platform::SimulatedSoundBackend>();
};

}  // namespace velku::test
