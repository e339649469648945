#pragma once

#include <memory>
#include <string>

#include "data/vo/BreadVO.h"
#include "view/gameobj/machine/Machine.h"

namespace velku {

class AbstractPopup;

struct StandStateConstants {
  static inline const std::string STAND_BY = "stand_by";
  static inline const std::string SELLING = "selling";
  static inline const std::string SOLD_OUT = "sold_out";
};

// Sells a batch of bread from an oven for the bread's sell time per piece left; a tap on the sold
// out stand collects gold and experience for the whole batch.
class Stand : public Machine {
 public:
  static inline const std::string DROP_SOUND = "effect_sound_29.mp3";
  static inline const std::string SOLD_OUT_SOUND = "effect_sound_20";
  static inline const std::string PUSH_TEXT = "#STAND_MSG_000001";

  explicit Stand(GameObjectPtr vo);

  const BreadPtr& bread() const { return bread_; }
  void startSelling(BreadPtr bread);
  // Restarts the sale for the pieces left, from now; none left sells out at once.
  void updateSellTime();
  void completeImmediately();
  void takeSellReward();
  void cleanUpStand();
  void calcStandPushTime();
  // The bread's picture comes down into place while it fades in.
  void drawBreadEffect();

  nlohmann::json saveData() const override;
  void setSaveData(const nlohmann::json& record) override;
  void drawOverlayForState() override;

 protected:
  const std::string& logTag() const override;
  void updateTouchableState() override;
  void onTap() override;
  bool takesHelp() const override {
    return state() == StandStateConstants::SELLING || state() == StandStateConstants::SOLD_OUT;
  }

 private:
  void soldOut();
  void collectTakings();
  std::shared_ptr<Stand> self();

  BreadPtr bread_;
  std::weak_ptr<AbstractPopup> progressPopup_;
};

using StandPtr = std::shared_ptr<Stand>;

}  // namespace velku
