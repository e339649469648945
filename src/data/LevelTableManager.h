#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/vo/MaxFurnitureDataVO.h"
#include "platform/core/Singleton.h"

namespace velku {

class UserVO;

// The level table of "LevelTable.json": the experience at which each level begins, the
// decoration-point cap of each level and its furniture caps.
class LevelTableManager : public platform::Singleton<LevelTableManager> {
 public:
  void loadFromJson(const nlohmann::json& table);

  int calcLevel(int exp) const;
  // Experience at which the next level begins; 0 at the top level.
  int maxExpForCurrentLevel(int exp) const;
  // Experience at which the current level began.
  int maxExpForPrevLevel(int exp) const;
  // Experience at which that level begins (0 for level 1 and below; the top level's for levels past it).
  int expToReach(int level) const;
  // Share of the current level's span reached (0 to below 1); 1 at the top level, which has no span.
  double currentExpRatio(int exp) const;
  // Decoration-point cap of the user's level.
  int maxDecoPts(const UserVO& user) const;
  // Whether one more piece of the type may stand in a bakery that holds count of them.
  bool isFurnitureUnderLimit(const UserVO& user, const std::string& type, int count) const;
  int getMaxFurniture(int level, const std::string& type) const;
  // The first level above level whose cap for the type differs, -1 when none.
  int nextLimitExtendLevel(int level, const std::string& type) const;

  int levelCount() const { return static_cast<int>(thresholds_.size()); }

 private:
  friend class platform::Singleton<LevelTableManager>;
  LevelTableManager() = default;

  std::vector<int> thresholds_;
  std::vector<int> decoPts_;
  std::vector<std::shared_ptr<MaxFurnitureDataVO>> maxFurniture_;
};

}  // namespace velku
