#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/friend/FriendHelpVO.h"
#include "data/friend/FriendVO.h"
#include "platform/core/Singleton.h"

namespace velku {

// The player's friends in memory: in-game friends, messenger contacts with and without the game,
// requests, recommendations and the neighbours, with the log of helps exchanged. The lists are
// live: callers add to and remove from them. Nothing is saved.
class FriendsDataManager : public platform::Singleton<FriendsDataManager> {
 public:
  std::vector<FriendPtr>& inGameFriends() { return inGameFriends_; }
  std::vector<FriendPtr>& kakaoFriends() { return kakaoFriends_; }
  std::vector<FriendPtr>& installedKakaoFriends() { return installedKakaoFriends_; }
  std::vector<FriendPtr>& requestFriends() { return requestFriends_; }
  std::vector<FriendPtr>& recommendFriends() { return recommendFriends_; }
  std::vector<NPCFriendPtr>& npcFriends() { return npcFriends_; }

  // The contacts with the game whose game account is known, in list order.
  std::vector<FriendPtr> installedKakaoFriendsWithData() const;
  // The first record with that user id among the contacts with the game, then the in-game
  // friends, then the neighbours; null when none holds it.
  FriendPtr hasFriend(const std::string& uid) const;
  FriendPtr findInstalledKakaoFriend(const std::string& kuid) const;

  // Files the help under "uid_type_index", replacing one filed there before.
  void putHelpedFriendLog(const FriendHelpPtr& help);
  FriendHelpPtr getHelpedFriendLog(const std::string& uid, int typeNum, int objectIndex) const;

  // Each replaces its list whole from a friend-server answer, in record order.
  void loadFriendFromJson(const nlohmann::json& record);
  void loadRequestFriendFromJson(const nlohmann::json& record);
  void loadRecommendFriendFromJson(const nlohmann::json& record);
  // Replaces both messenger lists and the messenger index from a platform answer.
  void loadFromKakaoJson(const nlohmann::json& record);

  void clearNPCFriends() { npcFriends_.clear(); }
  // Replaces the neighbours with those of the neighbour table {"NPCFriends": [...]}; anything
  // else leaves none (logged).
  void loadNPCFriendsFromJson(const nlohmann::json& table);
  void reset();
  // "friends ingame N installed N contacts N requests N recommended N", then
  // "neighbour UID NICKNAME level N desk N" per neighbour.
  std::string describe() const;
  // The friend count lives on a friend server the game does not have.
  void updateFriendNum() {}

 private:
  friend class platform::Singleton<FriendsDataManager>;
  FriendsDataManager() = default;

  std::vector<FriendPtr> inGameFriends_;
  std::vector<FriendPtr> kakaoFriends_;
  std::vector<FriendPtr> installedKakaoFriends_;
  std::vector<FriendPtr> requestFriends_;
  std::vector<FriendPtr> recommendFriends_;
  std::vector<NPCFriendPtr> npcFriends_;
  std::map<std::string, FriendHelpPtr> helpedFriends_;
  std::map<std::string, FriendPtr> kakaoIndex_;
};

}  // namespace velku
