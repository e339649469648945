/*
 * Follows letters from record to payment: how a record becomes an attachment, how delivery and the
 * save slot treat letters, and how the mailbox screen receives them. The LetterDataManager
 * singleton holds the letters, the help requests and the new flags, while payments end in the
 * catalogue's counts and the item slot. The first tests work on single letters, the middle ones on
 * the store and its restore, and the last ones run batches or tap rows in an open mailbox. Pointer
 * comparisons are used on purpose where it matters whether an item or letter is the same object or
 * a copy.
 */
#include <gtest/gtest.h>

#include "batch/letter/LetterSteps.h"
#include "data/LocalSlots.h"
#include "data/constants/BatchParameterType.h"
#include "data/vo/BreadGroupVO.h"
#include "game/letter/LetterFixture.h"
#include "platform/display/DisplayEvent.h"

namespace velku::test {
namespace {

using nlohmann::json;
using Kind = LetterAttachmentType;

TEST_F(LetterTest, ARecordBuildsItsAttachmentByKind) {
  const ItemPtr gold = ItemDataManager::getInstance().findItemByCode("MN00001");
  const int goldHeld = gold->cnt();
  struct Case {
    json record;
    std::string code;  // empty: no attachment
    int count;
  };
  // The field "Cnt" has two meanings. For currencies and material it is an amount, as a number or
  // as text, so "30" gives 30. For kinds 5 and 6 it is an item code and the count is 1. A code
  // that is not in the catalogue, or a kind that carries nothing, gives no attachment.
  const std::vector<Case> cases = {
      {{{"mtyp", 1}, {"Cnt", 500}}, "MN00001", 500},
      {{{"mtyp", 2}, {"Cnt", "30"}}, "MN00003", 30},
      {{{"mtyp", 3}, {"Cnt", 5}}, "MN00005", 5},
      {{{"mtyp", 4}, {"Cnt", 7}}, "MN00002", 7},
      {{{"mtyp", 11}, {"Cnt", 40}}, "IT00001", 40},
      {{{"mtyp", 5}, {"Cnt", "QXDECO0251"}}, "QXDECO0251", 1},
      {{{"mtyp", 6}, {"Cnt", "QXCOTM0000"}}, "QXCOTM0000", 1},
      {{{"mtyp", 5}, {"Cnt", "QXDECO9999"}}, "", 0},
      {{{"mtyp", 6}, {"Cnt", "nothing"}}, "", 0},
      {{{"mtyp", 7}, {"Cnt", 1}}, "", 0},
      {{{"mtyp", 9}, {"Cnt", 1}}, "", 0},
      {{{"mtyp", 99}, {"Cnt", 1}}, "", 0},
      {json::object(), "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.dump());
    const LetterVO letter(c.record);
    if (c.code.empty()) {
      EXPECT_EQ(letter.attachment(), nullptr);
      continue;
    }
    ASSERT_NE(letter.attachment(), nullptr);
    EXPECT_EQ(letter.attachment()->code(), c.code);
    EXPECT_EQ(letter.attachment()->cnt(), c.count);
    // The attachment must be an object of its own. Were it the catalogue's item, giving it an
    // amount would overwrite what the player holds, which the gold check after the loop also
    // guards.
    EXPECT_NE(letter.attachment(), ItemDataManager::getInstance().findItemByCode(c.code));
  }
  EXPECT_EQ(gold->cnt(), goldHeld);
}

TEST_F(LetterTest, RecipeLettersHoldTheCatalogueGroupItself) {
  const ItemPtr group = ItemDataManager::getInstance().findItemByCode("QXBREAD0022");
  ASSERT_NE(std::dynamic_pointer_cast<BreadGroupVO>(group), nullptr);
  // Recipe letters are the exception to the copying above: the pointers must be equal, so the
  // letter refers to the catalogue's own group. An unknown code still gives no attachment.
  for (int kind : {Kind::UPGRADE_SUCCESS, Kind::UPGRADE_FAILURE}) {
    EXPECT_EQ(LetterVO(json{{"mtyp", kind}, {"Cnt", "QXBREAD0022"}}).attachment(), group);
    EXPECT_EQ(LetterVO(json{{"mtyp", kind}, {"Cnt", "QXBREAD9999"}}).attachment(), nullptr);
  }
}

TEST_F(LetterTest, TheAttachmentSetterDerivesTheKind) {
  // IT00002 has no kind of its own and ends as NONE, yet the item is still attached. The kind
  // alone therefore does not tell whether a letter carries something.
  const std::vector<std::pair<std::string, int>> cases = {
      {"MN00001", Kind::GOLD},      {"MN00002", Kind::CASH},    {"MN00005", Kind::EVENT_CASH},
      {"MN00003", Kind::HEART},     {"IT00001", Kind::MATERIAL}, {"QXDECO0251", Kind::DECO_ITEM},
      {"QXCOTM0000", Kind::CLOTH},  {"IT00002", Kind::NONE},
  };
  for (const auto& [code, kind] : cases) {
    SCOPED_TRACE(code);
    const ItemPtr item = ItemVO::makeAmount(code, 3);
    LetterVO letter;
    letter.setAttachment(item);
    EXPECT_EQ(letter.attachmentType(), kind);
    // The setter keeps the very item it was given and makes no copy, so the caller and the letter
    // share it afterwards.
    EXPECT_EQ(letter.attachment(), item);
  }
  // An item without a kind leaves the letter's present kind in place, so a coupon letter is not
  // reset to NONE by its attachment.
  LetterVO coupon(json{{"mtyp", Kind::COUPON}});
  coupon.setAttachment(ItemVO::makeAmount("IT00002", 3));
  EXPECT_EQ(coupon.attachmentType(), Kind::COUPON);
}

TEST_F(LetterTest, TheDetailIsTheCountOfACurrencyAndTheCodeOfAnythingElse) {
  EXPECT_EQ(letterWith("MN00001", 500)->attachmentDetail(), "500");
  EXPECT_EQ(letterWith("QXDECO0251", 1)->attachmentDetail(), "QXDECO0251");
  // A letter without attachment has no detail at all, which differs from an empty text.
  EXPECT_EQ(LetterVO().attachmentDetail(), std::nullopt);
}

TEST_F(LetterTest, ALetterFromTheGameIsAddressedToThePlayer) {
  const LetterPtr letter = LetterVO::fromGame("hello");
  EXPECT_EQ(letter->receiver()->uid(), "me");
  EXPECT_EQ(letter->sender()->uid(), LetterConst::MANAGER_UID);
  EXPECT_EQ(letter->sender()->nickname(), TextDataManager::getInstance().getText(LetterConst::MANAGER_NAME_KEY));
  EXPECT_EQ(letter->msg(), "hello");
  EXPECT_TRUE(letter->serial().empty());
}

TEST_F(LetterTest, DeliveryNeedsNoEarlierFailureAndThePlayerAsReceiver) {
  // The same letter serves three cases, which works because the mailbox is emptied at the start of
  // each round and the size then shows only that round's delivery.
  const LetterPtr mine = letterWith("MN00001", 10);
  LetterPtr theirs = letterWith("MN00001", 10);
  // Game letters are addressed to "me" when made, so the receiver has to be changed afterwards to
  // get a letter for somebody else.
  theirs->receiver()->setUid("someone else");
  struct Case {
    const char* what;
    std::optional<bool> result;
    LetterPtr letter;
    bool delivered;
  };
  const std::vector<Case> cases = {{"result absent", std::nullopt, mine, true},
                                   {"result true", true, mine, true},
                                   {"result false", false, mine, false},
                                   {"another receiver", std::nullopt, theirs, false},
                                   {"no letter", std::nullopt, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().setSaveData(json::array());
    auto param = std::make_shared<BatchParam>();
    if (c.result) param->set(BatchParameterType::RESULT, *c.result);
    if (c.letter) param->set(BatchParameterType::LETTER, c.letter);
    auto batch = std::make_shared<BatchProcessManager>();
    batch->addBatchProcess(std::make_shared<SendLetterTask>(LetterAttachmentOrigin::EVENT));
    batch->startBatch(param);
    EXPECT_EQ(store().letters().size(), c.delivered ? 1u : 0u);
    // The step reports nothing about delivery: the result stays exactly as it was, even absent,
    // and the letter stays in the parameter for later steps.
    EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), c.result);
    EXPECT_EQ(param->get<LetterVO>(BatchParameterType::LETTER), c.letter);
  }
}

TEST_F(LetterTest, TheLettersSurviveARestoreOfTheirSlot) {
  store().deliver(letterWith("MN00001", 100, "first"));
  store().deliver(letterWith("IT00002", 7, "second"));
  store().deliver(LetterVO::fromGame("third"));
  // The slot's content is copied out before the mailbox is emptied, and the letters checked below
  // can then come only from that copy.
  const json saved = savedSlot(LetterDataManager::SLOT);
  store().setSaveData(json::array());
  store().setSaveData(saved);
  ASSERT_EQ(store().letters().size(), 3u);
  const auto& letters = store().letters();
  EXPECT_EQ(letters[0]->msg(), "first");
  EXPECT_EQ(letters[0]->attachmentType(), Kind::GOLD);
  EXPECT_EQ(letters[0]->attachment()->cnt(), 100);
  // The second letter has kind NONE but comes back with code and count, so the saved record must
  // hold the item itself and not rely on the kind to rebuild it.
  EXPECT_EQ(letters[1]->attachmentType(), Kind::NONE);
  EXPECT_EQ(letters[1]->attachment()->code(), "IT00002");
  EXPECT_EQ(letters[1]->attachment()->cnt(), 7);
  EXPECT_EQ(letters[2]->attachment(), nullptr);
  EXPECT_EQ(letters[2]->sender()->uid(), LetterConst::MANAGER_UID);
  EXPECT_EQ(letters[2]->receiver()->uid(), "me");
}

TEST_F(LetterTest, ABrokenSlotGivesAnEmptyMailboxAndSkipsBadEntries) {
  // An object where a list belongs empties the mailbox instead of throwing. In the list that
  // follows, the number 1 is skipped and the record beside it is still read.
  store().setSaveData(json{{"not", "a list"}});
  EXPECT_TRUE(store().letters().empty());
  store().setSaveData(json::array({1, json{{"message", "kept"}}}));
  ASSERT_EQ(store().letters().size(), 1u);
  EXPECT_EQ(store().letters()[0]->msg(), "kept");
}

// A restored letter pays what it names when accepted: one for less than one, or for no known
// item, is dropped; a letter without attachment stays.
TEST_F(LetterTest, ARestoredLetterThatWouldPayNothingOrTakeIsDropped) {
  // Amounts of -500, 0 and the text "NaN" are dropped, and so is a gold record that names no
  // amount. The text "7" is a usable amount and stays. Unknown codes are refused both in the saved
  // "item" form and in the "Cnt" form.
  const struct {
    json record;
    bool kept;
  } cases[] = {{{{"mtyp", Kind::GOLD}, {"item", {{"code", "MN00001"}, {"cnt", -500}}}}, false},
               {{{"mtyp", Kind::GOLD}, {"item", {{"code", "MN00001"}, {"cnt", 0}}}}, false},
               {{{"mtyp", Kind::GOLD}, {"item", {{"code", "MN00001"}, {"cnt", "NaN"}}}}, false},
               {{{"mtyp", Kind::GOLD}, {"Cnt", -1}}, false},
               {{{"mtyp", Kind::GOLD}}, false},
               {{{"item", {{"code", "QXGONE0001"}, {"cnt", 1}}}}, false},
               {{{"mtyp", Kind::DECO_ITEM}, {"Cnt", "QXGONE0001"}}, false},
               {{{"mtyp", Kind::GOLD}, {"item", {{"code", "MN00001"}, {"cnt", 500}}}}, true},
               {{{"mtyp", Kind::GOLD}, {"Cnt", "7"}}, true},
               {{{"message", "no attachment"}}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record.dump());
    store().setSaveData(json::array({c.record}));
    EXPECT_EQ(store().letters().size(), c.kept ? 1u : 0u);
  }
  // 1e20 is far beyond an int, and converting such a double directly is undefined behaviour in
  // C++, so the amount has to be limited before it is converted.
  store().setSaveData(json::array({json{{"mtyp", Kind::GOLD}, {"item", {{"code", "MN00001"}, {"cnt", 1e20}}}}}));
  ASSERT_EQ(store().letters().size(), 1u);
  EXPECT_EQ(store().letters()[0]->attachment()->cnt(), 2147483647) << "held at the top, not wrapped";
}

TEST_F(LetterTest, TheNewFlagsAreWrittenTogetherAndReadAsOne) {
  // The common setter writes both flags, whereas the common getter is true as soon as one of them
  // is. Setting only the friend box at the end is therefore enough to turn it on again.
  store().setDoesNewExist(true);
  EXPECT_TRUE(store().doesNewLetterExist());
  EXPECT_TRUE(store().doesNewFriendBoxExist());
  store().setDoesNewExist(false);
  EXPECT_FALSE(store().doesNewExist());
  store().setDoesNewFriendBoxExist(true);
  EXPECT_TRUE(store().doesNewExist());
}

TEST_F(LetterTest, TheStartTabFollowsWhatTheMailboxHolds) {
  // An empty choice leads to "tab2" both before and after a letter arrives, and a tab that is
  // named wins even when it has nothing to show.
  EXPECT_EQ(LetterListPopup::startTab("", store()), "tab2");
  EXPECT_EQ(LetterListPopup::startTab("tab3", store()), "tab3");
  store().deliver(letterWith("MN00001", 1));
  EXPECT_EQ(LetterListPopup::startTab("", store()), "tab2");
}

TEST_F(LetterTest, ReceivingALetterPaysItsAttachmentAndShowsWhatCame) {
  const int gold = count("MN00001");
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::LETTER, letterWith("MN00001", 500));
  std::optional<bool> result;
  // The result is copied out in the completion callback, so the check below also proves that the
  // batch reached its end; had it not, the optional would still be empty.
  std::make_shared<ReceiveLetterAttachmentBatch>()->startBatch(param, [&](BatchParamPtr done) {
    result = done->get<bool>(BatchParameterType::RESULT);
  });
  EXPECT_EQ(result, true);
  EXPECT_EQ(count("MN00001"), gold + 500);
  // The item slot already holds the new amount when the batch ends, so a payment does not depend
  // on a later save.
  EXPECT_EQ(savedSlot("item")["MN00001"], gold + 500);
  const std::string name = ItemDataManager::getInstance().findItemByCode("MN00001")->name();
  EXPECT_EQ(toasts(), std::vector<std::string>{name + " x500" + TextDataManager::getInstance().getText("#LETTER_MSG_000001")});
}

TEST_F(LetterTest, ALetterWithoutAttachmentStillSucceedsWithItsToast) {
  auto param = std::make_shared<BatchParam>();
  // Kind 7 carries no attachment, so nothing is paid, but the batch still ends in success and
  // shows a different text from the one for a paid letter.
  param->set(BatchParameterType::LETTER, std::make_shared<LetterVO>(json{{"mtyp", 7}}));
  std::make_shared<ReceiveLetterAttachmentBatch>()->startBatch(param);
  EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), true);
  EXPECT_EQ(toasts(), std::vector<std::string>{TextDataManager::getInstance().getText("#LETTER_MSG_000003")});
}

TEST_F(LetterTest, OpeningBoxesPaysNothingAndSetsNoResult) {
  // Both batches get a parameter from outside, so anything they wrote would be visible; the
  // missing result shows that they claim neither success nor failure.
  for (const BatchPtr& batch : std::vector<BatchPtr>{std::make_shared<ReceiveFriendBoxBatch>(),
                                                     std::make_shared<ReceiveAllFriendBoxBatch>()}) {
    auto param = std::make_shared<BatchParam>();
    batch->startBatch(param);
    EXPECT_FALSE(param->has(BatchParameterType::RESULT));
  }
}

TEST_F(LetterTest, TheMailboxOpensOnTheLettersAndClearsTheNewFlags) {
  // The flags are raised first, since otherwise the check that opening clears them would pass
  // without anything having been cleared.
  store().setDoesNewExist(true);
  std::make_shared<ShowLetterPopupBatch>()->startBatch();
  const auto mailbox = topPopup<LetterListPopup>();
  ASSERT_NE(mailbox, nullptr);
  // The open mailbox registers itself as the one instance, which lets other code reach it without
  // holding a pointer.
  EXPECT_EQ(LetterListPopup::getInstance(), mailbox.get());
  EXPECT_EQ(mailbox->currentTab(), "tab2");
  EXPECT_FALSE(store().doesNewExist());
  EXPECT_TRUE(MainLeftBottomUI::_letterOverlayShown);
  EXPECT_TRUE(rows(*mailbox).empty());
}

TEST_F(LetterTest, OpeningOnTheEmptyHelpTabSaysSo) {
  open(std::make_shared<LetterListPopup>("tab3"));
  EXPECT_EQ(toasts(), std::vector<std::string>{TextDataManager::getInstance().getText(LetterListPopup::NO_HELP_REQUEST)});
}

TEST_F(LetterTest, ReceivingTheThirdOfThreeKeepsTheFirstTwoInOrder) {
  for (const char* message : {"one", "two", "three"}) store().deliver(letterWith("MN00001", 10, message));
  // The two letters are kept by pointer before the receipt. The comparison afterwards then proves
  // that the same objects remain in the same order, and not just an equal number of letters.
  const LetterPtr first = store().letters()[0];
  const LetterPtr second = store().letters()[1];
  const auto mailbox = open(std::make_shared<LetterListPopup>());
  auto shown = rows(*mailbox);
  ASSERT_EQ(shown.size(), 3u);
  tapAccept(*shown[2]);
  EXPECT_EQ(store().letters(), (std::vector<LetterPtr>{first, second}));
  // The rows are collected anew, as the earlier list still holds the row of the received letter.
  // Store, screen and saved slot must all agree on two.
  EXPECT_EQ(rows(*mailbox).size(), 2u);
  EXPECT_EQ(savedSlot(LetterDataManager::SLOT).size(), 2u);
}

TEST_F(LetterTest, ASecondAcceptWhileOneRunsStartsNothing) {
  store().deliver(letterWith("MN00001", 10, "first"));
  store().deliver(letterWith("MN00001", 20, "second"));
  const int gold = count("MN00001");
  const auto mailbox = open(std::make_shared<LetterListPopup>());
  auto shown = rows(*mailbox);
  ASSERT_EQ(shown.size(), 2u);
  // The first receipt's toast appears while its batch runs: a second finger taps the other row then.
  bool tappedDuring = false;
  // The listener runs inside the first receipt, at the moment its toast joins the layer. This is
  // the only point where the second tap can meet a batch that is still running, as the batch ends
  // before tapAccept returns.
  popups()->addEventListener(platform::DisplayEvent::ADDED, [&](platform::Event&) {
    // Set before the touches are sent, the flag keeps any further addition to the layer from
    // starting another tap.
    if (tappedDuring) return;
    tappedDuring = true;
    EXPECT_TRUE(mailbox->isReceiving());
    const platform::Rectangle place = shown[1]->findChildByID("acceptBtn")->getBounds(stage.get());
    // The touch uses id 2, so the processor sees a second finger and not a continuation of the
    // first, whose release is still being handled.
    stage->touchProcessor().onTouch(2, platform::TouchPhase::BEGAN, place.x + 1, place.y + 1);
    stage->touchProcessor().onTouch(2, platform::TouchPhase::ENDED, place.x + 1, place.y + 1);
  });
  tapAccept(*shown[0]);
  EXPECT_TRUE(tappedDuring);
  // Only the first letter's 10 arrive. Had the second tap started a receipt too, the gain would be
  // 30 and the mailbox empty.
  EXPECT_EQ(count("MN00001"), gold + 10);
  ASSERT_EQ(store().letters().size(), 1u);
  EXPECT_EQ(store().letters()[0]->msg(), "second");
}

TEST_F(LetterTest, AnAcceptedHelpRequestLeavesTheMailbox) {
  const LetterPtr kept = std::make_shared<LetterVO>(json{{"sn", "help-2"}, {"s_userid", "둘째"}, {"message", "부탁해"}});
  // Help requests enter through their own call and are kept in a list apart from the letters, so
  // the mailbox has to be opened on their tab for the rows to show.
  store().receiveRequest(std::make_shared<LetterVO>(json{{"sn", "help-1"}, {"s_userid", "친구"}, {"message", "도와줘"}}));
  store().receiveRequest(kept);
  const auto mailbox = open(std::make_shared<LetterListPopup>(LetterListPopup::HELP_REQUEST_TAB));
  auto shown = rows(*mailbox);
  ASSERT_EQ(shown.size(), 2u);
  tapAccept(*shown[0]);
  // The request in the first row is gone and the other is the same object as before, so accepting
  // removes exactly the tapped entry.
  EXPECT_EQ(store().helpRequest(), std::vector<LetterPtr>{kept});
  EXPECT_EQ(rows(*mailbox).size(), 1u);
}

TEST_F(LetterTest, TheOpenMailboxIsForgottenWhenItLeavesTheStageWithItsLayer) {
  const auto mailbox = open(std::make_shared<LetterListPopup>());
  ASSERT_EQ(LetterListPopup::getInstance(), mailbox.get());
  // The whole interface root is taken off the stage and the mailbox is not closed itself. The
  // local pointer keeps the popup alive, so the instance has to be cleared on leaving the stage;
  // waiting for the destructor would be too late.
  stage->removeChild(RootUI::getInstance().sharedFromThis());
  EXPECT_EQ(LetterListPopup::getInstance(), nullptr);
}

}  // namespace
}  // namespace velku::test
