#pragma once

#include "data/vo/QuestVO.h"
#include "view/ui/IndicationExemptPopup.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

// The quest-cleared screen: title, clear message, the giver and the rewards; any tap closes it.
class QuestClearPopup : public TapToClosePopup, public IndicationExemptPopup {
 public:
  static constexpr const char* LAYOUT = "quest_clear_config.json";
  static constexpr const char* SHOW_SOUND = "effect_sound_5.mp3";
  // "butler0018c.png" names the figure "butler".
  static constexpr std::size_t FIGURE_SUFFIX = 9;

  explicit QuestClearPopup(QuestPtr quest);

 protected:
  void onDispose() override;

 private:
  QuestPtr quest_;
  QuestStandingFigure figure_;
};

}  // namespace velku
