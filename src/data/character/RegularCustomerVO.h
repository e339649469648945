#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/character/CharacterVO.h"
#include "data/vo/ItemVO.h"
#include "data/vo/RandomRewardVO.h"

namespace platform {
class Tween;
}  // namespace platform

namespace velku {

// A regular customer of the character room: favour points that grow by one a call, a favour level
// from 1 to 5 by the row's first four thresholds, a price per level and a cooldown after each call.
// Per-level lists shorter than five use their last entry for the levels past their end.
class RegularCustomerVO : public CharacterVO {
 public:
  static constexpr int MAX_LEVEL = 5;
  static constexpr int THRESHOLDS = MAX_LEVEL - 1;

  explicit RegularCustomerVO(nlohmann::json raw);
  ~RegularCustomerVO() override;

  // The record class of a regular row's type; null for any other type.
  static std::shared_ptr<RegularCustomerVO> make(const nlohmann::json& row);

  int favorLevel() const;
  int favorExp() const { return favorExp_; }
  void setFavorExp(int points) { favorExp_ = points; }
  // The price of a call at the current level (the list's own item); null without a price list.
  ItemPtr cost() const;
  double cooltime() const { return cooltime_; }
  void setCooltime(double seconds) { cooltime_ = seconds; }
  double maxCooltime() const { return maxCooltime_; }
  // For the room's gauge; 0 when the full cooldown is 0.
  double cooltimeRatio() const;
  const std::string& desc() const { return desc_; }
  const std::string& questCond() const { return questCond_; }
  // Game-clock milliseconds of the last call's cooldown start; 0 for a regular never called.
  double startTime() const { return startTime_; }
  bool callable() const { return cooltime_ <= 0; }

  // The full cooldown of a call, counted down on the animation clock, stamped on the game clock.
  void startCooldown();
  // {"favor": points, "startTime": "milliseconds as decimal text"}.
  nlohmann::json saveData() const override;
  // Restores favour and start time and recomputes the cooldown against the game clock; a value
  // of the wrong type counts as missing.
  void setSaveData(const nlohmann::json& entry) override;

 protected:
  std::shared_ptr<AbstractValueObject> cloneObject() const override;
  // The level's entry of a per-level list of integers; 0 for an empty list.
  int perLevel(const std::vector<int>& list) const;
  static std::vector<int> readInts(const nlohmann::json& list);

 private:
  // A countdown of the full cooldown that has already run `elapsed` seconds.
  void runCountdown(double elapsed);
  void stopCountdown();

  int favorExp_ = 0;
  std::vector<int> levelTable_;
  std::string questCond_;
  double cooltime_ = 0;
  double maxCooltime_;
  std::vector<ItemPtr> prices_;
  double startTime_ = 0;
  std::string desc_;
  // The countdown's target, so the clock drops the tween with the record.
  std::shared_ptr<int> countdownTarget_ = std::make_shared<int>(0);
  std::shared_ptr<platform::Tween> countdown_;
};

using RegularCustomerPtr = std::shared_ptr<RegularCustomerVO>;

// Takes bread from a stand by the share of the run not yet sold and the level's percentage.
class RegularTakeoutMuchCustomerVO : public RegularCustomerVO {
 public:
  explicit RegularTakeoutMuchCustomerVO(nlohmann::json raw);
  double effect() const { return perLevel(effects_) / 100.0; }

 private:
  std::vector<int> effects_;
};

// Visits stands `times` times, cutting each chosen stand by the level's percentage.
class RegularEatMuchCustomerVO : public RegularCustomerVO {
 public:
  explicit RegularEatMuchCustomerVO(nlohmann::json raw);
  double effect() const { return perLevel(effects_) / 100.0; }
  int times() const { return perLevel(times_); }

 private:
  std::vector<int> effects_;
  std::vector<int> times_;
};

// Drops trash around the shop; its reward table is carried, nothing draws from it.
class RegularThrowTrashCustomerVO : public RegularCustomerVO {
 public:
  explicit RegularThrowTrashCustomerVO(nlohmann::json raw);
  int trashCnt() const { return perLevel(numTrash_); }
  const RandomRewardListVO& trashReward() const { return trashReward_; }

 private:
  std::vector<int> numTrash_;
  RandomRewardListVO trashReward_;
};

// Pays a prize of the level's list for each of `touchCnt` taps, the same number at every level.
class RegularTouchCustomerVO : public RegularCustomerVO {
 public:
  explicit RegularTouchCustomerVO(nlohmann::json raw);
  int touchCnt() const { return touchCnt_; }
  const RandomRewardListVO& touchReward() const { return touchReward_; }

 private:
  int touchCnt_;
  RandomRewardListVO touchReward_;
};

// Sells a stand out at once; nothing beyond the base record.
class RegularDrawPosterCustomerVO : public RegularCustomerVO {
 public:
  using RegularCustomerVO::RegularCustomerVO;
};

}  // namespace velku
