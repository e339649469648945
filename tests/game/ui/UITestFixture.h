#pragma once

// A stage, a finger, pictures of known sizes and a counting sound device for the UI tests.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/IndicationHelper.h"
#include "data/UserDataManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/constants/GameConstants.h"
#include "data/vo/AbstractValueObject.h"
#include "data/vo/HelpIndicatorVO.h"
#include "data/vo/UserVO.h"
#include "platform/anim/Juggler.h"
#include "platform/assets/AssetLibraryFormat.h"
#include "platform/assets/TestLibraries.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Stage.h"
#include "platform/sound/SimulatedSoundBackend.h"
#include "platform/storage/StorageRoots.h"
#include "support/TestSupport.h"
#include "view/ui/AbstractUIComp.h"
#include "view/ui/UICompFactory.h"

namespace velku::test {

// A record with a code, as list items show.
class CodedVO : public AbstractValueObject {
 public:
  explicit CodedVO(std::string code) : AbstractValueObject(nlohmann::json{{"code", std::move(code)}}) {}
  std::string code() const override { return rawData()["code"]; }
};

// The pictures of the "ui" domain are the tests' own, of known sizes; the effect and sound
// libraries and the atlases are the shipped ones, loaded from where start-up loads them.
class UITest : public CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::Juggler::main().purge();
    GameConstants::ASSET_WIDTH = 1280;
    GameConstants::ASSET_HEIGHT = 720;
    platform::StorageRoots::configure(app.path(), storage.path());
    platform::AssetLibraryWriter writer;
    writer.addBitmap("pic.png", pngBytes(100, 40));
    writer.addBitmap("panel.png", pngBytes(300, 100));
    writeBytes(app.path() / "UI.vlib", writer.bytes());
    GameAssetManager::getInstance().loadSwf("ui", "app:/UI.vlib");
    for (const char* shipped : {"package/swf/Effects.vlib", "assets/KO/embedSWF/Sound.vlib", "assets/KO/xml/1280x720"}) {
      std::filesystem::create_directories((app.path() / shipped).parent_path());
      std::filesystem::copy(std::filesystem::path(VELKU_APP_DIR) / shipped, app.path() / shipped,
                            std::filesystem::copy_options::recursive);
    }
    GameAssetManager::getInstance().loadSwf("effect", "app:/package/swf/Effects.vlib");
    GameAssetManager::getInstance().loadSwf("sound", "app:/assets/KO/embedSWF/Sound.vlib");
    platform::MainThreadQueue::instance().drain();
    sound = std::make_shared<platform::SimulatedSoundBackend>();
    platform::SoundMixer::getInstance().setBackend(sound);
    finishTutorial(true);
    IndicationHelper::getInstance().setCheckQueuer([this] { ++queuedChecks; });
  }
  void TearDown() override {
    stage->removeChildren(0, -1, true);
    platform::Juggler::main().purge();
    CleanStateTest::TearDown();
  }

  void writeText(const std::string& address, const std::string& text) {
    writeBytes(platform::StorageRoots::resolve(address), std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  static void finishTutorial(bool done) { UserDataManager::getInstance().user()->setIsCompletedTutorial(done); }

  // Builds the node and puts it on the stage.
  template <class T = AbstractUIComp>
  std::shared_ptr<T> show(const nlohmann::json& node) {
    auto comp = std::dynamic_pointer_cast<T>(UICompFactory::makeComp(ui_node::make(node)));
    stage->addChild(comp);
    return comp;
  }
  static nlohmann::json picture(const std::string& id, float x, float y, const std::string& type = "image",
                                nlohmann::json extra = nlohmann::json::object()) {
    extra.update({{"type", type}, {"id", id}, {"filename", "pic.png"}, {"x", x}, {"y", y}});
    return extra;
  }

  // One finger, in stage coordinates.
  void down(float x, float y) { stage->touchProcessor().onTouch(1, platform::TouchPhase::BEGAN, x, y); }
  void moveTo(float x, float y) { stage->touchProcessor().onTouch(1, platform::TouchPhase::MOVED, x, y); }
  void up(float x, float y) { stage->touchProcessor().onTouch(1, platform::TouchPhase::ENDED, x, y); }
  void tap(float x, float y) {
    down(x, y);
    up(x, y);
  }
  // Down at the first point, moved through the others, up at the last.
  void drag(const std::vector<platform::Point>& path) {
    down(path.front().x, path.front().y);
    for (std::size_t i = 1; i < path.size(); ++i) moveTo(path[i].x, path[i].y);
    up(path.back().x, path.back().y);
  }

  static IndicationHelper::Indication indication(const std::string& target, platform::Point offset = {}) {
    return std::make_shared<HelpIndicatorVO>(HelpIndicatorVO{target, offset, false});
  }
  // Clicks: no other sound starts in these tests.
  int clicks() const { return sound->startedCount(); }

  TempFolder app, storage;
  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1280, 720);
  std::shared_ptr<platform::SimulatedSoundBackend> sound;
  int queuedChecks = 0;
};

}  // namespace velku::test
