/*
 * Runs the managers against a real save file, to check that what they restore, change and save
 * ends up on disk. openSave() prepares the file and the catalogue, the managers then take their
 * slots from LocalSlots, and onDisk() reads the result back. Several slots share one file, so a
 * write started by one manager also has to carry the current state of the others.
 */
#include <gtest/gtest.h>

#include "data/ConfigurationDataManager.h"
#include "data/ItemDataManager.h"
#include "data/LocalSlots.h"
#include "data/MilestoneConst.h"
#include "data/TimeManager.h"
#include "data/UserDataManager.h"
#include "data/storage/DataLinkageManager.h"
#include "game/data/DataFixtures.h"
#include "game/storage/SaveFileFixture.h"

namespace velku {
namespace {

using nlohmann::json;

// The managers' slots in a real save file.
class SaveSlots : public test::SaveFileTest {
 protected:
  // The file has to exist before init() for its slots to be loaded. The catalogue comes next, so
  // that restored codes find their items and recipes.
  void openSave(const json& content) {
    put(saveFile(), content.dump());
    DataLinkageManager::getInstance().init();
    test::loadItemTable({{"Costumes", {{{"code", "QXCOTM0000"}, {"isOpen", 1}}}}});
    ItemDataManager::getInstance().loadBreadFromJson(
        {{"Bread", {{{"code", "QXBREAD0022"}, {"grade", 1}, {"type", "bread"}, {"Pexp", 20}}}}});
  }
  // Parses the file anew at each call, so it shows what was really written and not what is held in
  // memory.
  json onDisk() const { return jsonOf(saveFile()); }
};

TEST_F(SaveSlots, AWrongShapedSlotFallsBackAloneToItsDefault) {
  openSave({{"item", "garbage"},
            {"milestone", 5},
            {"userData", json::array()},
            {"config", {{"bgm", 0}}},
            {"bread", {{"QXBREAD0022", {{"exp", 7}, {"level", 2}, {"isOpen", 1}}}}}});
  ItemDataManager& items = ItemDataManager::getInstance();
  // The slot holds the bare map of codes and counts, but setSaveData() looks for it under "items".
  items.setSaveData({{"items", LocalSlots::load("item")}});
  TimeManager::getInstance().setSaveData(LocalSlots::load("milestone"));
  UserDataManager::getInstance().setSaveData(LocalSlots::load("userData"));
  ConfigurationDataManager::getInstance().setSaveData(LocalSlots::load("config"));
  items.setBreadSaveData(LocalSlots::load("bread"));

  EXPECT_TRUE(items.saveData().empty());
  EXPECT_EQ(TimeManager::getInstance().getMilestone(MilestoneConst::HEART_FEED), 0);
  EXPECT_EQ(UserDataManager::getInstance().user()->maxDecoPts(), 0);
  EXPECT_FALSE(ConfigurationDataManager::getInstance().getConfigFlag("bgm"));
  // The bread slot is intact and still restores, although the item slot beside it was refused.
  EXPECT_EQ(items.breads()[0]->exp(), 7);
  EXPECT_EQ(onDisk()["item"], "garbage");  // nothing was written over
}

TEST_F(SaveSlots, RestoredMapsAreCarriedByEveryLaterWrite) {
  openSave({{"item", {{"MN00001", 500}, {"QXGONE0001", 3}}}, {"config", {{"se", 1}}}});
  ItemDataManager& items = ItemDataManager::getInstance();
  items.setSaveData({{"items", LocalSlots::load("item")}});
  ConfigurationDataManager::getInstance().setSaveData(LocalSlots::load("config"));

  items.getItem("MN00001", 20);
  ConfigurationDataManager::getInstance().setConfigFlag("se", false);
  // Saving the milestone writes the other slots too, so they must reflect the two changes above:
  // 500 + 20 gives 520, and the flag goes from 1 to 0.
  TimeManager::getInstance().setMilestone(MilestoneConst::HEART_FEED, 1234);  // writes the file

  json saved = onDisk();
  EXPECT_EQ(saved["item"], (json{{"MN00001", 520}, {"QXGONE0001", 3}}));
  EXPECT_EQ(saved["config"], (json{{"se", 0}}));
  EXPECT_EQ(saved["milestone"], (json{{"heart_feed", 1234}}));
}

TEST_F(SaveSlots, ANewPlayersFirstSavedMapsFollowLaterChanges) {
  openSave(json::object());
  // openSave() has just written an empty object. Removing the file and calling init() again gives
  // the state of a player with no save at all.
  std::filesystem::remove(saveFile());
  DataLinkageManager::getInstance().init();
  ItemDataManager& items = ItemDataManager::getInstance();
  ConfigurationDataManager& config = ConfigurationDataManager::getInstance();
  items.getItem("MN00001", 100);
  // From this first save on, the stored map has to follow the manager. The gain of 20 below is
  // never saved through saveItemData(), yet saveUserData() must write 120.
  items.saveItemData();
  config.setIsContracted(true);
  config.saveConfig();

  items.getItem("MN00001", 20);
  config.setConfigFlag("bgm", false);
  UserDataManager::getInstance().saveUserData();

  json saved = onDisk();
  EXPECT_EQ(saved["item"], (json{{"MN00001", 120}}));
  // The contract mark is stored as a true boolean, whereas setConfigFlag() stores 0 for false.
  EXPECT_EQ(saved["config"], (json{{"isContracted", true}, {"bgm", 0}}));
}

TEST_F(SaveSlots, ResetStartsTheFileOfTheSignedInPlayer) {
  openSave({{"nick", "빵집"}});
  // The uid decides which file is used, so the reset deletes the file opened without one and
  // starts an empty one under the new uid.
  UserDataManager::getInstance().user()->setUid("g0123456789");  // as the sign-in step does
  DataLinkageManager::getInstance().localModule().reset();
  EXPECT_FALSE(std::filesystem::exists(saveFile()));
  EXPECT_EQ(contentOf(saveFile("g0123456789")), "{}");
}

TEST_F(SaveSlots, WearingACostumeSavesThePlayerRecord) {
  openSave(json::object());
  UserDataManager::getInstance().user()->setNickname("빵집");
  // Null means no choice of costume: the record is still written, with the default QXCOTM0000 as
  // "cloth".
  ItemDataManager::getInstance().setWearingCloth(nullptr);
  EXPECT_EQ(onDisk()["userData"], (json{{"cloth", "QXCOTM0000"}, {"maxDeco", 0}, {"nick", "빵집"}}));
}

}  // namespace
}  // namespace velku
