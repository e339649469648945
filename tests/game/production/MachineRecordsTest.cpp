/*
 * Restores ovens, stands and freezers from hand-built save records and checks the state, times,
 * bread and notices that result. Start times are counted back from the game clock, so the elapsed
 * part of a job is known exactly and the remaining part follows from the recipe or the material.
 * The tables of cases reuse the same machine, so a restore must replace whatever the previous case
 * left behind. The later tests look at the local notice of a machine kind, which depends on all
 * machines of that kind and not just on the one restored last.
 */
#include <gtest/gtest.h>

#include "data/ItemDataManager.h"
#include "data/QuestDataManager.h"
#include "data/storage/SaveDataClassification.h"
#include "data/vo/BreadGroupVO.h"
#include "game/production/MachineFixture.h"
#include "service/PushContext.h"

namespace velku::test {
namespace {

using MachineRecordsTest = MachineTest;

BreadGroupPtr butterBread() {
  // Returns the recipe group held by ItemDataManager, not a copy, so a level set on it also counts
  // for later restores. The cast gives null if the code belongs to another kind of item.
  return std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("QXBREAD0022"));
}

TEST_F(MachineRecordsTest, AnOvenRecordRestoresByItsState) {
  struct Case {
    const char* what;
    nlohmann::json record;
    bool tutorial;
    int recipeLevel;
    std::string state;
    double total;
    double current;
    int pieces;
    int sellPrice;
  };
  const auto baking = [](double ago, const char* btype = "bread", int count = 5) {
    return record("baking", ago, {{"bread", "QXBREAD0022"}, {"btype", btype}, {"cnt", count}});
  };
  // The ordinary recipe bakes for 30 s: started 31 s ago it is done, started 12 s ago it stands at
  // 12 of 30. Premium takes 120 s, so 100 s ago is still baking. An empty btype bakes like
  // "bread". States and recipes that are not known end in stand_by without bread, while in the
  // tutorial the bake keeps its state but has no time to count.
  const std::vector<Case> cases{
      {"uncontrollable is idle", record("uncontrollable", 0), false, 1, "stand_by", 0, 0, 0, 0},
      {"overdue", baking(31), false, 1, "bake_done", 0, 0, 5, 12},
      {"time left", baking(12), false, 1, "baking", 30, 12, 5, 12},
      {"in the tutorial", baking(12), true, 1, "baking", 0, 0, 5, 12},
      {"a levelled recipe bakes its new row", baking(12), false, 2, "baking", 30, 12, 5, 16},
      {"premium", baking(100, "premium"), false, 1, "baking", 120, 100, 5, 40},
      {"any other btype", baking(12, ""), false, 1, "baking", 30, 12, 5, 12},
      {"done keeps its count", record("bake_done", 0, {{"bread", "QXBREAD0022"}, {"cnt", 3}}), false, 1, "bake_done", 0, 0, 3, 12},
      {"burnt", record("over_bake", 0, {{"bread", "QXBREAD0022"}, {"cnt", 5}}), false, 1, "over_bake", 0, 0, 5, 12},
      {"unknown recipe", record("baking", 12, {{"bread", "QXBREAD9999"}, {"cnt", 5}}), false, 1, "stand_by", 0, 0, 0, 0},
      {"unknown state", record("melting", 0), false, 1, "stand_by", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Flag and level are set before the restore because it reads both, and set again for each case
    // so that a tutorial or a level 2 does not carry over to the next.
    UserDataManager::getInstance().user()->setIsCompletedTutorial(!c.tutorial);
    butterBread()->setLevel(c.recipeLevel);
    oven()->setSaveData(c.record);
    EXPECT_EQ(oven()->state(), c.state);
    EXPECT_EQ(oven()->name(), "oven_" + c.state);
    EXPECT_NEAR(oven()->totalTime(), c.total, 1e-6);
    EXPECT_NEAR(oven()->currentTime(), c.current, 1e-6);
    // A machine standing by has no bread, which counts as 0 pieces at price 0.
    EXPECT_EQ(oven()->bread() ? oven()->bread()->cnt() : 0, c.pieces);
    EXPECT_EQ(oven()->bread() ? oven()->bread()->sellPrice() : 0, c.sellPrice);
    // What is saved again is the state reached, not the one read: "uncontrollable" comes back as
    // "stand_by", an overdue "baking" as "bake_done".
    EXPECT_EQ(oven()->saveData()["state"], c.state);
  }
}

// A record whose fields are of the wrong type is that machine's fault alone: it stands by.
TEST_F(MachineRecordsTest, ARecordOfWrongTypesLeavesItsMachineStandingBy) {
  const nlohmann::json records[] = {{{"state", 5}},
                                    {{"state", nlohmann::json::array()}},
                                    {{"state", "selling"}, {"bread", 22}, {"cnt", "x"}},
                                    {{"state", "stand_by"}, {"helper", {{"uid", 1}, {"tdb", nlohmann::json::object()}}}},
                                    {{"state", nullptr}, {"startTime", "soon"}}};
  for (const auto& saved : records) {
    SCOPED_TRACE(saved.dump());
    // All three machines get the same record, so a value that is wrong for one may simply be an
    // unknown state for another, such as "selling" for the oven. An exception that escaped from a
    // restore would fail the test as well.
    oven()->setSaveData(saved);
    stand()->setSaveData(saved);
    freezer()->setSaveData(saved);
    EXPECT_EQ(oven()->state(), "stand_by");
    EXPECT_EQ(stand()->state(), "stand_by");
    EXPECT_EQ(freezer()->state(), "stand_by");
  }
}

TEST_F(MachineRecordsTest, AnOverdueBakeCompletesWithItsSoundAndNotification) {
  // A 30 s bake started 40 s ago ended 10 s before the restore, yet it has to go through the same
  // completion as a bake that ends in play.
  oven()->setSaveData(record("baking", 40, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 5}}));
  EXPECT_TRUE(playing(Oven::DONE_SOUND));
  EXPECT_EQ(pending(PushContext::OVEN_COMPLETE_PUSH), nullptr) << "no oven bakes: the notice is cancelled";

  oven()->setSaveData(record("baking", 10, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 5}}));
  // 10 of 30 s had passed, so 20 s are left; the extra 0.1 s is one more frame to carry the timer
  // past its end.
  runFor(20.1);
  EXPECT_EQ(oven()->state(), "bake_done") << "the resumed timer ends the bake";
}

TEST_F(MachineRecordsTest, SellingTimeFollowsThePiecesLeft) {
  // A clone, so that changing its count leaves the recipe's own bread alone. The stand sells this
  // very object, which is how the setCnt calls below reach it.
  const BreadPtr bread = butterBread()->currentBread()->clone();
  bread->setCnt(5);
  stand()->startSelling(bread);
  EXPECT_NEAR(stand()->totalTime(), 30, 1e-9) << "5 pieces of 6 s";
  runFor(21);
  bread->setCnt(4);
  // The count is changed from outside, so the stand must be told. It starts over with 4 pieces of
  // 6 s, a total of 24 s, and drops the 21 s already run.
  stand()->updateSellTime();
  EXPECT_NEAR(stand()->totalTime(), 24, 1e-9);
  EXPECT_NEAR(stand()->currentTime(), 0, 1e-9);
  EXPECT_EQ(stand()->saveData()["startTime"], now()) << "the record measures the pieces left from the restart";
  EXPECT_EQ(stand()->saveData()["cnt"], 4);
  // 23.9 s and then 0.2 s put the end of the 24 s between two checks, so both a timer that is too
  // short and one that is too long are caught.
  runFor(23.9);
  EXPECT_EQ(stand()->state(), "selling");
  runFor(0.2);
  EXPECT_EQ(stand()->state(), "sold_out");

  const BreadPtr next = butterBread()->currentBread()->clone();
  next->setCnt(5);
  // Uses the other stand, as the first one is already sold out.
  stand(1)->startSelling(next);
  next->setCnt(0);
  stand(1)->updateSellTime();
  EXPECT_EQ(stand(1)->state(), "sold_out") << "a count of 0 sells out at once";
}

TEST_F(MachineRecordsTest, AStandRecordRestoresByItsState) {
  struct Case {
    const char* what;
    nlohmann::json record;
    std::string state;
    double left;
  };
  const auto selling = [](double ago, int count) {
    return record("selling", ago, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", count}});
  };
  // Five pieces take 30 s, so 10 s ago leaves 20 s and 31 s ago leaves nothing. A start in the
  // future is not added to the time left: it gives the full 30 s, not 130 s. A start that is no
  // number also gives the full 30 s. An unknown recipe clears the stand even when its state is
  // valid.
  const std::vector<Case> cases{
      {"time left", selling(10, 5), "selling", 20},
      {"overdue", selling(31, 5), "sold_out", 0},
      {"no pieces", selling(0, 0), "sold_out", 0},
      {"unknown recipe", record("sold_out", 0, {{"bread", "QXBREAD9999"}, {"cnt", 5}}), "stand_by", 0},
      {"start in the future", selling(-100, 5), "selling", 30},
      {"start not a number", {{"state", "selling"}, {"startTime", "soon"}, {"bread", "QXBREAD0022"}, {"cnt", 5}}, "selling", 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stand()->setSaveData(c.record);
    EXPECT_EQ(stand()->state(), c.state);
    // Compares the time left instead of the total and the elapsed time, so finished and idle
    // stands both count as 0.
    EXPECT_NEAR(stand()->totalTime() - stand()->currentTime(), c.left, 1e-6);
  }
}

TEST_F(MachineRecordsTest, AFreezerResumesOrDeliversFromItsStartTime) {
  freezer()->setSaveData(record("delivering", 59, {{"material", "QXMETL0001"}}));
  EXPECT_EQ(freezer()->state(), "delivering");
  EXPECT_NEAR(freezer()->totalTime() - freezer()->currentTime(), 1, 1e-6);
  // Exactly on the limit: with a 60 s delivery, 59 s ago has 1 s left and 60 s ago has already
  // arrived.
  freezer()->setSaveData(record("delivering", 60, {{"material", "QXMETL0001"}}));
  EXPECT_EQ(freezer()->state(), "delivered");
  EXPECT_EQ(freezer()->startTime(), now()) << "the delivery takes the restore time";
  freezer()->setSaveData(record("gone_sick", 0, {{"material", "QXMETL0002"}}));
  EXPECT_EQ(freezer()->name(), "freezer_gone_sick");
  freezer()->setSaveData(record("delivered", 0, {{"material", "QXMETL9999"}}));
  EXPECT_EQ(freezer()->state(), "stand_by");
  // An unknown material must not remain on the machine with a state that needs one; state and
  // material are dropped together.
  EXPECT_FALSE(freezer()->material());
}

TEST_F(MachineRecordsTest, NotificationsWaitForTheLastMachine) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    int id;
    int delay;
  };
  // The delay is in whole seconds and a fraction goes up: 119.6 becomes 120. Fifty pieces take 300
  // s, so the stands have 100 s and 250.4 s left and the longer one decides, giving 251. The
  // tutorial's bake has no time left to count and still gets a delay of 1.
  const std::vector<Case> cases{
      {"an oven with 119.6 s left", [] {
         oven()->setSaveData(record("baking", 0.4, {{"bread", "QXBREAD0022"}, {"btype", "premium"}, {"cnt", 5}}));
         oven()->calcOvenPushTime();
       }, PushContext::OVEN_COMPLETE_PUSH, 120},
      {"stands with 100 s and 250.4 s left", [] {
         stand()->setSaveData(record("selling", 200, {{"bread", "QXBREAD0022"}, {"cnt", 50}}));
         stand(1)->setSaveData(record("selling", 49.6, {{"bread", "QXBREAD0022"}, {"cnt", 50}}));
         stand(1)->calcStandPushTime();
       }, PushContext::STAND_COMPLETE_PUSH, 251},
      {"a baking oven in the tutorial", [] {
         UserDataManager::getInstance().user()->setIsCompletedTutorial(false);
         oven()->setSaveData(record("baking", 0, {{"bread", "QXBREAD0022"}, {"cnt", 5}}));
         oven()->calcOvenPushTime();
       }, PushContext::OVEN_COMPLETE_PUSH, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Run here and not while the table is built, so that one case's machines and tutorial flag are
    // not in place before their turn. The last case shares its id with the first, so its delay of
    // 1 must replace the earlier 120.
    c.setUp();
    ASSERT_NE(pending(c.id), nullptr);
    EXPECT_EQ(pending(c.id)->notification.delaySeconds, c.delay);
  }
}

TEST_F(MachineRecordsTest, TwoFreezersNameTheLaterMaterial) {
  // The shipped bakery has one freezer, so a second is put on the map; the size check guards the
  // two indexes used below.
  over().addSubObject(piece("QXDECO0255", IntegerPair(12, 7)));
  const auto both = machines<Freezer>(GameObjectType::FREEZER);
  ASSERT_EQ(both.size(), 2u);
  both[0]->setSaveData(record("delivering", 200, {{"material", "QXMETL0002"}}));
  both[1]->setSaveData(record("delivering", 300, {{"material", "QXMETL0003"}}));
  // Asked of one freezer, but the result has to take both into account: there is a single notice
  // for the kind.
  both[1]->calcFreezerPushTime();
  ASSERT_NE(pending(PushContext::FREEZER_COMPLETE_PUSH), nullptr);
  EXPECT_EQ(pending(PushContext::FREEZER_COMPLETE_PUSH)->notification.delaySeconds, 301);
  // rfind with a start of 0 can match only at the very beginning, so this tests that the body
  // starts with the given name.
  EXPECT_EQ(pending(PushContext::FREEZER_COMPLETE_PUSH)->notification.body.rfind("알뜰 세트 ", 0), 0u);
  both[0]->cleanUpMaterial();
  both[1]->cleanUpMaterial();
  // With no freezer delivering, the notice must be gone, although the test does not call
  // calcFreezerPushTime again.
  EXPECT_EQ(pending(PushContext::FREEZER_COMPLETE_PUSH), nullptr);
}

}  // namespace
}  // namespace velku::test
