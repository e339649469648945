#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/vo/QuestVO.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/IndicationExemptPopup.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

class QuestCondDP;

// The quest detail: the giver and the description, one row per condition, the rewards and, once
// the quest is complete, the take-reward button. Tags fill "[NAME]" places of the description.
class QuestPopup : public AbstractPopup, public IndicationExemptPopup {
 public:
  static constexpr const char* LAYOUT = "quest_list_config.json";
  // "butler0018.png" names the figure "butler".
  static constexpr std::size_t FIGURE_SUFFIX = 8;
  static constexpr float ROW_OVERLAP = 7;

  explicit QuestPopup(QuestPtr quest, nlohmann::json descTags = nlohmann::json::object());

  const QuestPtr& quest() const { return currentQuest_; }
  const std::vector<std::shared_ptr<QuestCondDP>>& rows() const { return rows_; }

 protected:
  void onClick(UICompEvent& event) override;
  void onDispose() override;

 private:
  void showQuestDetail();
  void showRows();
  void takeReward();

  QuestPtr currentQuest_;
  nlohmann::json descTags_;
  std::vector<std::shared_ptr<QuestCondDP>> rows_;
  QuestStandingFigure figure_;
};

}  // namespace velku
