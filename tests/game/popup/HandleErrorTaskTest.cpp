/*
 * Runs HandleErrorTask as the single step of a batch and reads what it leaves on the popup layer:
 * a toast text, a cash or heart dialog, or nothing. The input is a RESULT and an ERROR entry in a
 * fresh BatchParam, and the batch has to complete whatever they hold. Further tests look at the
 * keyed toast that may not pile up, at the steps chosen for an item code, and at the callback
 * behind the cash dialog's yes button. Popups live on a shared root, so a test that goes through
 * several cases clears or closes them before the next one.
 */
#include <any>
#include <fstream>
#include <optional>
#include <typeinfo>

#include <gtest/gtest.h>

#include "batch/BatchProcessManager.h"
#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/ui/ShowPopupTask.h"
#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "game/popup/PopupFixture.h"
#include "view/ui/UILabel.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {
namespace {

using nlohmann::json;

class HandleErrorTaskTest : public test::PopupTest {
 protected:
  // Each text is its own key in angle brackets with a {1} slot, so an expected string shows both
  // which key was chosen and what filled the slot. For IT00001 the pattern "<#ERR_MSG_000014>{1}"
  // becomes "<#ERR_MSG_000014>반죽", and that name comes from the item tables loaded here.
  void SetUp() override {
    PopupTest::SetUp();
    auto& items = ItemDataManager::getInstance();
    items.loadFromJson(readTable("ItemData.json"));
    items.loadDecoItemFromJson(readTable("DecoItemData.json"));
    for (const char* key : {"#ERR_MSG_000001", "#ERR_MSG_000005", "#ERR_MSG_000010", "#ERR_MSG_000011", "#ERR_MSG_000014",
                            "#ERR_MSG_000015", "#UI_TEXT_000069", "#UI_TEXT_000134"})
      TextDataManager::getInstance().setText(key, std::string("<") + key + ">{1}");
  }
  // json::parse throws on a missing file, because the stream then yields nothing, so no test goes
  // on with empty tables.
  static json readTable(const std::string& file) {
    std::ifstream in(std::string(VELKU_SOURCE_DIR) + "/content/embedded/json/" + file);
    return json::parse(in);
  }
  // The std::any holds exactly a shared_ptr<GameErrorVO>. A cast out of std::any matches the
  // stored type alone, so a null pointer of this type and a plain string are separate cases in the
  // table below.
  static std::any error(const std::string& code, const std::string& desc = "") {
    return std::make_shared<GameErrorVO>(code, desc);
  }
  // Runs a batch of the reporter alone; true when it completed.
  static bool report(std::optional<std::any> result, std::optional<std::any> error) {
    // A nullopt leaves the entry unset, which is a different input from false, 0 or a null record.
    auto param = std::make_shared<BatchParam>();
    if (result) param->set(BatchParameterType::RESULT, *result);
    if (error) param->set(BatchParameterType::ERROR, *error);
    auto batch = std::make_shared<BatchProcessManager>();
    batch->addBatchProcess(std::make_shared<HandleErrorTask>());
    // The flag is read as soon as startBatch returns, so the result is true just when the batch
    // ran to its end within the call. A step that waited for the player's answer would give false.
    bool completed = false;
    batch->startBatch(param, [&](BatchParamPtr) { completed = true; });
    return completed;
  }
  // The text of the toast on top of the popup layer, or the kind of dialog.
  static std::string shown() {
    // The last child is the newest popup. With an empty layer the index would be -1, so a popup
    // has to be there when this is called.
    const auto& top = popups()->getChildAt(popups()->numChildren() - 1);
    if (std::dynamic_pointer_cast<NotEnoughCashPopup>(top)) return "cash dialog";
    if (std::dynamic_pointer_cast<NotEnoughHeartPopup>(top)) return "heart dialog";
    auto toast = std::dynamic_pointer_cast<ToastPopup>(top);
    if (!toast) return "something else";
    return std::dynamic_pointer_cast<UILabel>(toast->findChildByID("descTf1"))->text();
  }
};

TEST_F(HandleErrorTaskTest, EachCodeShowsItsMessage) {
  using C = GameErrorCode;
  struct Case {
    const char* what;
    std::optional<std::any> result, error;
    // An empty string is not the same as none: a code without a text still puts up a toast, with
    // an empty label.
    std::optional<std::string> shown;  // none: nothing shown
  };
  const auto nothing = std::nullopt;
  // The first rows fix when an error is reported: RESULT must be present and false or 0, and ERROR
  // must not be missing or null. An error of a foreign type still gets a general toast. For
  // NOT_ENOUGH_ITEM the description is an item code, which turns into the item's name when a table
  // knows it and stays as it is otherwise, as with QXNOPE9999; some currency codes lead to a
  // dialog instead of a toast.
  const std::vector<Case> cases = {
      {"success with an error record", true, error(C::CONNECTION_ERROR), nothing},
      {"no result at all", std::nullopt, error(C::CONNECTION_ERROR), nothing},
      {"failure without an error", false, std::nullopt, nothing},
      {"an empty error record", false, std::shared_ptr<GameErrorVO>(), nothing},
      {"an error that is no record", false, std::string("oops"), "<#ERR_MSG_000015>{1}"},
      {"a failure written as 0", 0, error(C::CONNECTION_ERROR), "<#ERR_MSG_000010>{1}"},
      {"replaced attachment", false, error(C::NOT_STACKABLE_ITEM, "케이크"), "<#ERR_MSG_000001>케이크"},
      {"bad parameter", false, error(C::PARAM_INVALID_ERROR), "<#ERR_MSG_000011>{1}PRM_ER_0003"},
      {"invalid coupon", false, error(C::INVALID_COUPON), "<#UI_TEXT_000069>{1}"},
      {"a code without a text", false, error(C::ADDING_YOURSELF), ""},
      {"already received", false, error(C::ALREADY_RECEIVED), nothing},
      {"unknown error", false, error(C::UNKNOWN_ERROR), nothing},
      {"short of gold", false, error(C::NOT_ENOUGH_ITEM, "MN00001"), "<#UI_TEXT_000134>{1}"},
      {"short of material", false, error(C::NOT_ENOUGH_ITEM, "IT00001"), "<#ERR_MSG_000014>반죽"},
      {"short of furniture", false, error(C::NOT_ENOUGH_ITEM, "QXDECO0001"), "<#ERR_MSG_000014>베이직 바닥"},
      {"short of an unknown item", false, error(C::NOT_ENOUGH_ITEM, "QXNOPE9999"), "<#ERR_MSG_000014>QXNOPE9999"},
      {"short of cash", false, error(C::NOT_ENOUGH_ITEM, "MN00002"), "cash dialog"},
      {"short of event cash", false, error(C::NOT_ENOUGH_ITEM, "MN00005"), "cash dialog"},
      {"short of hearts", false, error(C::NOT_ENOUGH_ITEM, "MN00003"), "heart dialog"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(report(c.result, c.error)) << "the batch always goes on";
    EXPECT_EQ(popups()->numChildren(), c.shown ? 1 : 0);
    if (c.shown) {
      EXPECT_EQ(shown(), *c.shown);
    }
    // Without this the popup of one case would be counted in the next, which expects 0 or 1.
    root().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  }
}

// The second report comes while the first toast is open and adds nothing, because the toast is
// added under a key. The third must show again: had the key stayed taken after the tap, the layer
// would be empty.
TEST_F(HandleErrorTaskTest, TheHelpCountToastShowsOnceAtATimeAndNeverInTheTutorial) {
  const auto noHelpChance = [] { report(false, error(GameErrorCode::NO_HELP_CHANCE)); };
  noHelpChance();
  noHelpChance();
  ASSERT_EQ(popups()->numChildren(), 1);
  EXPECT_EQ(shown(), "<#ERR_MSG_000005>{1}");
  // Popups ignore taps until their pop-in has ended, so the clock has to pass that point before
  // the tap.
  advance(AbstractPopup::POP_IN_TIME + 0.01);
  tapAt(BACKDROP);
  noHelpChance();
  EXPECT_EQ(popups()->numChildren(), 1) << "closing the toast frees its key";

  // Emptied first, so that the count below tells of the last report alone.
  root().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  finishTutorial(false);
  noHelpChance();
  EXPECT_EQ(popups()->numChildren(), 0);
}

TEST_F(HandleErrorTaskTest, ADialogsBatchEndsWithThePackageOfferOfItsKind) {
  const struct {
    const char* item;
    const char* packageKey;  // null: a toast, no batch
  } cases[] = {{"MN00002", "cash_not_enough"},
               {"MN00005", "cash_not_enough"},
               {"MN00003", "heart_not_enough"},
               {"MN00001", nullptr},
               {"IT00001", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // The steps are examined without being run, since a probability of 0.25 can't be read off a
    // single run.
    const std::vector<BatchTaskPtr> steps = HandleErrorTask::dialogStepsFor(c.item);
    if (!c.packageKey) {
      EXPECT_TRUE(steps.empty());
      continue;
    }
    // Fatal on purpose, as both elements are indexed below.
    ASSERT_EQ(steps.size(), 2u);
    // Through a reference to a polymorphic object typeid gives the dynamic type, and the
    // comparison is exact: a class derived from ShowPopupTask would not pass.
    const AbstractBatchTask& first = *steps[0];
    EXPECT_EQ(typeid(first), typeid(ShowPopupTask));
    const auto offer = std::dynamic_pointer_cast<PushPackageItemTask>(steps[1]);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->key(), c.packageKey);
    EXPECT_DOUBLE_EQ(offer->prob(), 0.25);
  }
}

// Both answers close the dialog, but "no" must not call the opener, so two rounds leave the
// counter at 1.
TEST_F(HandleErrorTaskTest, YesInTheCashDialogOpensTheShop) {
  int shopsOpened = 0;
  HandleErrorTask::setCashShopOpener([&] { ++shopsOpened; });
  for (const auto* answer : {"no", "yes"}) {
    SCOPED_TRACE(answer);
    ASSERT_TRUE(report(false, error(GameErrorCode::NOT_ENOUGH_ITEM, "MN00002"))) << "no waiting for the answer";
    auto dialog = std::dynamic_pointer_cast<AbstractPopup>(popups()->getChildAt(0));
    advance(AbstractPopup::POP_IN_TIME + 0.01);
    // One side is a std::string so that the text is compared; two char pointers would compare
    // addresses.
    tapAt(answer == std::string("yes") ? yesOf(*dialog) : noOf(*dialog));
    EXPECT_EQ(popups()->numChildren(), 0);
  }
  EXPECT_EQ(shopsOpened, 1);
}

}  // namespace
}  // namespace velku
