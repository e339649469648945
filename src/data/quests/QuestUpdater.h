#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/vo/BreadGroupVO.h"
#include "data/vo/ItemVO.h"
#include "data/vo/MaterialOrderVO.h"

namespace velku {

// Answers, for a condition type, whether a condition's target matches the action it describes,
// and by how much the condition moves.
class IQuestUpdater {
 public:
  virtual ~IQuestUpdater() = default;
  // Prepares the amount for this condition; true when its target key matches.
  virtual bool update(int condType, const std::string& condTarget) = 0;
  // The condition's new value from its current one, after update() matched.
  virtual std::int32_t updateAmounts(std::int32_t current = 0) const = 0;
};

using QuestUpdaterPtr = std::shared_ptr<IQuestUpdater>;

// The base of the updaters: a subclass answers each type it knows with an event key and an
// amount, either added to the value or, for answers that report a state, a value to rise to.
class QuestUpdater : public IQuestUpdater {
 public:
  // An event key and its amount; overwrite: the value rises to the amount instead of growing by it.
  struct Answer {
    std::string key;
    std::int32_t amount = 1;
    bool overwrite = false;
  };

  bool update(int condType, const std::string& condTarget) final;
  std::int32_t updateAmounts(std::int32_t current = 0) const final;

 protected:
  // None for a type this updater does not answer.
  virtual std::optional<Answer> createKey(const std::string& condType) const = 0;

 private:
  std::int32_t amounts_ = 0;
  bool isOverwrited_ = false;
};

class FriendQuestUpdater : public QuestUpdater {
  std::optional<Answer> createKey(const std::string& condType) const override;
};

class StickerQuestUpdater : public QuestUpdater {
  std::optional<Answer> createKey(const std::string& condType) const override;
};

class ShopManagementQuestUpdater : public QuestUpdater {
  std::optional<Answer> createKey(const std::string& condType) const override;
};

class TakeOutQuestUpdater : public QuestUpdater {
  std::optional<Answer> createKey(const std::string& condType) const override;
};

class SendBoxQuestUpdater : public QuestUpdater {
  std::optional<Answer> createKey(const std::string& condType) const override;
};

class BeverageQuestUpdater : public QuestUpdater {
 public:
  // Only a satisfaction of 3 or more earns stars.
  explicit BeverageQuestUpdater(int satisfaction = 0) : satisfactionCnt_(satisfaction >= 3 ? satisfaction : 0) {}

 private:
  std::optional<Answer> createKey(const std::string& condType) const override;
  int satisfactionCnt_;
};

class InteriorQuestUpdater : public QuestUpdater {
 public:
  // Without an item only the decoration points are answered.
  explicit InteriorQuestUpdater(ItemPtr item) : item_(std::move(item)) {}

 private:
  std::optional<Answer> createKey(const std::string& condType) const override;
  ItemPtr item_;
};

class RecipeResearchQuestUpdater : public QuestUpdater {
 public:
  // Without a bread only the help types are answered.
  explicit RecipeResearchQuestUpdater(BreadPtr bread = nullptr) : breadVO_(std::move(bread)) {}

 private:
  std::optional<Answer> createKey(const std::string& condType) const override;
  BreadPtr breadVO_;
};

class ExtendedQuestUpdater : public QuestUpdater {
 public:
  explicit ExtendedQuestUpdater(ItemPtr extension) : itemVO_(std::move(extension)) {}

 private:
  std::optional<Answer> createKey(const std::string& condType) const override;
  ItemPtr itemVO_;
};

class BakeryQuestUpdater : public QuestUpdater {
 public:
  explicit BakeryQuestUpdater(BreadPtr bread);

 private:
  std::optional<Answer> createKey(const std::string& condType) const override;
  BreadPtr breadVO_;
  BreadGroupPtr breadGroupVO_;
};

class StandQuestUpdater : public QuestUpdater {
 public:
  explicit StandQuestUpdater(BreadPtr bread) : breadVO_(std::move(bread)) {}

 private:
  std::optional<Answer> createKey(const std::string& condType) const override;
  BreadPtr breadVO_;
};

class MaterialQuestUpdater : public QuestUpdater {
 public:
  explicit MaterialQuestUpdater(std::shared_ptr<MaterialOrderVO> order) : material_(std::move(order)) {}

 private:
  std::optional<Answer> createKey(const std::string& condType) const override;
  std::shared_ptr<MaterialOrderVO> material_;
};

// One ongoing recipe level-amount condition: its level (2 to 5), target kinds and goal.
struct RecipeCheck {
  int level = 0;
  std::string target;
  int amounts = 0;
  bool operator==(const RecipeCheck&) const = default;
};

class RecipeQuestUpdater : public QuestUpdater {
 public:
  RecipeQuestUpdater(BreadGroupPtr group, RecipeCheck check) : breadGroup_(std::move(group)), checkVO_(std::move(check)) {}
  // Recipes of every kind at that level or above.
  static int getAmount(int level);

 private:
  std::optional<Answer> createKey(const std::string& condType) const override;
  BreadGroupPtr breadGroup_;
  RecipeCheck checkVO_;
};

class SpecialGuestQuestUpdater : public QuestUpdater {
 public:
  // The regular customer called; only its code is read.
  explicit SpecialGuestQuestUpdater(ValueObjectPtr character) : character_(std::move(character)) {}

 private:
  std::optional<Answer> createKey(const std::string& condType) const override;
  ValueObjectPtr character_;
};

// The recipe group of a bread's code in the catalogue, or nullptr.
BreadGroupPtr recipeGroupOf(const std::string& breadCode);

}  // namespace velku
