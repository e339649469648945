/*
 * Prepares the data, files and pictures that the reward screen tests share, and offers helpers to
 * set a level, read the save file and find the top popup. SetUp() works in order: picture library
 * and atlases first, then the save file, then the catalogue and level table. Layouts are left to
 * the derived fixtures, which copy the ones they need after calling it. Level and item counts live
 * in the data managers, so the static helpers reach them without a fixture instance.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/ItemDataManager.h"
#include "data/LevelTableManager.h"
#include "data/UserDataManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/storage/DataLinkageManager.h"
#include "data/vo/UserVO.h"
#include "game/popup/PopupFixture.h"
#include "platform/assets/AssetLibraryFormat.h"
#include "platform/core/MainThreadQueue.h"
#include "view/ui/UILayoutParser.h"

namespace velku::test {

// The shipped catalogue, level table and layouts of the reward screens over an empty save file,
// with a picture library that holds the digit and sparkle atlases.
class RewardScreenTest : public PopupTest {
 protected:
  // Holds the digits 0 and 4 alone, with different widths (40 and 30), so a test can tell from a
  // position which digit stands before it. Together they fill the 70 x 60 bitmap written in
  // SetUp().
  static constexpr const char* DIGITS_ATLAS =
      "<TextureAtlas imagePath=\"Number.png\">"
      "<SubTexture name=\"number0.png\" x=\"0\" y=\"0\" width=\"40\" height=\"60\"/>"
      "<SubTexture name=\"number4.png\" x=\"40\" y=\"0\" width=\"30\" height=\"60\"/>"
      "</TextureAtlas>";
  static constexpr const char* SPARKLE_ATLAS =
      "<TextureAtlas imagePath=\"levelup.png\">"
      "<SubTexture name=\"levelup0001\" x=\"0\" y=\"0\" width=\"20\" height=\"20\"/>"
      "<SubTexture name=\"levelup0002\" x=\"20\" y=\"0\" width=\"20\" height=\"20\"/>"
      "</TextureAtlas>";

  void SetUp() override {
    PopupTest::SetUp();
    platform::AssetLibraryWriter writer;
    writer.addBitmap("pic.png", pngBytes(100, 40));
    writer.addBitmap("panel.png", pngBytes(300, 100));
    writer.addBitmap("Number.png", pngBytes(70, 60));
    writer.addBitmap("levelup.png", pngBytes(40, 20));
    // The library goes into the app folder because loadSwf() below addresses it as
    // "app:/Rewards.vlib".
    writeBytes(app.path() / "Rewards.vlib", writer.bytes());
    writeText("app:/assets/KO/xml/1280x720/Number.xml", DIGITS_ATLAS);
    writeText("app:/assets/KO/xml/1280x720/levelup.xml", SPARKLE_ATLAS);
    for (const char* domain : {"ui", "effect"}) GameAssetManager::getInstance().loadSwf(domain, "app:/Rewards.vlib", {}, true);
    platform::MainThreadQueue::instance().drain();

    // An ofstream creates no folders, so the folder has to exist first. The temporary stream
    // closes at the end of its statement, which puts the empty object on disk before init() runs.
    std::filesystem::create_directories(storage.path() / "configs");
    std::ofstream(storage.path() / "configs" / "default_uid") << "{}";
    DataLinkageManager::getInstance().init();
    ItemDataManager& items = ItemDataManager::getInstance();
    items.loadFromJson(shipped("assets/KO/json/ItemData.json"));
    items.loadDecoItemFromJson(shipped("assets/KO/json/DecoItemData.json"));
    items.loadIABFromJson(shipped("package/IABItemData.json"));
    LevelTableManager::getInstance().loadFromJson(shipped("package/LevelTable.json"));
  }

  // Parsing throws if the file is missing or malformed. The result is a fresh value, so callers
  // may edit it before loading it.
  static nlohmann::json shipped(const std::string& relative) {
    std::ifstream in(std::filesystem::path(VELKU_APP_DIR) / relative);
    return nlohmann::json::parse(in);
  }
  // Copies the shipped layouts: popups to the embedded folder, list items to the unpacked one.
  void useShippedPopupLayouts(std::initializer_list<const char*> files) {
    for (const char* file : files) writeText(UILayoutParser::embeddedFolder() + file, shippedText("assets/KO/ui/1280x720/", file));
  }
  void useShippedItemLayouts(std::initializer_list<const char*> files) {
    for (const char* file : files) writeText(UILayoutParser::unpackedFolder() + file, shippedText("package/ui/", file));
  }
  // A missing file gives an empty string here, not an exception as in shipped().
  static std::string shippedText(const std::string& folder, const std::string& file) {
    std::ifstream in(std::filesystem::path(VELKU_APP_DIR) / (folder + file));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static int level() { return UserDataManager::getInstance().user()->level(); }
  // Experience for exactly that level of the shipped table.
  static void setLevel(int value) {
    // Indexed by level, so value must be 0 to 6. setLevel(5) sets the count of IT00002 to 380, and
    // level() follows from that count.
    static const int thresholds[] = {0, 0, 18, 72, 169, 380, 720};
    ItemDataManager::getInstance().findItemByCode("IT00002")->setCnt(thresholds[value]);
  }
  static int count(const std::string& code) { return ItemDataManager::getInstance().findItemByCode(code)->cnt(); }
  nlohmann::json savedSlot(const std::string& slot) const {
    // The frame is ended before the file is opened, so the slot is read as it stands after that.
    // An absent slot comes back as a null value.
    finishFrame();
    std::ifstream in(storage.path() / "configs" / "default_uid");
    return nlohmann::json::parse(in).value(slot, nlohmann::json());
  }
  // The popups on the popup layer, bottom first.
  template <class T>
  static std::shared_ptr<T> topPopup() {
    // Looks at the topmost popup only: the result is null if the layer is empty or if that popup
    // is of another type, even when a T lies beneath it.
    const auto layer = popups();
    return layer->numChildren() ? std::dynamic_pointer_cast<T>(layer->getChildAt(layer->numChildren() - 1)) : nullptr;
  }
};

}  // namespace velku::test
