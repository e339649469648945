#pragma once

#include <string>
#include <vector>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"
#include "data/vo/ItemVO.h"

namespace velku {

// The steps that change the player's stock. "gain" is a list of amounts, "cost" one amount
// (shared_ptr<ItemVO>); an absent "result" counts as success.

// The "gain" list of a batch, stored as std::vector<ItemPtr>.
struct ItemGains {
  static void set(BatchParam& param, std::vector<ItemPtr> gains);
  // nullptr when the batch has no gain list.
  static const std::vector<ItemPtr>* of(const BatchParam& param);
};

// Adds the gains: experience doubled under the booster, an extension ticket as one extension of
// the map's width (extending the map on the side). A level change hands over to the level-up
// feature and waits for it. Saves "item" and sets "result" true.
class GetItemTask : public AbstractBatchTask {
 public:
  void execute() override;

 private:
  void applyGain(const std::string& code, int count, bool& gainedExp);
  void succeed();
};

// Takes the cost: cash and event cash are one pool spent event cash first (paid cash only with
// useRealCash). A shortage sets "result" false and the "not enough" error. Does not save.
class LoseItemTask : public AbstractBatchTask {
 public:
  explicit LoseItemTask(bool useRealCash = false) : useRealCash_(useRealCash) {}
  void execute() override;

 private:
  bool take(const std::string& code, int count) const;
  bool useRealCash_;
};

// Saves the inventory under the "item" slot.
class SaveItemDataTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Marks where a package offer may be recommended; nothing is offered.
class PushPackageItemTask : public AbstractBatchTask {
 public:
  explicit PushPackageItemTask(std::string key, double prob = 0.25) : key_(std::move(key)), prob_(prob) {}
  void execute() override { finishBatch(); }
  const std::string& key() const { return key_; }
  double prob() const { return prob_; }

 private:
  std::string key_;
  double prob_;
};

// What an extension ticket starts on its own: the map grows behind the loading veil, the map and
// machines are saved and the furniture limits follow the new extension.
class TicketExtendMapBatch : public BatchProcessManager {
 public:
  TicketExtendMapBatch();
};

}  // namespace velku
