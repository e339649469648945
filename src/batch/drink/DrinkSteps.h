#pragma once

#include <memory>
#include <string>
#include <vector>

#include "batch/AbstractBatchTask.h"
#include "data/drink/DrinkVO.h"
#include "data/vo/ItemVO.h"

namespace velku {

class DrinkMaterialSelectPopup;

// The order's words in a bubble over the customer ("target") for 3 s, in place of the drink icon.
class ShowAndHideDrinkRequestTask : public AbstractBatchTask {
 public:
  static constexpr double SECONDS = 3;
  void execute() override;
};

// A choice popup of the drink game on the popup layer; the choice is stored when it closes. A
// popup taken away without a choice ends the drink game unpaid.
class DrinkChoiceTask : public AbstractBatchTask {
 public:
  void execute() override;

 protected:
  virtual std::string titleCode() const = 0;
  virtual std::string questionCode() const = 0;
  virtual std::vector<DrinkMaterialPtr> choices(const BatchParam& param) const = 0;
  virtual void store(BatchParam& param, const DrinkMaterialPtr& chosen) const = 0;
  virtual void beforeShowing() {}
};

// Step one: the first three bases of the catalogue, with its sound; "drink_base".
class SelectBaseTask : public DrinkChoiceTask {
 public:
  static inline const std::string SOUND = "effect_sound_89.mp3";

 protected:
  std::string titleCode() const override { return "#DRINK_MSG_000001"; }
  std::string questionCode() const override { return "#DRINK_MSG_000002"; }
  std::vector<DrinkMaterialPtr> choices(const BatchParam& param) const override;
  void store(BatchParam& param, const DrinkMaterialPtr& chosen) const override;
  void beforeShowing() override;
};

// Step two: the additives of the chosen base; "drink_additive".
class SelectMaterialTask : public DrinkChoiceTask {
 protected:
  std::string titleCode() const override { return "#DRINK_MSG_000003"; }
  std::string questionCode() const override { return "#DRINK_MSG_000004"; }
  std::vector<DrinkMaterialPtr> choices(const BatchParam& param) const override;
  void store(BatchParam& param, const DrinkMaterialPtr& chosen) const override;
};

// The result card; once it closes, the stars, "result", the gains and the gold to pop out.
class ShowResultTask : public AbstractBatchTask {
 public:
  void execute() override;
  // 30, 50 or 100 gold by the stars, and a sticker with three.
  static std::vector<ItemPtr> gainsFor(int stars);
};

}  // namespace velku
