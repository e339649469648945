#pragma once

#include "batch/BatchProcessManager.h"
#include "data/vo/QuestVO.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

// One condition of the quest detail: description, progress, the cash button that finishes it at
// once, the help mark and the quick link. Sends QuestEvent CASH_CLEARED and DIRECT_LINK on itself.
class QuestCondDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "quest_list_dp_config.json";
  static constexpr const char* CASH = "MN00002";

  QuestCondDP(QuestCondPtr cond, QuestPtr quest);

  void update(const std::any& param = {}) override;
  int clearPrice() const { return clearPrice_; }
  float rowHeight() const;

  // The taps by control name, as the row's touch handling calls them.
  void quickClear();
  void showHelp();
  void quickLink();

 protected:
  void onTouchPhaseEnded(platform::TouchEvent& event) override;
  void onDispose() override;

 private:
  void onQuickCleared(const BatchParam& result);
  void loadIcon();
  void setLabel(const std::string& id, const std::string& text) const;

  QuestCondPtr cond_;
  QuestPtr quest_;
  int clearPrice_ = 0;
  BatchPtr batch_;
  HeldPicture icon_;
};

}  // namespace velku
