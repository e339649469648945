#pragma once

#include <string>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// Delivers the letter under "letter" when "result" is absent or true and the letter is the
// player's. It sets nothing and leaves "letter" as it is.
class SendLetterTask : public AbstractBatchTask {
 public:
  explicit SendLetterTask(std::string origin) : origin_(std::move(origin)) {}
  void execute() override;
  const std::string& origin() const { return origin_; }

 private:
  std::string origin_;
};

// Restores the letters of the "letter" save slot into the letter store.
class LoadLetterTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Stands for a load of the whole mailbox; there is no mail server.
class LoadAllLettersTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

// Pays nothing itself: sets "gain" to the attachment (or the recipe outcome for kinds 13 and 14),
// shows its toast and sets "result" true.
class ReceiveLetterTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Friendship boxes have no source of rewards: both steps finish without a result.
class ReceiveFriendBoxTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

class ReceiveAllFriendBoxTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

// {"letter"}: pays one letter's attachment, counts recipe quests, saves and refreshes the top bars.
class ReceiveLetterAttachmentBatch : public BatchProcessManager {
 public:
  ReceiveLetterAttachmentBatch();
};

// {"letter"}: opens one friendship box.
class ReceiveFriendBoxBatch : public BatchProcessManager {
 public:
  ReceiveFriendBoxBatch();
};

// {}: opens every friendship box.
class ReceiveAllFriendBoxBatch : public BatchProcessManager {
 public:
  ReceiveAllFriendBoxBatch();

 protected:
  void batchAllComplete() override;
};

// Opens the mailbox on that tab (empty: the start-tab rule) and clears the "new" flags.
class ShowLetterPopupBatch : public BatchProcessManager {
 public:
  explicit ShowLetterPopupBatch(std::string tab = {});

 protected:
  void batchAllComplete() override;

 private:
  std::string tab_;
};

class RefreshLetterBatch : public BatchProcessManager {
 public:
  RefreshLetterBatch();
};

}  // namespace velku
