#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "batch/AbstractBatchTask.h"
#include "data/quests/QuestUpdater.h"

namespace velku {

class QuestDataManager;

// What a machine holding a material order shows the material step; the freezer under "target"
// (a map object) is one.
class MaterialOrderHolder {
 public:
  virtual ~MaterialOrderHolder() = default;
  // The order in progress, or nullptr.
  virtual std::shared_ptr<MaterialOrderVO> materialOrder() const = 0;
};

// A step that counts quest progress for the action of its batch: it empties the updater
// registry, registers an updater for the condition types the action advances and has the quest
// manager count. It does nothing after an earlier step failed ("result" false).
class QuestProgressTask : public AbstractBatchTask {
 public:
  void execute() final;

 protected:
  // Whether the step counts at all in this batch.
  virtual bool runs(const BatchParam&) const { return true; }
  virtual void count(const BatchParam& param);
  virtual void registerUpdaters(const BatchParam& param) = 0;
  static void add(const QuestUpdaterPtr& updater, std::initializer_list<std::string> types);
};

// Selector steps: the selector (a condition type) says which of the action's types count.
class SelectorProgressTask : public QuestProgressTask {
 public:
  explicit SelectorProgressTask(std::string selector = "") : selector_(std::move(selector)) {}

 protected:
  const std::string& selector() const { return selector_; }

 private:
  std::string selector_;
};

// Friend visits, help and the friend count; only after a step reported success.
class UpdateFriendQuestStatusTask : public SelectorProgressTask {
 public:
  using SelectorProgressTask::SelectorProgressTask;

 protected:
  bool runs(const BatchParam& param) const override;
  void registerUpdaters(const BatchParam& param) override;
};

// Sticker pick-ups (once per gain holding stickers) and fever starts.
class UpdateStickerrQuestStatusTask : public SelectorProgressTask {
 public:
  using SelectorProgressTask::SelectorProgressTask;

 protected:
  void registerUpdaters(const BatchParam& param) override;
};

// Trash, table (with its gold) and wake-up.
class UpdateShopManageQuestStatusTask : public SelectorProgressTask {
 public:
  using SelectorProgressTask::SelectorProgressTask;

 protected:
  void registerUpdaters(const BatchParam& param) override;
};

class UpdateTakeOutQuestStatusTask : public QuestProgressTask {
 protected:
  void registerUpdaters(const BatchParam& param) override;
};

// Drinks served and their stars ("drink_satisfaction").
class UpdateBeverageQuestStatusTask : public QuestProgressTask {
 protected:
  void registerUpdaters(const BatchParam& param) override;
};

// The first gained furniture's purchase and placing; without a gain, the decoration points.
class UpdateInteriorQuestStatusTask : public QuestProgressTask {
 protected:
  void registerUpdaters(const BatchParam& param) override;
};

// A recipe's level, counted when a quest is received.
class UpdateRecipeLevelStatusTask : public QuestProgressTask {
 public:
  explicit UpdateRecipeLevelStatusTask(BreadGroupPtr group) : group_(std::move(group)) {}

 protected:
  bool runs(const BatchParam&) const override { return group_ != nullptr; }
  void registerUpdaters(const BatchParam& param) override;

 private:
  BreadGroupPtr group_;
};

// An extension the map already has, counted when a quest is received.
class UpdatePreExtendedQuestStatusTask : public QuestProgressTask {
 public:
  explicit UpdatePreExtendedQuestStatusTask(ItemPtr extension) : extension_(std::move(extension)) {}

 protected:
  bool runs(const BatchParam&) const override { return extension_ != nullptr; }
  void registerUpdaters(const BatchParam& param) override;

 private:
  ItemPtr extension_;
};

// The extension just gained, after a successful extension.
class UpdateExtendedQuestStatusTask : public QuestProgressTask {
 protected:
  bool runs(const BatchParam& param) const override;
  void registerUpdaters(const BatchParam& param) override;
};

// Recipe research, friends' help on it, its gold upgrade and its level-up.
class UpdateRecipeResearchStatusTask : public SelectorProgressTask {
 public:
  using SelectorProgressTask::SelectorProgressTask;

 protected:
  void registerUpdaters(const BatchParam& param) override;
};

// A bake ("2") or an oven harvest ("18") of the bread under "bread".
class UpdateBakeryQuestStatusTask : public SelectorProgressTask {
 public:
  using SelectorProgressTask::SelectorProgressTask;

 protected:
  bool runs(const BatchParam&) const override { return !selector().empty(); }
  void registerUpdaters(const BatchParam& param) override;
};

// A stand's sale of its bread.
class UpdateStandQuestStatusTask : public QuestProgressTask {
 public:
  explicit UpdateStandQuestStatusTask(BreadPtr bread) : bread_(std::move(bread)) {}

 protected:
  void registerUpdaters(const BatchParam& param) override;

 private:
  BreadPtr bread_;
};

// A material order placed or harvested by the freezer under "target".
class UpdateMaterialQuestStatusTask : public SelectorProgressTask {
 public:
  using SelectorProgressTask::SelectorProgressTask;

 protected:
  void registerUpdaters(const BatchParam& param) override;
};

// The ongoing recipe level-amount conditions, after a recipe upgrade: one count per check.
class UpdateRecipeQuestStatusTask : public QuestProgressTask {
 protected:
  bool runs(const BatchParam& param) const override;
  void count(const BatchParam& param) override;
  void registerUpdaters(const BatchParam&) override {}
};

// A friendship box that went to the friend; one that did not counts nothing.
class UpdateSendBoxQuestStatusTask : public QuestProgressTask {
 protected:
  bool runs(const BatchParam& param) const override;
  void registerUpdaters(const BatchParam& param) override;
};

// A regular customer called (its record; only the code is read).
class UpdateSpecialGuestQuestStatusTask : public QuestProgressTask {
 public:
  explicit UpdateSpecialGuestQuestStatusTask(ValueObjectPtr customer) : customer_(std::move(customer)) {}

 protected:
  void registerUpdaters(const BatchParam& param) override;

 private:
  ValueObjectPtr customer_;
};

}  // namespace velku
