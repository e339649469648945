/*
 * Writes a save file, opens it, runs one restore operation and checks two things: the flag it
 * answers and what reached the game. The effects are read from the user, from the item stock, or
 * from hooks that stand in for the map and its machines. Hooks have to be installed before the
 * operation runs, and the save has to be opened before it too.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataSynchronizer.h"
#include "data/LocalSlots.h"
#include "data/UserDataManager.h"
#include "data/storage/DataLinkageManager.h"
#include "game/data/DataFixtures.h"
#include "game/storage/SaveFileFixture.h"

namespace velku::test {
namespace {

using nlohmann::json;

class DataSynchronizerTest : public SaveFileTest {
 protected:
  // Opens a save holding these slots.
  void openSave(const json& slots) {
    // The file must be written before init(), which picks up its contents. Tests call this
    // repeatedly to switch to another save.
    put(saveFile(), slots.dump());
    DataLinkageManager::getInstance().init();
  }
  // The answer of one restore operation.
  static bool answer(void (*operation)(const DataSynchronizer::Callback&)) {
    // Starts empty so that a callback that never ran can be told apart from an answer of false.
    // The callback refers to this local, so it must run before the function returns.
    std::optional<bool> answered;
    operation([&answered](bool flag) { answered = flag; });
    EXPECT_TRUE(answered.has_value()) << "answers within the call";
    return answered.value_or(false);
  }
};

TEST_F(DataSynchronizerTest, TutorialIsCompleteFromTheFifthNormalQuest) {
  // A quest slot without an index counts as not complete, and 4 is still one short. The operation
  // answers true in all three cases, so its flag says nothing about the tutorial.
  for (const auto& [slot, complete] : std::vector<std::pair<json, bool>>{
           {json::object(), false}, {{{"lastNormalIndex", 4}}, false}, {{{"lastNormalIndex", 5}}, true}}) {
    openSave({{"quest", slot}});
    EXPECT_TRUE(answer(&DataSynchronizer::synchronizeQuestData));
    EXPECT_EQ(UserDataManager::getInstance().user()->isCompletedTutorial(), complete) << slot;
  }
}

TEST_F(DataSynchronizerTest, ReturningPlayerWithoutAnInventoryGetsNoStarterItems) {
  loadItemTable({{"Costumes", {{{"code", "QXCOTM0000"}, {"type", "costume"}, {"isOpen", 1}}}}});
  openSave({{"nick", "빵집"}});
  EXPECT_FALSE(answer(&DataSynchronizer::synchronizeItemData));
  EXPECT_EQ(stockOf("QXCOTM0000"), 0);

  // Only this flag changes between the two calls. The save still has no inventory and the answer
  // stays false, but now the open costume is granted once.
  GameConstants::NEW_USER = true;
  EXPECT_FALSE(answer(&DataSynchronizer::synchronizeItemData));
  EXPECT_EQ(stockOf("QXCOTM0000"), 1);
}

TEST_F(DataSynchronizerTest, TheMapIsGivenItsWholeSlotAndAnsweredByWhetherItHoldsAText) {
  std::vector<json> built;
  PlayerMapRestoreHooks::getInstance().initUserMap = [&built](const json& savedMap) { built.push_back(savedMap); };
  // The last case stands for a save without a map slot, where the hook is still called and
  // receives null. Neighbouring cases differ, so built.back() can't match by way of the previous
  // call.
  const std::vector<std::pair<json, bool>> cases{{{{"mapData", "(1,2)"}, {"startPoint", "x"}}, true},
                                                 {{{"mapData", ""}}, false},
                                                 {{{"currentSize", 3}}, false},
                                                 {json(), false}};
  for (const auto& [map, usedSave] : cases) {
    openSave(map.is_null() ? json::object() : json{{"map", map}});
    EXPECT_EQ(answer(&DataSynchronizer::synchronizeUserData), usedSave) << map;
    EXPECT_EQ(built.back(), map);
  }
}

TEST_F(DataSynchronizerTest, MachineNumberNGetsMemberNAndOddMembersAreSkipped) {
  std::map<std::string, std::map<int, json>> restored;
  // Offers three machines per kind, numbered from 1. The setters outlive this call, so they copy
  // the kind and number and refer only to the outer map.
  PlayerMapRestoreHooks::getInstance().machines = [&restored](const std::string& kind) {
    std::vector<PlayerMapRestoreHooks::MachineRecordSetter> setters;
    for (int number = 1; number <= 3; ++number)
      setters.push_back([&restored, kind, number](const json& record) { restored[kind][number] = record; });
    return setters;
  };
  const json oven1 = {{"state", 1}};
  const json oven3 = {{"state", 3}};
  // Members are JSON texts, parsed before a setter sees them. With three ovens, "1" and "3" are
  // applied, "2" is empty, "4" and "5" have no machine, and the remaining names are not machine
  // numbers.
  openSave({{"oven", {{"1", oven1.dump()}, {"2", ""}, {"3", oven3.dump()}, {"4", oven1.dump()}, {"5", "{}"},
                      {"jx", oven1.dump()}, {"TG", oven1.dump()}, {"0", oven1.dump()}, {"x1", oven1.dump()}}},
            {"stand", {{"2", "[1]"}, {"3", "not json"}}},
            {"freezer", {{"1", oven3.dump()}}}});
  // Answers true although no stand member is usable, so the flag does not tell whether a machine
  // was restored.
  EXPECT_TRUE(answer(&DataSynchronizer::synchronizeStandData));
  EXPECT_TRUE(answer(&DataSynchronizer::synchronizeFreezerData));
  EXPECT_TRUE(answer(&DataSynchronizer::synchronizeOvenData));

  EXPECT_EQ(restored["oven"], (std::map<int, json>{{1, oven1}, {3, oven3}}));
  EXPECT_TRUE(restored["stand"].empty()) << "members that are not JSON objects leave the machines as placed";
  EXPECT_EQ(restored["freezer"], (std::map<int, json>{{1, oven3}}));
}

}  // namespace
}  // namespace velku::test
