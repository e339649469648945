#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/vo/UserVO.h"

namespace velku {

// A friend's game account: the player record with the friend's own counts in place of the
// player's stock. Built empty and filled field by field.
class FriendVO : public UserVO {
 public:
  static constexpr int HELP_CHANCES = 3;

  int exp() const override { return exp_; }
  void setExp(int exp) { exp_ = exp; }
  int material() const override { return material_; }
  void setMaterial(int material) { material_ = material; }
  int sticker() const override { return sticker_; }
  void setSticker(int sticker) { sticker_ = sticker; }
  int helpCnt() const { return helpCnt_; }
  void setHelpCnt(int chances) { helpCnt_ = chances; }
  bool didFriendBoxSend() const { return didFriendBoxSend_; }
  void setDidFriendBoxSend(bool sent) { didFriendBoxSend_ = sent; }

 private:
  int exp_ = 0;
  int material_ = 0;
  int sticker_ = 0;
  int helpCnt_ = HELP_CHANCES;
  bool didFriendBoxSend_ = false;
};

using FriendPtr = std::shared_ptr<FriendVO>;

// The neighbour: a friend that carries its own bakery. Its level is stored, whatever its experience.
class NPCFriendVO : public FriendVO {
 public:
  // One record of the neighbour table: "nick", "level", "uid", "tdb", "map" and "desk" [{"code"}].
  static std::shared_ptr<NPCFriendVO> fromRecord(const nlohmann::json& record);

  int level() const override { return level_; }
  void setLevel(int level) { level_ = level; }
  // The start of its stored level, so that the experience figures shown for it agree with the level.
  int exp() const override;
  // The bakery in the map save's text form.
  const std::string& map() const { return map_; }
  void setMap(std::string map) { map_ = std::move(map); }
  // One bread code per stand, in stand order.
  const std::vector<std::string>& desk() const { return desk_; }
  void setDesk(std::vector<std::string> desk) { desk_ = std::move(desk); }

 private:
  int level_ = 0;
  std::string map_;
  std::vector<std::string> desk_;
};

using NPCFriendPtr = std::shared_ptr<NPCFriendVO>;

}  // namespace velku
