#pragma once

#include <memory>
#include <string>

#include "batch/quest/QuestProgressSteps.h"
#include "data/vo/MaterialOrderVO.h"
#include "view/gameobj/machine/Machine.h"

namespace velku {

class AbstractPopup;

struct FreezerStateConstants {
  static inline const std::string STAND_BY = "stand_by";
  static inline const std::string DELIVERING = "delivering";
  static inline const std::string DELIVERED = "delivered";
  // Spoiled material: only a saved record brings it.
  static inline const std::string GONE_SICK = "gone_sick";
};

using MaterialOrderPtr = std::shared_ptr<MaterialOrderVO>;

// Delivers baking material: an order paid for arrives after its build time, and a tap adds its
// material and experience while the bakery's material limit holds it.
class Freezer : public Machine, public MaterialOrderHolder {
 public:
  static inline const std::string ORDER_SOUND = "effect_sound_11";
  static inline const std::string DONE_SOUND = "effect_sound_9.mp3";
  static inline const std::string HARVEST_SOUND = "effect_sound_28.mp3";
  static inline const std::string PUSH_TEXT = "#FREEZER_MSG_000001";
  static inline const std::string OVER_LIMIT_TEXT = "#FREEZER_MSG_000002";

  explicit Freezer(GameObjectPtr vo);

  const MaterialOrderPtr& material() const { return material_; }
  MaterialOrderPtr materialOrder() const override { return material_; }
  IntegerPair initPosition() const override;

  // Orders m when its price is in stock; otherwise reports the shortage.
  void requestMaterialOrder(const MaterialOrderPtr& m);
  void startDelivering(MaterialOrderPtr m);
  void completeImmediatly();
  void reviveMaterial();
  void harvestMaterial();
  void harvestMaterialPostAction();
  void cleanUpMaterial();
  void calcFreezerPushTime();
  // The order screen, unless this freezer or any freezer has it open; a choice is ordered.
  void showMaterialOrderPopup();

  nlohmann::json saveData() const override;
  void setSaveData(const nlohmann::json& record) override;
  void drawOverlayForState() override;

 protected:
  const std::string& logTag() const override;
  void updateTouchableState() override { setTouchable(true); }
  void onTap() override;
  bool takesHelp() const override {
    return state() == FreezerStateConstants::DELIVERING || state() == FreezerStateConstants::DELIVERED;
  }

 private:
  void afterComplete();
  void harvest();
  void askToClear();
  void openProgressPopup();
  // The remembered order at once, else the order screen.
  void orderAgainOrChoose();
  std::shared_ptr<Freezer> self();

  MaterialOrderPtr material_;
  // The progress popup or order screen this freezer opened.
  std::weak_ptr<AbstractPopup> popup_;
};

using FreezerPtr = std::shared_ptr<Freezer>;

}  // namespace velku
