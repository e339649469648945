/*
 * Keeps the friend lists and the help log, and fills the lists from server answers, messenger
 * answers and the neighbour table. The loaders build new FriendVO records and swap whole lists in,
 * and hasFriend then searches three of those lists by game user id. Messenger contacts have a
 * second way in, an index by messenger id that shares its records with the installed list. Help
 * records are filed and fetched under one composed text key, so both sides must build it the same
 * way.
 */
#include "data/friend/FriendsDataManager.h"

#include <algorithm>

#include "data/friend/KakaoUserVO.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

namespace {

// User "77", type 1 and index 2 give "77_1_2".
std::string helpKey(const std::string& uid, int typeNum, int objectIndex) {
  return uid + "_" + std::to_string(typeNum) + "_" + std::to_string(objectIndex);
}

// The entries of a list, or the values of an object in key order; nothing for anything else.
std::vector<nlohmann::json> entriesOf(const nlohmann::json& record, const std::string& key) {
  const nlohmann::json& entries = vo::field(record, key);
  if (!entries.is_array() && !entries.is_object()) return {};
  return {entries.begin(), entries.end()};
}

// A friend-server entry; `nameKey` holds the shown name.
FriendPtr friendOf(const nlohmann::json& entry, const std::string& nameKey) {
  // Only these four fields come from the entry; the others keep their defaults, so the help count
  // starts at HELP_CHANCES.
  auto record = std::make_shared<FriendVO>();
  record->setUid(vo::readText(entry, "f_uid"));
  record->setNickname(vo::readText(entry, nameKey));
  record->setTdb(vo::readText(entry, "f_db"));
  record->setExp(vo::readInt(entry, "f_exp"));
  return record;
}

// A template because the neighbours are held as NPCFriendPtr, which converts to FriendPtr on
// return.
template <class Record>
FriendPtr firstWithUid(const std::vector<Record>& list, const std::string& uid) {
  const auto found = std::find_if(list.begin(), list.end(), [&uid](const auto& record) { return record->uid() == uid; });
  return found == list.end() ? nullptr : *found;
}

}  // namespace

// A contact counts as known once its uid differs from UserVO::DEFAULT_UID. The returned vector is
// new but shares its records with the store: editing a record shows in both, while adding or
// removing entries leaves the contact list unchanged.
std::vector<FriendPtr> FriendsDataManager::installedKakaoFriendsWithData() const {
  std::vector<FriendPtr> known;
  std::copy_if(installedKakaoFriends_.begin(), installedKakaoFriends_.end(), std::back_inserter(known),
               [](const FriendPtr& contact) { return contact->uid() != UserVO::DEFAULT_UID; });
  return known;
}

// The order decides which record is returned when several lists hold the same uid. Requests,
// recommendations and contacts without the game are not searched.
FriendPtr FriendsDataManager::hasFriend(const std::string& uid) const {
  if (FriendPtr contact = firstWithUid(installedKakaoFriends_, uid)) return contact;
  if (FriendPtr inGame = firstWithUid(inGameFriends_, uid)) return inGame;
  return firstWithUid(npcFriends_, uid);
}

// Reads the index built by loadFromKakaoJson, not the live list, so adding to or removing from
// installedKakaoFriends() does not change the answer.
FriendPtr FriendsDataManager::findInstalledKakaoFriend(const std::string& kuid) const {
  const auto found = kakaoIndex_.find(kuid);
  return found == kakaoIndex_.end() ? nullptr : found->second;
}

// The help is dereferenced at once, so it must not be null.
void FriendsDataManager::putHelpedFriendLog(const FriendHelpPtr& help) {
  helpedFriends_[helpKey(help->uid(), help->typeNum(), help->objectIndex())] = help;
}

FriendHelpPtr FriendsDataManager::getHelpedFriendLog(const std::string& uid, int typeNum, int objectIndex) const {
  const auto found = helpedFriends_.find(helpKey(uid, typeNum, objectIndex));
  return found == helpedFriends_.end() ? nullptr : found->second;
}

void FriendsDataManager::loadFriendFromJson(const nlohmann::json& record) {
  std::vector<FriendPtr> friends;
  for (const nlohmann::json& entry : entriesOf(record, "Friend_list"))
    if (!vo::readText(entry, "f_uid").empty()) friends.push_back(friendOf(entry, "f_user_id"));
  // The vector itself stays in place, so a reference from inGameFriends() remains valid, but
  // iterators into the old entries do not.
  inGameFriends_ = std::move(friends);
}

void FriendsDataManager::loadRequestFriendFromJson(const nlohmann::json& record) {
  std::vector<FriendPtr> requests;
  for (const nlohmann::json& entry : entriesOf(record, "Request_list")) requests.push_back(friendOf(entry, "f_user_id"));
  requestFriends_ = std::move(requests);
  updateFriendNum();
}

void FriendsDataManager::loadRecommendFriendFromJson(const nlohmann::json& record) {
  std::vector<FriendPtr> recommended;
  // Recommendations show "f_brand" as the name, where friends and requests show "f_user_id".
  for (const nlohmann::json& entry : entriesOf(record, "Random")) recommended.push_back(friendOf(entry, "f_brand"));
  recommendFriends_ = std::move(recommended);
}

void FriendsDataManager::loadFromKakaoJson(const nlohmann::json& record) {
  std::vector<FriendPtr> installed;
  std::map<std::string, FriendPtr> index;
  for (const nlohmann::json& entry : entriesOf(record, "app_friends_info")) {
    auto profile = std::make_shared<KakaoUserVO>(entry);
    auto contact = std::make_shared<FriendVO>();
    contact->setNickname(profile->nickname());
    contact->setPlayerData(profile);
    // Must come before the move below, which leaves contact null. If a messenger id occurs twice,
    // the list keeps both contacts and the index the last.
    index[profile->kuid()] = contact;
    installed.push_back(std::move(contact));
  }
  std::vector<FriendPtr> without;
  for (const nlohmann::json& entry : entriesOf(record, "friends_info")) {
    auto contact = std::make_shared<FriendVO>();
    // These contacts get no nickname of their own and no index entry; their name stays in the
    // attached profile.
    contact->setPlayerData(std::make_shared<KakaoUserVO>(entry));
    without.push_back(std::move(contact));
  }
  // Nothing is replaced until both lists are read, so an exception while reading leaves the old
  // lists and index matching each other.
  installedKakaoFriends_ = std::move(installed);
  kakaoFriends_ = std::move(without);
  kakaoIndex_ = std::move(index);
  updateFriendNum();
}

void FriendsDataManager::loadNPCFriendsFromJson(const nlohmann::json& table) {
  clearNPCFriends();
  const nlohmann::json& records = vo::field(table, "NPCFriends");
  if (!records.is_array()) {
    platform::logWarning(LogTag::DATA_LOAD, "the neighbour table holds no \"NPCFriends\" list: no neighbour");
    return;
  }
  for (const nlohmann::json& record : records) npcFriends_.push_back(NPCFriendVO::fromRecord(record));
}

std::string FriendsDataManager::describe() const {
  std::string text = "friends ingame " + std::to_string(inGameFriends_.size()) + " installed " +
                     std::to_string(installedKakaoFriends_.size()) + " contacts " + std::to_string(kakaoFriends_.size()) +
                     " requests " + std::to_string(requestFriends_.size()) + " recommended " +
                     std::to_string(recommendFriends_.size());
  for (const NPCFriendPtr& neighbour : npcFriends_)
    text += "\nneighbour " + neighbour->uid() + " " + neighbour->nickname() + " level " +
            std::to_string(neighbour->level()) + " desk " + std::to_string(neighbour->desk().size());
  return text;
}

// Drops only the store's own pointers: a record held elsewhere, such as the helper of a
// FriendHelpVO, lives on. The index is cleared with the lists, or findInstalledKakaoFriend would
// still return the dropped contacts.
void FriendsDataManager::reset() {
  inGameFriends_.clear();
  kakaoFriends_.clear();
  installedKakaoFriends_.clear();
  requestFriends_.clear();
  recommendFriends_.clear();
  npcFriends_.clear();
  helpedFriends_.clear();
  kakaoIndex_.clear();
}

}  // namespace velku
