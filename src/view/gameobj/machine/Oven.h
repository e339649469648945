#pragma once

#include <memory>
#include <string>

#include "data/vo/BreadVO.h"
#include "view/gameobj/machine/Machine.h"

namespace velku {

class AbstractPopup;
class FriendQuestVO;
class BatchProcessManager;

struct OvenStateConstants {
  static inline const std::string STAND_BY = "stand_by";
  static inline const std::string BAKING = "baking";
  static inline const std::string BAKE_DONE = "bake_done";
  // Burnt bread: only a saved record brings it.
  static inline const std::string OVER_BAKE = "over_bake";
  // Never held: read and written as "stand_by".
  static inline const std::string UNCONTROLLABLE = "uncontrollable";
};

// Bakes one batch of a recipe's bread at a time; the finished batch waits until a tap moves it
// to the first free stand.
class Oven : public Machine {
 public:
  static inline const std::string BAKE_SOUND = "effect_sound_8.mp3";
  static inline const std::string DONE_SOUND = "effect_sound_9.mp3";
  static inline const std::string NO_FREE_STAND_TEXT = "#OVEN_MSG_000001";
  static inline const std::string PUSH_TEXT = "#OVEN_MSG_000003";
  static inline const std::string FRIEND_QUEST_QUESTION = "#UI_TEXT_000122";
  static constexpr int PREMIUM_CASH = 2;

  explicit Oven(GameObjectPtr vo);

  const BreadPtr& bread() const { return bread_; }
  IntegerPair initPosition() const override;

  // A bake of a copy of the chosen row, once its cost is found in stock.
  void requestBreadBaking(const BreadPtr& row);
  void startBaking(BreadPtr bread);
  void harvestBread();
  void completeImmediatly();
  void reviveBread();
  void cleanUpBread();
  // The bread's picture lifts off and fades; the idle picture follows.
  void drawBreadEffect();
  void calcOvenPushTime();

  nlohmann::json saveData() const override;
  void setSaveData(const nlohmann::json& record) override;
  void drawOverlayForState() override;
  // Opens the bread screen on that tab unless one is open; the bread chosen there is baked.
  void showBreadSelectPopup(const std::string& initTab = "tab1");

 protected:
  const std::string& logTag() const override;
  void updateTouchableState() override { setTouchable(true); }
  void onTap() override;
  bool takesHelp() const override {
    return state() == OvenStateConstants::BAKING || state() == OvenStateConstants::BAKE_DONE;
  }
  // A triggered friend quest asks to be taken up; yes receives it, no rejects it.
  bool answerWaitingQuest() override;

 private:
  void afterComplete();
  // A triggered friend quest, with friend quests switched on, shows its friend over the oven.
  bool showsWaitingQuest() const;
  void harvestToFreeStand();
  // The remembered recipe at once, else the bread choice screen.
  void bakeAgainOrChoose();
  std::shared_ptr<Oven> self();

  BreadPtr bread_;
  // The harvest under way. The running batch holds itself and this oven, so the oven holds it weakly.
  std::weak_ptr<BatchProcessManager> harvest_;
  std::weak_ptr<AbstractPopup> progressPopup_;
  // The ongoing friend quest as found at the last drawing in the own bakery.
  std::shared_ptr<FriendQuestVO> quest_;
};

using OvenPtr = std::shared_ptr<Oven>;

}  // namespace velku
