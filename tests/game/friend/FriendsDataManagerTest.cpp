/*
 * Fills the single shared friend store from literal JSON and checks what its lists, lookups and
 * help log answer afterwards. Records are held by shared pointer, so a contact changed through a
 * lookup is changed in its list too, and the search test builds on that. Loading replaces what a
 * list held, which the tests show by loading a second time or by planting an extra record first.
 * The last test goes through the start-up task instead, which takes the neighbour from a table
 * file.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "batch/friend/FriendLoadSteps.h"
#include "data/LevelTableManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/friend/FriendsDataManager.h"
#include "data/friend/KakaoUserVO.h"
#include "game/gamedata/GameDataFixture.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

using nlohmann::json;

// One instance serves the whole process, so records one test loads stay visible to the next unless
// they are cleared in between.
FriendsDataManager& store() { return FriendsDataManager::getInstance(); }

// Keeps the list's order, so comparing the result checks the sequence of records as well as which
// ones are there. The list must hold no null pointer, since each entry is dereferenced.
std::vector<std::string> uids(const std::vector<FriendPtr>& list) {
  std::vector<std::string> found;
  for (const FriendPtr& record : list) found.push_back(record->uid());
  return found;
}

std::vector<std::string> nicknames(const std::vector<FriendPtr>& list) {
  std::vector<std::string> found;
  for (const FriendPtr& record : list) found.push_back(record->nickname());
  return found;
}

// Adds nothing to its base, so the empty store that the first test expects has to come from the
// base fixture.
class FriendStoreTest : public CleanStateTest {};

TEST_F(FriendStoreTest, AnEmptyStoreFindsNobody) {
  EXPECT_TRUE(store().inGameFriends().empty());
  EXPECT_TRUE(store().kakaoFriends().empty());
  EXPECT_TRUE(store().installedKakaoFriends().empty());
  EXPECT_TRUE(store().requestFriends().empty());
  EXPECT_TRUE(store().recommendFriends().empty());
  EXPECT_TRUE(store().npcFriends().empty());
  EXPECT_TRUE(store().installedKakaoFriendsWithData().empty());
  // A filled store can answer these uids: "0" belongs to a neighbour in the next test and
  // "default_uid" is what a contact carries until it gets a game uid. With nothing loaded the
  // answer has to be null, not a blank record.
  for (const char* uid : {"0", "", "default_uid"}) EXPECT_EQ(store().hasFriend(uid), nullptr) << uid;
  EXPECT_EQ(store().findInstalledKakaoFriend("k1"), nullptr);
  EXPECT_EQ(store().getHelpedFriendLog("0", 1, 1), nullptr);
}

// Contacts with the game first, then in-game friends, then neighbours; requests, recommendations
// and contacts without the game are never searched.
TEST_F(FriendStoreTest, HasFriendSearchesContactsThenInGameFriendsThenNeighbours) {
  store().loadFromKakaoJson({{"app_friends_info",
                              {{{"nickname", "첫째"}, {"user_id", "k1"}},
                               {{"nickname", "둘째"}, {"user_id", "k2"}},
                               {{"nickname", "셋째"}, {"user_id", "k3"}}}},
                             {"friends_info", {{{"nickname", "없음"}, {"user_id", "k9"}}}}});
  // The lookup hands out the record that is in the list, so this gives the second contact a game
  // uid in place. The same uid is loaded below for an in-game friend, which makes the search order
  // visible.
  store().findInstalledKakaoFriend("k2")->setUid("both");
  store().loadFriendFromJson({{"Friend_list",
                               {{{"f_uid", "both"}, {"f_user_id", "게임 친구"}}, {{"f_uid", "game"}, {"f_user_id", "게임"}}}}});
  // The second neighbour shares the uid "game" with an in-game friend, so a search that reached
  // neighbours too early would return "겹침" instead of "게임".
  store().loadNPCFriendsFromJson({{"NPCFriends", {{{"nick", "토바린"}, {"uid", "0"}}, {{"nick", "겹침"}, {"uid", "game"}}}}});
  store().loadRequestFriendFromJson({{"Request_list", {{{"f_uid", "asked"}}}}});
  store().loadRecommendFriendFromJson({{"Random", {{{"f_uid", "stranger"}}}}});

  struct Case {
    const char* uid;
    const char* nickname;  // nullptr: nobody
  };
  // "both" is held by a contact and an in-game friend, and the contact's nickname wins.
  // "default_uid" finds the first contact, because k1 and k3 were never given a game uid and the
  // first match in list order is returned.
  for (const Case& each : {Case{"both", "둘째"}, Case{"game", "게임"}, Case{"0", "토바린"},
                           Case{"default_uid", "첫째"}, Case{"asked", nullptr}, Case{"stranger", nullptr},
                           Case{"", nullptr}}) {
    SCOPED_TRACE(each.uid);
    const FriendPtr found = store().hasFriend(each.uid);
    if (!each.nickname) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->nickname(), each.nickname);
  }
  EXPECT_EQ(uids(store().installedKakaoFriendsWithData()), std::vector<std::string>{"both"})
      << "contacts without a known game account are left out";
  // Compares pointers, not contents: the index by messenger id and the list must share one record,
  // or a uid set through one would not show in the other.
  EXPECT_EQ(store().findInstalledKakaoFriend("k3"), store().installedKakaoFriends()[2]);
  EXPECT_EQ(store().findInstalledKakaoFriend("k9"), nullptr) << "contacts without the game are not indexed";
}

TEST_F(FriendStoreTest, MessengerContactsCarryTheirProfile) {
  store().loadFromKakaoJson({{"app_friends_info",
                              {{{"nickname", "벨쿠"},
                                {"user_id", "k1"},
                                {"message_blocked", true},
                                {"profile_image_url", "https://example.com/p.png"},
                                {"supported_device", false}}}},
                             {"friends_info", {{{"nickname", "초대할 친구"}, {"user_id", "k2"}, {"supported_device", true}}}}});
  const FriendPtr installed = store().installedKakaoFriends().at(0);
  EXPECT_EQ(installed->nickname(), "벨쿠");
  EXPECT_EQ(installed->uid(), UserVO::DEFAULT_UID);
  // The messenger fields sit on the derived profile, while playerData() hands out a more general
  // pointer, so a cast is needed to read them.
  const auto profile = std::dynamic_pointer_cast<KakaoUserVO>(installed->playerData());
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->kuid(), "k1");
  EXPECT_TRUE(profile->msgBlocked());
  EXPECT_EQ(profile->profileURL(), "https://example.com/p.png");
  EXPECT_FALSE(profile->supportedDevice());

  const FriendPtr invitable = store().kakaoFriends().at(0);
  EXPECT_EQ(invitable->nickname(), "") << "only the profile is set";
  EXPECT_EQ(invitable->uid(), UserVO::DEFAULT_UID);
  EXPECT_TRUE(std::dynamic_pointer_cast<KakaoUserVO>(invitable->playerData())->supportedDevice());

  // An answer with neither list clears both, so contacts from an earlier answer don't linger.
  store().loadFromKakaoJson(json::object());
  EXPECT_TRUE(store().installedKakaoFriends().empty());
  EXPECT_TRUE(store().kakaoFriends().empty());
  EXPECT_EQ(store().findInstalledKakaoFriend("k1"), nullptr) << "the index is replaced with the lists";
}

// Each fill replaces its list whole; missing or mistyped fields read as the empty text and 0.
TEST_F(FriendStoreTest, FillOperationsTakeEntriesInRecordOrder) {
  // One complete entry, one with an empty f_uid, one without f_uid, and one with mistyped fields.
  // A number is read as its digits, so f_uid 7 becomes "7" and counts as present, while an object
  // in a text field gives the empty text.
  const json entries = json::array({{{"f_uid", "a"}, {"f_user_id", "가"}, {"f_brand", "가게 가"}, {"f_db", "3"}, {"f_exp", "40"}},
                                    {{"f_uid", ""}, {"f_user_id", "빈"}, {"f_brand", "가게 빈"}},
                                    {{"f_user_id", "없음"}, {"f_brand", "가게 없음"}},
                                    {{"f_uid", 7}, {"f_user_id", json::object()}, {"f_brand", 5}, {"f_exp", "many"}}});
  struct Case {
    const char* what;
    std::function<void()> fill;
    // Member function that returns the list this fill writes to, so one loop can check all the
    // cases.
    std::vector<FriendPtr>& (FriendsDataManager::*list)();
    std::vector<std::string> uids;
    std::vector<std::string> nicknames;
  };
  const std::vector<Case> cases = {
      {"friends drop an empty or missing f_uid", [&] { store().loadFriendFromJson({{"Friend_list", entries}}); },
       &FriendsDataManager::inGameFriends, {"a", "7"}, {"가", ""}},
      {"requests keep every entry", [&] { store().loadRequestFriendFromJson({{"Request_list", entries}}); },
       &FriendsDataManager::requestFriends, {"a", "", "", "7"}, {"가", "빈", "없음", ""}},
      {"recommendations as a list, named by bakery", [&] { store().loadRecommendFriendFromJson({{"Random", entries}}); },
       &FriendsDataManager::recommendFriends, {"a", "", "", "7"},
       {"가게 가", "가게 빈", "가게 없음", "5"}},
      {"recommendations as an object, in key order",
       [&] { store().loadRecommendFriendFromJson({{"Random", {{"2", entries[3]}, {"1", entries[0]}}}}); },
       &FriendsDataManager::recommendFriends, {"a", "7"}, {"가게 가", "5"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::vector<FriendPtr>& list = (store().*each.list)();
    // A blank record is planted first. A fill that appended would leave it at the front, and both
    // comparisons below would fail.
    list.push_back(std::make_shared<FriendVO>());
    each.fill();
    EXPECT_EQ(uids(list), each.uids);
    EXPECT_EQ(nicknames(list), each.nicknames);
  }
  // The in-game list still holds the result of the first case, since the later cases fill other
  // lists. Its second record is the one with f_exp "many", which reads as 0.
  const FriendPtr first = store().inGameFriends().at(0);
  EXPECT_EQ(first->tdb(), "3");
  EXPECT_EQ(first->exp(), 40);
  EXPECT_EQ(store().inGameFriends().at(1)->exp(), 0);
  EXPECT_EQ(first->helpCnt(), 3);
  EXPECT_FALSE(first->didFriendBoxSend());

  // A value that is not a list empties the store's list instead of leaving the previous friends in
  // place.
  store().loadFriendFromJson({{"Friend_list", "not a list"}});
  EXPECT_TRUE(store().inGameFriends().empty());
}

TEST_F(FriendStoreTest, AFriendsLevelFollowsItsExperienceTheNeighboursIsStored) {
  LevelTableManager::getInstance().loadFromJson({{"Data", {{"LevelTable", {10, 30, 60}}}}});
  auto friendRecord = std::make_shared<FriendVO>();
  // The level is one more than the number of thresholds reached, and meeting a threshold exactly
  // counts. With 10, 30 and 60, an experience of 59 has passed two and gives level 3, while 60
  // gives level 4.
  for (const auto& [exp, level] : std::vector<std::pair<int, int>>{{0, 1}, {10, 2}, {59, 3}, {60, 4}}) {
    friendRecord->setExp(exp);
    EXPECT_EQ(friendRecord->level(), level) << exp;
  }
  const auto neighbour = NPCFriendVO::fromRecord({{"level", "30"}});
  // By the table above, 60 would mean level 4, so a level still at 30 shows that the stored value
  // is used.
  neighbour->setExp(60);
  EXPECT_EQ(neighbour->level(), 30);
  EXPECT_EQ(neighbour->exp(), 60) << "only the level is replaced";
}

TEST_F(FriendStoreTest, ALaterHelpUnderTheSameKeyReplacesTheEarlier) {
  store().loadFriendFromJson({{"Friend_list", {{{"f_uid", "helper"}, {"f_user_id", "도우미"}}}}});
  const auto help = [](const char* serial, int type, int index) {
    return std::make_shared<FriendHelpVO>(
        json{{"sn", serial}, {"uid", "u1"}, {"s_uid", "helper"}, {"htype", type}, {"location", index}});
  };
  // The key is the helped player's uid, the type and the index together. Of these four only the
  // last repeats a key, that of "first", so three logs remain.
  store().putHelpedFriendLog(help("first", FriendHelpVO::OVEN, 1));
  store().putHelpedFriendLog(help("other index", FriendHelpVO::OVEN, 2));
  store().putHelpedFriendLog(help("other type", FriendHelpVO::STAND, 1));
  store().putHelpedFriendLog(help("later", FriendHelpVO::OVEN, 1));

  struct Case {
    int type, index;
    const char* serial;  // nullptr: none filed
  };
  for (const Case& each : {Case{1, 1, "later"}, Case{1, 2, "other index"}, Case{3, 1, "other type"}, Case{2, 1, nullptr}}) {
    const FriendHelpPtr found = store().getHelpedFriendLog("u1", each.type, each.index);
    if (!each.serial) {
      EXPECT_EQ(found, nullptr) << each.type;
      continue;
    }
    ASSERT_NE(found, nullptr) << each.serial;
    EXPECT_EQ(found->serial(), each.serial);
  }
  const FriendHelpPtr later = store().getHelpedFriendLog("u1", 1, 1);
  // The helper is found by matching s_uid with a friend in the store, which is why the friend was
  // loaded first. An s_uid nobody has gives null, as checked below with "stranger".
  ASSERT_NE(later->helper(), nullptr);
  EXPECT_EQ(later->helper()->nickname(), "도우미");
  EXPECT_EQ(later->helpedObjectType(), "oven");
  EXPECT_EQ(FriendHelpVO(json{{"s_uid", "stranger"}, {"htype", 9}}).helper(), nullptr);
  EXPECT_EQ(FriendHelpVO(json{{"htype", 9}}).helpedObjectType(), std::nullopt);

  // Clears the help log together with the friend lists.
  store().reset();
  EXPECT_EQ(store().getHelpedFriendLog("u1", 1, 1), nullptr);
  EXPECT_TRUE(store().inGameFriends().empty());
}

class NeighbourLoadTest : public GameDataTest {};

// The shipped neighbour is loaded; without a usable table there is none, and start-up goes on.
TEST_F(NeighbourLoadTest, TheNeighbourComesFromThePackageTable) {
  const auto table = downloaded() / LoadNPCFriendsDataTask::TABLE;
  struct Case {
    const char* what;
    const char* content;  // nullptr: the shipped table; "": no file
    std::size_t neighbours;
  };
  // The shipped case has to run first, because the others delete or overwrite the table it reads.
  for (const Case& each : {Case{"shipped", nullptr, 1}, Case{"missing", "", 0}, Case{"not JSON", "{\"NPCFriends\": [", 0},
                           Case{"no list", R"({"NPCFriends": {"nick": "토바린"}})", 0}}) {
    SCOPED_TRACE(each.what);
    if (each.content) {
      std::filesystem::remove(table);
      // The temporary stream is destroyed at the end of this statement, so the text is flushed and
      // the file closed before the task reads it.
      if (*each.content) std::ofstream(table) << each.content;
    }
    // A leftover neighbour is planted before each run. The expected counts of 1 and 0 hold only if
    // the task clears the list, even when the table is missing or unreadable.
    store().npcFriends().push_back(std::make_shared<NPCFriendVO>());
    // A fresh parameter set per case, so a RESULT left by an earlier run can't affect the check
    // below.
    param = std::make_shared<BatchParam>();
    EXPECT_TRUE(runInStartUp(std::make_shared<LoadNPCFriendsDataTask>(), param));
    EXPECT_FALSE(param->has(BatchParameterType::RESULT));
    ASSERT_EQ(store().npcFriends().size(), each.neighbours);
  }
}

}  // namespace
}  // namespace velku::test
