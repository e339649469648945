#pragma once

#include "data/vo/QuestVO.h"
#include "view/ui/IndicationExemptPopup.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

// The help picture of a condition; any tap closes it.
class HelpMsgPopup : public TapToClosePopup, public IndicationExemptPopup {
 public:
  static constexpr const char* LAYOUT = "help_msg_popup_config.json";

  explicit HelpMsgPopup(QuestCondPtr cond);

  const QuestCondPtr& cond() const { return cond_; }

 protected:
  void onDispose() override;

 private:
  QuestCondPtr cond_;
  HeldPicture picture_;
};

}  // namespace velku
