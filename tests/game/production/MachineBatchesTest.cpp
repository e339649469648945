/*
 * Checks the batches that carry out work on ovens, stands and freezers, first as lists of step
 * names and then by running them. Work is started by a request or a tap on the machine, or by
 * starting a batch with hand-made parameters, and its effect is read from the machine's state, the
 * item stock, the popups and the local save slots. A slot groups the machines of one kind by
 * number, with a machine's record stored as JSON text, so most checks of saved data parse twice.
 * Failure cases empty the slots beforehand, so that a slot still null afterwards proves nothing
 * was saved.
 */
#include <functional>

#include <gtest/gtest.h>

#include "batch/ItemLists.h"
#include "batch/production/MachineSaveSteps.h"
#include "batch/production/MaterialBatches.h"
#include "batch/production/OvenBatches.h"
#include "batch/production/StandBatches.h"
#include "data/ItemDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/storage/SaveDataClassification.h"
#include "data/vo/BreadGroupVO.h"
#include "data/vo/CostumeVO.h"
#include "game/production/MachineFixture.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchProcessor.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku::test {
namespace {

using P = BatchParameterType;
using Names = std::vector<std::string>;

class MachineBatchesTest : public MachineTest {
 protected:
  // The shared recipe object, so experience gained in a batch can be read back through it.
  static BreadGroupPtr butterBread() {
    return std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("QXBREAD0022"));
  }
  // Works on a clone, because setting the count on the recipe's current bread would change the
  // shared data for later bakes.
  static BreadPtr batchOf(int pieces) {
    BreadPtr bread = butterBread()->currentBread()->clone();
    bread->setCnt(pieces);
    return bread;
  }
  static std::shared_ptr<MaterialOrderVO> order(const std::string& code) {
    return std::dynamic_pointer_cast<MaterialOrderVO>(ItemDataManager::getInstance().findItemByCode(code));
  }
  // Taps the machine's middle on the stage.
  void tap(const Machine& machine) {
    // The point lies at the horizontal centre and at 80 percent of the picture's height.
    const platform::Rectangle bounds = machine.furnitureImg()->getBounds(nullptr);
    tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height * 0.8f);
  }
  // Writes null over the three kinds of slot. It has to run after setSaveData and before the batch
  // under test for a null slot to be meaningful.
  static void clearSlots() {
    for (const auto& kind : {SaveDataClassification::OVEN, SaveDataClassification::STAND, SaveDataClassification::FREEZER})
      LocalSlots::save(kind, nullptr);
  }
};

TEST_F(MachineBatchesTest, EachBatchRunsItsStepsInOrder) {
  const Names gaugeEnd{"HandleErrorTask", "StopGaugeTask"};
  struct Case {
    const char* batch;
    BatchPtr made;
    Names steps;
  };
  // Step order carries the rules of each batch. The gauge starts first and stops last in every
  // row. A bake changes the oven before the material is taken, whereas a revive takes the payment
  // first. Where a row has a rollback step, its backup comes before the change and the rollback
  // before the save, so a failed change is undone before anything could be written.
  const std::vector<Case> cases{
      {"bake", std::make_shared<BreadBakeBatch>(oven()),
       {"StartGaugeTask", "BreadBakeTask", "UpdateBakeryQuestStatusTask", "CallOvenStartPageTask", "LoseItemTask",
        "UpdateMaterialUITask", "UpdateExpUITask", "DrawFadeEffectTask", "SaveAllOvenDataTask", "HandleErrorTask",
        "StopGaugeTask"}},
      {"premium bake", std::make_shared<PremiumBreadBakeBatch>(oven()),
       {"StartGaugeTask", "BreadBakeTask", "UpdateBakeryQuestStatusTask", "CallOvenStartPageTask", "CallUseCashPageTask",
        "LoseItemTask", "UpdateMaterialUITask", "UpdateExpUITask", "UpdateRightTopUITask", "DrawFadeEffectTask",
        "SaveAllOvenDataTask", "HandleErrorTask", "StopGaugeTask"}},
      {"oven harvest", std::make_shared<BreadHarvestBatch>(oven(), stand()),
       {"StartGaugeTask", "StandStartSellingTask", "UpdateBakeryQuestStatusTask", "BreadHarvestTask",
        "CallOvenHarvestPageTask", "HarvestBreadPostActionTask", "GetItemTask", "UpdateRightTopUITask",
        "UpdateLeftTopUITask", "PopOutItemTask", "DrawFadeEffectTask", "GainBreadExpTask", "SaveAllOvenDataTask",
        "SaveAllStandDataTask", "HandleErrorTask", "StopGaugeTask"}},
      {"oven hurry", std::make_shared<BreadCompleteImmediatelyBatch>(oven()),
       {"StartGaugeTask", "BreadCompleteImmediatelyTask", "CallOvenCompleteImmediatelyPageTask", "LoseItemTask",
        "UpdateRightTopUITask", "HandleErrorTask", "SaveAllOvenDataTask", "StopGaugeTask"}},
      {"oven revive", std::make_shared<BreadReviveBatch>(oven()),
       {"StartGaugeTask", "LoseItemTask", "BreadReviveTask", "SaveOvenStateTask", "SaveAllOvenDataTask",
        "HandleErrorTask", "StopGaugeTask"}},
      {"oven clear", std::make_shared<BreadClearBatch>(oven()),
       {"StartGaugeTask", "BackupOvenStateTask", "BreadClearTask", "CallOvenUpdatePageTask", "RollbackOvenStateTask",
        "SaveAllOvenDataTask", "HandleErrorTask", "StopGaugeTask"}},
      {"stand harvest", std::make_shared<StandHarvestBatch>(stand()),
       {"StartGaugeTask", "UpdateStandQuestStatusTask", "StandHarvestTask", "CallStandHarvestPageTask", "GetItemTask",
        "UpdateRightTopUITask", "UpdateExpUITask", "PopOutItemTask", "SaveAllStandDataTask", "DrawFadeEffectTask",
        "StopGaugeTask"}},
      {"stand clear", std::make_shared<StandClearBatch>(stand()),
       {"StartGaugeTask", "BackupStandStateTask", "StandClearTask", "CallStandUpdatePageTask", "RollbackStandStateTask",
        "SaveArchiveDataTask", "SaveAllStandDataTask", "HandleErrorTask", "StopGaugeTask"}},
      {"stand hurry", std::make_shared<StandCompleteImmediatelyBatch>(stand()),
       {"StartGaugeTask", "BackupStandStateTask", "StandCompleteImmediatelyTask", "CallStandCompleteImmediatelyPageTask",
        "LoseItemTask", "UpdateRightTopUITask", "RollbackStandStateTask", "HandleErrorTask", "SaveAllStandDataTask",
        "StopGaugeTask"}},
      {"stand update", std::make_shared<UpdateStandDataBatch>(stand()),
       {"StartGaugeTask", "CallStandUpdatePageTask", "SaveAllStandDataTask", "SaveArchiveDataTask", "HandleErrorTask",
        "StopGaugeTask"}},
      {"material order", std::make_shared<MaterialOrderBatch>(freezer()),
       {"StartGaugeTask", "MaterialOrderTask", "UpdateMaterialQuestStatusTask", "CallFreezerStartPageTask", "LoseItemTask",
        "UpdateRightTopUITask", "DrawFadeEffectTask", "SaveAllFreezerDataTask", "HandleErrorTask", "StopGaugeTask"}},
      {"material harvest", std::make_shared<MaterialHarvestBatch>(freezer()),
       {"StartGaugeTask", "MaterialHarvestTask", "UpdateMaterialQuestStatusTask", "CallFreezerHarvestPageTask",
        "MaterialHarvestPostActionTask", "GetItemTask", "UpdateMaterialUITask", "UpdateExpUITask", "PopOutItemTask",
        "DrawFadeEffectTask", "SaveAllFreezerDataTask", "HandleErrorTask", "StopGaugeTask"}},
      {"material clear", std::make_shared<MaterialClearBatch>(freezer()),
       {"StartGaugeTask", "MaterialClearTask", "CallFreezerUpdatePageTask", "SaveAllFreezerDataTask", "StopGaugeTask"}},
      {"material hurry", std::make_shared<MaterialCompleteImmediatelyBatch>(freezer()),
       {"StartGaugeTask", "BackupFreezerStateTask", "MaterialCompleteImmediatelyTask",
        "CallFreezerCompleteImmediatelyPageTask", "LoseItemTask", "UpdateRightTopUITask", "RollbackFreezerStateTask",
        "SaveAllFreezerDataTask", "HandleErrorTask", "StopGaugeTask"}},
      {"material revive", std::make_shared<MaterialReviveBatch>(freezer()),
       {"StartGaugeTask", "LoseItemTask", "MaterialReviveTask", "SaveFreezerStateTask", "SaveAllFreezerDataTask",
        "HandleErrorTask", "StopGaugeTask"}},
  };
  // Whole lists are compared, so an added, dropped or moved step fails the row that is named in
  // the message.
  for (const auto& c : cases) EXPECT_EQ(stepNames(*c.made), c.steps) << c.batch;
}

TEST_F(MachineBatchesTest, ABakeStartsThenPaysAndSavesTheOven) {
  // Enough for one bake but not two: 7 less the 5 for butter bread leaves 2.
  ItemDataManager::getInstance().getItem("IT00001", 7);
  oven()->requestBreadBaking(butterBread()->currentBread());
  EXPECT_EQ(oven()->state(), "baking");
  EXPECT_TRUE(oven()->gaugeOnProgress());
  EXPECT_EQ(stock("IT00001"), 2);
  // The slot must hold exactly the text of the oven's current save data, which shows that saving
  // happened after the state had changed.
  EXPECT_EQ(slot("oven")["1"], oven()->saveData().dump());
  // The gauge runs for a moment after the batch is started; 1.1 is long enough for it to finish.
  runFor(1.1);
  EXPECT_FALSE(oven()->gaugeOnProgress());

  // The oven is emptied so that the second request is refused for its material, 2 against 5, and
  // not because the oven is busy.
  oven()->cleanUpBread();
  oven()->requestBreadBaking(butterBread()->currentBread());
  EXPECT_EQ(oven()->state(), "stand_by") << "too little material: no bake";
  EXPECT_EQ(stock("IT00001"), 2);
  EXPECT_NE(ToastPopup::instance(), nullptr);
}

TEST_F(MachineBatchesTest, APremiumBakeIsSavedSoThatARestartKeepsIt) {
  // The premium bake costs 2 cash, so 3 leaves 1.
  ItemDataManager::getInstance().getItem("MN00002", 3);
  oven()->requestBreadBaking(butterBread()->premiumBread());
  EXPECT_EQ(ItemDataManager::getInstance().cashCnt(), 1);
  // The oven's record is stored as text inside the slot, hence the second parse. Its "btype" is
  // what tells a premium bake from an ordinary one with the same recipe code.
  const nlohmann::json saved = nlohmann::json::parse(slot("oven")["1"].get<std::string>());
  EXPECT_EQ(saved["state"], "baking");
  EXPECT_EQ(saved["btype"], "premium");
}

TEST_F(MachineBatchesTest, AFinishedBakeGoesToTheFirstFreeStandAndPaysItsExperience) {
  // The oven is put straight into the finished state from a saved record, which avoids waiting for
  // a bake.
  oven()->setSaveData(record("bake_done", 0, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 5}}));
  // Occupying the first stand forces the harvest to look further and take the second.
  stand()->startSelling(batchOf(5));
  const int experience = stock("IT00002");
  const int recipeExp = butterBread()->exp();
  tap(*oven());
  EXPECT_EQ(oven()->state(), "stand_by");
  EXPECT_FALSE(oven()->bread());
  EXPECT_EQ(stand(1)->state(), "selling") << "the first stand was busy";
  EXPECT_EQ(stand(1)->bread()->cnt(), 5);
  EXPECT_EQ(stock("IT00002"), experience + 1);
  EXPECT_EQ(butterBread()->exp(), recipeExp + 1);
  // Slot numbers start at 1 while the stand helper counts from 0, so stand(1) is stored under "2".
  // One harvest writes the stand, the oven and the recipe's experience.
  EXPECT_EQ(nlohmann::json::parse(slot("stand")["2"].get<std::string>())["state"], "selling");
  EXPECT_EQ(nlohmann::json::parse(slot("oven")["1"].get<std::string>())["state"], "stand_by");
  EXPECT_EQ(slot("bread")["QXBREAD0022"]["exp"], recipeExp + 1);
  runFor(1.1);

  // Both stands are now selling, so the same tap has nowhere to put the bread. It must stay in the
  // oven, still finished, with a toast to explain.
  oven()->setSaveData(record("bake_done", 0, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 5}}));
  tap(*oven());
  EXPECT_EQ(oven()->state(), "bake_done") << "no free stand";
  EXPECT_NE(ToastPopup::instance(), nullptr);
}

TEST_F(MachineBatchesTest, TheRecipeToastShowsOnlyWhenTheExperienceReachesTheLevel) {
  // A harvested batch gives 1 recipe experience. Starting 2 below the maximum, the first round
  // ends 1 short, the second reaches it and shows the toast, and the third must stay silent
  // because the maximum was already reached.
  butterBread()->setExp(butterBread()->maxExp() - 2);
  for (const bool toast : {false, true, false}) {
    // The toast of the round before has to go, or its instance would be taken for a new one.
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    auto param = std::make_shared<BatchParam>();
    // The task runs alone here, so the test supplies the result and the bread that it works from.
    param->set(P::RESULT, true);
    param->set(P::BREAD, batchOf(5));
    auto batch = std::make_shared<BatchProcessManager>();
    batch->addBatchProcess(std::make_shared<GainBreadExpTask>());
    batch->startBatch(param);
    EXPECT_EQ(ToastPopup::instance() != nullptr, toast) << butterBread()->exp();
  }
}

TEST_F(MachineBatchesTest, ASoldOutStandPaysTheWholeBatchAndTheCostume) {
  // The costume's coinStat and expStat are included in the gold and experience expected below.
  ItemDataManager::getInstance().setWearingCloth(std::make_shared<CostumeVO>(
      nlohmann::json{{"code", "QXCOTM9000"}, {"type", "costume"}, {"coinStat", 3}, {"expStat", 2}}));
  stand()->startSelling(batchOf(5));
  // The count falls to 2 after selling began with 5. The payment must still be for the 5 pieces
  // put on sale, not for what is left on the stand.
  stand()->bread()->setCnt(2);
  stand()->completeImmediately();
  const int gold = stock("MN00001");
  const int experience = stock("IT00002");
  tap(*stand());
  EXPECT_EQ(stock("MN00001"), gold + 63);
  EXPECT_EQ(stock("IT00002"), experience + 3);
  EXPECT_EQ(stand()->state(), "stand_by");
  EXPECT_EQ(nlohmann::json::parse(slot("stand")["1"].get<std::string>())["state"], "stand_by");
}

TEST_F(MachineBatchesTest, AFailedHurryIsRolledBackAndNotSaved) {
  // Restored 10 into the sale with 20 to go, the figure that the rollback has to bring back.
  stand()->setSaveData(record("selling", 10, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 5}}));
  clearSlots();
  auto param = std::make_shared<BatchParam>();
  // No cash is given to the player in this test, so the price of 1 cannot be paid and the batch
  // ends with a false result after the stand was already completed.
  param->set(P::COST, ItemVO::makeAmount("MN00002", 1));
  param->set(P::TARGET, std::shared_ptr<GameObject>(stand()));
  std::make_shared<StandCompleteImmediatelyBatch>(stand())->startBatch(param);
  EXPECT_EQ(param->get<bool>(P::RESULT), false);
  EXPECT_EQ(stand()->state(), "selling");
  // The state alone would not prove the rollback: the remaining time must also be what it was,
  // with the sale still counted from its stored start.
  EXPECT_NEAR(stand()->totalTime() - stand()->currentTime(), 20, 1e-6) << "measured from the stored start";
  EXPECT_TRUE(slot("stand").is_null());
}

TEST_F(MachineBatchesTest, AFailedFreezerHurryReturnsToItsDeliveryUnsaved) {
  freezer()->setSaveData(record("delivering", 10, {{"material", "QXMETL0001"}}));
  // Read after the record is restored and before the hurry, so that the comparison below shows the
  // rollback returning to the very same start time.
  const double started = freezer()->startTime();
  clearSlots();
  auto param = std::make_shared<BatchParam>();
  param->set(P::COST, ItemVO::makeAmount("MN00002", 1));
  param->set(P::TARGET, std::shared_ptr<GameObject>(freezer()));
  std::make_shared<MaterialCompleteImmediatelyBatch>(freezer())->startBatch(param);
  EXPECT_EQ(freezer()->state(), "delivering");
  EXPECT_EQ(freezer()->startTime(), started);
  // The delivery takes 60 and was 10 along, so 50 must remain.
  EXPECT_NEAR(freezer()->totalTime() - freezer()->currentTime(), 50, 1e-6);
  EXPECT_TRUE(slot("freezer").is_null());
}

TEST_F(MachineBatchesTest, AShortStockStartsNoWorkAndTellsThePlayer) {
  struct Case {
    const char* what;
    std::function<void()> request;
    std::function<std::string()> state;
  };
  // The rows differ in what is short: material, cash or gold. The state is read through a function
  // because it has to be taken after the request.
  const std::vector<Case> cases{
      {"material for a bake", [] { oven()->requestBreadBaking(butterBread()->currentBread()); }, [] { return oven()->state(); }},
      {"cash for a premium bake", [] { oven()->requestBreadBaking(butterBread()->premiumBread()); }, [] { return oven()->state(); }},
      {"gold for an order", [] { freezer()->requestMaterialOrder(order("QXMETL0002")); }, [] { return freezer()->state(); }},
  };
  for (const auto& c : cases) {
    // Clearing the layer makes sure that a message found afterwards belongs to this row.
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    c.request();
    EXPECT_EQ(c.state(), "stand_by") << c.what;
    EXPECT_GT(RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER)->numChildren(), 0) << c.what << ": a message";
  }
}

TEST_F(MachineBatchesTest, ARollbackUsesOnlyABackupOfItsOwnBatch) {
  stand()->setSaveData(record("selling", 10, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 5}}));
  // The backup is made directly on the stand, outside the batch that is run next.
  stand()->backupState();
  stand()->completeImmediately();
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<RollbackStandStateTask>(stand()));
  // This batch has a rollback step but no backup step and starts with fresh parameters. Restoring
  // here would put a sold-out stand back to selling, so the older backup must be ignored.
  batch->startBatch(std::make_shared<BatchParam>());
  EXPECT_EQ(stand()->state(), "sold_out") << "a take-out's rollback does not bring back an earlier batch's backup";
}

TEST_F(MachineBatchesTest, APaidReviveReachesTheKindsSlotBesideTheStrayOne) {
  // Exactly the price of one revive, so the second attempt below finds nothing left to pay with.
  ItemDataManager::getInstance().getItem("MN00002", 10);
  freezer()->setSaveData(record("gone_sick", 0, {{"material", "QXMETL0002"}}));
  auto param = std::make_shared<BatchParam>();
  param->set(P::COST, ItemVO::makeAmount("MN00002", 10));
  std::make_shared<MaterialReviveBatch>(freezer())->startBatch(param);
  EXPECT_EQ(freezer()->state(), "delivered");
  // The same freezer is stored in two shapes: as an object in its own slot, and as text under its
  // number in the slot for the kind. Hence one check reads the state directly and the next one
  // parses first.
  EXPECT_EQ(slot("freezer1")["state"], "delivered") << "the stray slot holds the record as an object";
  EXPECT_EQ(nlohmann::json::parse(slot("freezer")["1"].get<std::string>())["state"], "delivered");

  freezer()->setSaveData(record("gone_sick", 0, {{"material", "QXMETL0002"}}));
  std::make_shared<MaterialReviveBatch>(freezer())->startBatch(param);
  // After the refused payment the freezer stays as it was, and its own slot must say so too
  // instead of keeping the "delivered" of the first run.
  EXPECT_EQ(freezer()->state(), "gone_sick") << "no cash left";
  EXPECT_EQ(slot("freezer1")["state"], "gone_sick");
}

TEST_F(MachineBatchesTest, AnOrderPaysItsPriceAndAHarvestStaysWithinTheMaterialLimit) {
  ItemDataManager& items = ItemDataManager::getInstance();
  // getItem adds to the stock, so the difference is passed to end at exactly 5, the price of this
  // order. The later calls set the material in the same way, with a negative amount when the stock
  // has to shrink.
  items.getItem("MN00001", 5 - stock("MN00001"));
  freezer()->requestMaterialOrder(order("QXMETL0001"));
  EXPECT_EQ(stock("MN00001"), 0);
  EXPECT_EQ(freezer()->state(), "delivering");
  EXPECT_NEAR(freezer()->totalTime(), 60, 1e-9);
  EXPECT_EQ(nlohmann::json::parse(slot("freezer")["1"].get<std::string>())["state"], "delivering");
  // One more than the delivery time of 60, so the order has arrived.
  runFor(61);

  // An order of 5 on a stock 5 below the limit fits exactly; one more unit asks to throw it away.
  const int limit = over().materialLimitSum();
  // With 5 free the stock goes from limit - 5 to the limit exactly and the harvest is allowed.
  // With 4 free it would end at limit + 1, so the stock stays untouched, the freezer keeps the
  // delivery and a question appears.
  for (const auto& [headroom, harvested] : std::vector<std::pair<int, bool>>{{5, true}, {4, false}}) {
    freezer()->setSaveData(record("delivered", 0, {{"material", "QXMETL0001"}}));
    items.getItem("IT00001", limit - headroom - stock("IT00001"));
    tap(*freezer());
    EXPECT_EQ(freezer()->state() == "stand_by", harvested) << headroom;
    EXPECT_EQ(stock("IT00001"), harvested ? limit : limit - headroom);
    EXPECT_EQ(ChoiceToastPopup::instance() != nullptr, !harvested);
    runFor(1.1);
  }
}

TEST_F(MachineBatchesTest, SlotsHoldEveryMachineByItsNumber) {
  // Lists the keys of a slot and marks those without a record with an equals sign. JSON objects
  // iterate in key order, so digits come before capitals and capitals before small letters,
  // whatever the order of writing.
  const auto keys = [](const nlohmann::json& value) {
    Names found;
    for (const auto& [key, member] : value.items()) found.push_back(key + (member == "" ? "=" : ""));
    return found;
  };
  EXPECT_EQ(keys(SaveAllMachineDataTask::slotValue("freezer")), (Names{"1", "TG", "jx"})) << "one freezer, limit 1";
  // With the stands gone, their two numbers are still written as vacant entries, so the slot does
  // not shrink with the room.
  for (const auto& object : over().findSubObjectsByType("stand")) over().removeSubObject(object);
  EXPECT_EQ(keys(SaveAllMachineDataTask::slotValue("stand")), (Names{"1=", "2=", "TG", "jx"}));
  // Four stands give four numbers: the slot grows beyond the two vacant entries of the step
  // before.
  for (int y : {2, 4, 6, 8}) over().addSubObject(piece("QXDECO0006", IntegerPair(12, y)));
  EXPECT_EQ(keys(SaveAllMachineDataTask::slotValue("stand")), (Names{"1", "2", "3", "4", "TG", "jx"}));
  // A second freezer goes to column 8. The one at column 7 keeps number 1 although its row, 11, is
  // higher than the newcomer's 9.
  over().addSubObject(piece("QXDECO0255", IntegerPair(3 + 5, 9)));
  const auto freezers = SaveAllMachineDataTask::slotValue("freezer");
  EXPECT_EQ(nlohmann::json::parse(freezers["1"].get<std::string>())["pos"], "(7,11)") << "709 before 809";
  EXPECT_EQ(nlohmann::json::parse(freezers["2"].get<std::string>())["pos"], "(8,9)");
  EXPECT_EQ(freezers["jx"], UserDataManager::getInstance().user()->uid());

  // The two save steps differ in what they report: the stand step leaves the result unset, while
  // the oven step sets it to true. The stand step has to run first, since both share these
  // parameters and a result once set would hide the difference.
  auto param = std::make_shared<BatchParam>();
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<SaveAllStandDataTask>());
  batch->startBatch(param);
  EXPECT_FALSE(param->has(P::RESULT));
  batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<SaveAllOvenDataTask>());
  batch->startBatch(param);
  EXPECT_EQ(param->get<bool>(P::RESULT), true);
}

}  // namespace
}  // namespace velku::test
