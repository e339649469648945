#pragma once

#include "data/vo/ItemVO.h"
#include "view/ui/AbstractUIComp.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

// One reward of a quest: its picture and " x" + count.
class RewardDP : public AbstractUIComp {
 public:
  static constexpr const char* LAYOUT = "reward_config.json";

  explicit RewardDP(const ItemPtr& reward);

  // The picture file of a reward code in the "ui" domain.
  static std::string pictureOf(const std::string& code);
  float panelWidth() const;

 protected:
  void onDispose() override;

 private:
  HeldPicture picture_;
};

}  // namespace velku
