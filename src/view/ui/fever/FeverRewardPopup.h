#pragma once

#include <vector>

#include "data/vo/ItemVO.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

// What a fever paid, in a centred row of reward panels, with zendro standing by. It grants nothing;
// any tap closes it.
class FeverRewardPopup : public TapToClosePopup {
 public:
  static constexpr const char* LAYOUT = "fever_reward_config.json";
  static constexpr const char* TITLE_TEXT = "#UI_TEXT_000079";
  static constexpr const char* TALK_TEXT = "#UI_TEXT_000080";
  static constexpr const char* FIGURE_DOMAIN = "zendro";
  static constexpr const char* FIGURE_LIBRARY = "QuestStanding_zendro";
  static constexpr const char* FIGURE_PICTURE = "zendro0010c.png";

  explicit FeverRewardPopup(const std::vector<ItemPtr>& rewards);

 protected:
  void onDispose() override;

 private:
  QuestStandingFigure figure_;
};

}  // namespace velku
