#pragma once

#include "batch/AbstractBatchTask.h"

namespace velku {

// Writes the "quest" slot while the quest data has changed; the flag stays set, so a later
// step writes it again until the quest manager resets it.
class SaveArchiveDataTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Rebuilds the quest icons of the HUD.
class UpdateQuestUITask : public AbstractBatchTask {
 public:
  void execute() override;
};

}  // namespace velku
