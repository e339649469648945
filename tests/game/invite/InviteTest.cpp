/*
 * Checks the invitation feature end to end: the milestone tables, the two screens that show
 * progress, the contact rows and the batches run after an invitation. The counts and tables live
 * in the InviteDataManager singleton, so each test sets a count first and then opens a screen or
 * runs a batch that reads it. Screens are opened by name through the registry and judged by the
 * controls they show. Batches are judged by the mailbox, the parameter they leave behind and the
 * toast text. Loops over several cases close all screens between rounds, so one round's popup or
 * toast is not read by the next.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "batch/invite/InviteSteps.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/friend/FriendsDataManager.h"
#include "data/friend/KakaoUserVO.h"
#include "data/invite/InviteDataManager.h"
#include "data/letter/LetterDataManager.h"
#include "data/letter/LetterVO.h"
#include "game/event/EventFixture.h"
#include "platform/display/Image.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/invite/FriendInviteDP.h"

namespace velku::test {
namespace {

using nlohmann::json;

class InviteTest : public EventTest {
 protected:
  // Time is run slightly past the pop-in, so the screen is settled before a test reads or taps it.
  // With several popups of type P the last one is returned, and with none a null pointer, which is
  // why callers assert the result before using it.
  template <class P>
  std::shared_ptr<P> open(const std::string& name) {
    ScreenRegistry::getInstance().open(name);
    runFor(AbstractPopup::POP_IN_TIME + 0.1);
    const auto shown = popups<P>();
    return shown.empty() ? nullptr : shown.back();
  }
  // Keeps the order of the requested ids, so the result can be compared directly with an expected
  // list. An id that has no control counts as hidden rather than as an error.
  static std::vector<std::string> visible(const AbstractUIComp& screen, const std::vector<std::string>& ids) {
    std::vector<std::string> shown;
    for (const auto& id : ids)
      if (const auto control = screen.findChildByID(id); control && control->visible()) shown.push_back(id);
    return shown;
  }
  // Flattens each row to one string, count first, then code, amount and icon: 10 invites for 3000
  // of MN00001 become "10 MN00001x3000 coin_symbol2.png". One vector comparison then covers
  // content, order and number of rows.
  static std::vector<std::string> rewardsOf(const std::vector<InviteRewardPtr>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows)
      out.push_back(std::to_string(row->numInvites()) + " " + row->rewards()->code() + "x" + std::to_string(row->rewards()->cnt()) +
                    " " + row->icon());
    return out;
  }
  // Runs the invitation batch to its end.
  static BatchParamPtr invite() {
    auto param = std::make_shared<BatchParam>();
    // The flag is checked directly after the start with no time run in between, so the batch has
    // to finish within startBatch. A step that waited for a timer would fail here.
    bool ended = false;
    std::make_shared<InviteFriendBatch>()->startBatch(param, [&ended](BatchParamPtr) { ended = true; });
    EXPECT_TRUE(ended);
    return param;
  }
};

TEST_F(InviteTest, TheShippedTableLoadsPastItsByteOrderMarkAndABrokenOneLeavesNoMilestones) {
  const InviteDataManager& invites = InviteDataManager::getInstance();
  EXPECT_EQ(rewardsOf(invites.inviteRewards()),
            (std::vector<std::string>{"10 MN00001x3000 coin_symbol2.png", "20 MN00005x10 cash_symbol2.png",
                                      "30 MN00001x20000 coin_symbol2.png", "40 QXCOTM0009x1 cash_symbol2.png"}));
  EXPECT_EQ(rewardsOf(invites.eventInviteRewards()),
            (std::vector<std::string>{"10 MN00005x10 coin_symbol2.png", "20 MN00005x20 cash_symbol2.png",
                                      "30 MN00005x30 coin_symbol2.png"}));
  EXPECT_EQ(ItemDataManager::getInstance().findItemByCode("MN00005")->cnt(), stock("MN00005")) << "a copy, not the stock";

  const auto table = downloaded() / InviteDataManager::TABLE;
  struct Case {
    const char* what;
    const char* content;  // nullptr: no file
    std::size_t rows, eventRows;
  };
  // The second case puts a valid UTF-8 byte order mark before truncated JSON, so it is the parse
  // that fails and not the mark. In the third, the row with the unknown code is dropped and its
  // neighbour stays, giving 1 row, while an object in place of the event list gives 0.
  for (const Case& each : {Case{"missing", nullptr, 0, 0}, Case{"not JSON", "\xEF\xBB\xBF{\"InviteReward\": [", 0, 0},
                           Case{"an unknown reward",
                                R"({"InviteReward": [{"numInvites": 10, "reward": {"code": "NOPE", "cnt": 1}},
                                                     {"numInvites": 20, "reward": {"code": "MN00001", "cnt": 5}}],
                                    "EventInviteReward": {}})",
                                1, 0}}) {
    // The old file goes first, because the "missing" case writes none and would otherwise still
    // find the shipped table.
    std::filesystem::remove(table);
    if (each.content) std::ofstream(table, std::ios::binary) << each.content;
    // Each case begins from an empty object, as rows loaded earlier must not be counted: a missing
    // file has to end at 0 rows, not at the 4 shipped ones.
    InviteDataManager::getInstance().loadFromJson(json::object());
    // The start-up task has to report success even for a missing or broken table; the loss shows
    // only in the row counts.
    EXPECT_TRUE(runInStartUp(std::make_shared<LoadKakaoInviteTask>(), std::make_shared<BatchParam>())) << each.what;
    EXPECT_EQ(invites.inviteRewards().size(), each.rows) << each.what;
    EXPECT_EQ(invites.eventInviteRewards().size(), each.eventRows) << each.what;
  }
}

TEST_F(InviteTest, TheInviteScreenMarksOneRewardPerTenInvitesAndTheEventPopupOneStep) {
  InviteDataManager& invites = InviteDataManager::getInstance();
  const std::vector<std::string> marks = {"reward1", "reward2", "reward3", "reward4"};
  // The expected number of marks is the count divided by ten, rounded down and held at the four
  // marks there are: 9 gives 0, 39 gives 3 and 45 gives 4.
  for (const auto& [count, shown] : std::vector<std::pair<int, std::size_t>>{{0, 0}, {9, 0}, {10, 1}, {39, 3}, {45, 4}}) {
    invites.setInvite(count);
    const auto screen = open<InviteFriendPopup>("InviteFriendPopup");
    ASSERT_TRUE(screen) << count;
    // The marks must fill from the left without gaps, so the expected list is the first `shown`
    // ids and not merely a matching number of them.
    EXPECT_EQ(visible(*screen, marks), std::vector<std::string>(marks.begin(), marks.begin() + static_cast<long>(shown))) << count;
    EXPECT_EQ(text(*screen, "inviteCntTf"), std::to_string(count) + said(InviteFriendPopup::COUNT_UNIT));
    closeAll();
  }
  // Here exactly one step is visible at a time, unlike the marks above that add up. The step is
  // the count divided by ten, held at 3: 29 shows step2, and both 30 and 55 show step3.
  for (const auto& [count, step] : std::vector<std::pair<int, std::string>>{{0, "step0"}, {9, "step0"}, {10, "step1"}, {29, "step2"}, {30, "step3"}, {55, "step3"}}) {
    invites.setEventInvite(count);
    const auto popup = open<InviteEventPopup>("InviteEventPopup");
    ASSERT_TRUE(popup) << count;
    EXPECT_EQ(visible(*popup, {"step0", "step1", "step2", "step3"}), std::vector<std::string>{step}) << count;
    EXPECT_EQ(text(*popup, "friendCntTf"), std::to_string(count));
    closeAll();
  }
  const auto popup = open<InviteEventPopup>("InviteEventPopup");
  tapAt(20, 20);
  runFor(0.1);
  EXPECT_EQ(shownScreens(), Screens{"InviteEventPopup"}) << "the backdrop does not close it";
  tapOn(*popup->findChildByID("Btn_Close"));
  runFor(0.1);
  EXPECT_TRUE(shownScreens().empty());
}

TEST_F(InviteTest, AContactRowCutsLongNamesShowsTheDefaultFaceAndAsksOnlyOnItsButton) {
  // The messenger's answer, as the platform's friend record would bring it.
  auto contact = [](const std::string& nickname, bool supported) {
    // Both contacts carry a file address as their picture, so both rows must fall back to the
    // default face. Only the name and the supported flag differ between them.
    return json{{"nickname", nickname}, {"profile_image_url", "file:///etc/passwd"}, {"supported_device", supported}};
  };
  // The first name has ten Hangul syllables and the second eleven. Each syllable takes three bytes
  // in UTF-8, so a limit counted in bytes would already cut the first name, which is 30 bytes
  // long.
  FriendsDataManager::getInstance().loadFromKakaoJson(
      {{"friends_info", {contact("가나다라마바사아자차", true), contact("가나다라마바사아자차카", false)}}});
  const auto screen = open<InviteFriendPopup>("InviteFriendPopup");
  ASSERT_TRUE(screen);
  const auto lister = std::dynamic_pointer_cast<UIScrollLister>(screen->findChildByID("lister"));
  ASSERT_EQ(lister->numItems(), 2);
  std::vector<std::shared_ptr<FriendInviteDP>> rows;
  for (int i = 0; i < 2; ++i) rows.push_back(std::dynamic_pointer_cast<FriendInviteDP>(lister->getItemAt(i)));
  EXPECT_EQ(text(*rows[0], "nameTf"), "가나다라마바사아자차") << "ten characters stay whole";
  EXPECT_EQ(text(*rows[1], "nameTf"), "가나다라마바사아자차...");
  for (const auto& row : rows) {
    const auto face = row->findChildByID("invitefriend");
    // The child one index higher is drawn directly over the placeholder. The cast gives null if
    // that child is not an image, and the equal width shows that the face is fitted to the
    // placeholder.
    const auto above = std::dynamic_pointer_cast<platform::Image>(row->getChildAt(row->getChildIndex(face.get()) + 1));
    ASSERT_TRUE(above) << "the default face over the placeholder: the address is no web address";
    EXPECT_FLOAT_EQ(above->width(), face->width());
  }

  tapOn(*rows[0]->findChildByID("nameTf"));
  runFor(0.1);
  EXPECT_EQ(shownScreens(), Screens{"InviteFriendPopup"}) << "only the button reacts";
  tapOn(*rows[0]->findChildByID("invitebtn"));
  runFor(0.6);
  ASSERT_TRUE(ChoiceToastPopup::instance());
  EXPECT_EQ(text(*ChoiceToastPopup::instance(), "descTf1"), "가나다라마바사아자차" + said(FriendInviteDP::INVITE_QUESTION));
  answer(*ChoiceToastPopup::instance(), true);
  EXPECT_EQ(shownScreens(), Screens{"InviteFriendPopup"}) << "a yes sends nothing";
  // The second contact's device is unsupported, so the same button must answer with a toast
  // instead of the question.
  tapOn(*rows[1]->findChildByID("invitebtn"));
  runFor(0.1);
  EXPECT_EQ(toastText(), said(FriendInviteDP::NOT_SUPPORTED));
}

TEST_F(InviteTest, TheInvitationBatchMailsTheEventLetterOfTheMilestoneTheEventCountEquals) {
  InviteDataManager& invites = InviteDataManager::getInstance();
  const std::size_t before = LetterDataManager::getInstance().letters().size();
  // 15 lies past the milestone at 10 but equals none. A comparison with "at least" instead of
  // "equal" would mail a letter here.
  invites.setEventInvite(15);
  invite();
  EXPECT_EQ(LetterDataManager::getInstance().letters().size(), before) << "no milestone at 15";

  // 20 equals the second event row, which pays 20 of MN00005; the attachment checked below has to
  // carry that code and amount.
  invites.setEventInvite(20);
  const BatchParamPtr param = invite();
  const auto& letters = LetterDataManager::getInstance().letters();
  ASSERT_EQ(letters.size(), before + 1);
  const LetterPtr letter = letters.back();
  EXPECT_EQ(letter->sender()->uid(), "0");
  EXPECT_EQ(letter->sender()->nickname(), said("#LETTER_MSG_000004"));
  EXPECT_EQ(letter->msg(), said(InviteEventTask::MESSAGE));
  EXPECT_EQ(letter->receiver()->uid(), UserDataManager::getInstance().user()->uid());
  ASSERT_TRUE(letter->attachment());
  EXPECT_EQ(letter->attachment()->code(), "MN00005");
  EXPECT_EQ(letter->attachment()->cnt(), 20);
  // Index 1 is the row for 20 invites. Its count is read again after the mailing, since an item
  // shared with the letter could be changed through it.
  EXPECT_EQ(invites.eventInviteRewards()[1]->rewards()->cnt(), 20) << "the milestone keeps its own item";
  EXPECT_FALSE(param->has(BatchParameterType::RESULT));
  EXPECT_EQ(toastText(), "") << "the success toast wants a result";
}

TEST_F(InviteTest, TheSuccessToastWantsBothAResultAndALetter) {
  struct Case {
    std::optional<bool> result;
    bool letter;
    bool toast;
  };
  // Of the four combinations only a true result together with a letter shows the toast. An absent
  // result is tested apart from a false one, because a step could easily treat absent as success.
  for (const Case& each : {Case{true, true, true}, Case{true, false, false}, Case{std::nullopt, true, false}, Case{false, true, false}}) {
    auto batch = std::make_shared<BatchProcessManager>();
    auto param = std::make_shared<BatchParam>();
    // With std::nullopt the key is never set, so the step meets a parameter without a result and
    // not one holding false.
    if (each.result) param->set(BatchParameterType::RESULT, *each.result);
    if (each.letter) param->set(BatchParameterType::LETTER, LetterVO::fromGame("hi"));
    batch->addBatchProcess(std::make_shared<FriendInviteRewardSuccessTask>());
    batch->startBatch(param);
    EXPECT_EQ(toastText(), each.toast ? said(FriendInviteRewardSuccessTask::TEXT) : "") << each.result.value_or(false) << each.letter;
    closeAll();
  }
}

}  // namespace
}  // namespace velku::test
