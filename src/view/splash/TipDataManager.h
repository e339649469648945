#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Singleton.h"

namespace velku {

// The loading tips, in a shuffled order that every loading screen walks through in turn.
class TipDataManager : public platform::Singleton<TipDataManager> {
 public:
  // {"Data": [tip, ...]}; the tips replace the present ones in file order (texts only).
  void loadFromJson(const nlohmann::json& json);
  // 100 swaps of two positions drawn at random; the index stays.
  void shuffle();
  // "" when there are no tips.
  std::string currentTip() const;
  // Past the last tip the list is shuffled again and starts over.
  void nextTip();

  const std::vector<std::string>& tips() const { return tips_; }
  int currentTipIdx() const { return currentIndex_; }
  void dispose();

 private:
  friend class platform::Singleton<TipDataManager>;
  TipDataManager() = default;
  std::size_t randomIndex() const;

  std::vector<std::string> tips_;
  int currentIndex_ = 0;
};

}  // namespace velku
