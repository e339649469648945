#pragma once

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// Brings up the platform services, before the UI exists: it shows nothing, waits for no answer
// and leaves no result. Services that need the player are told who it is by the sign-in step.
class InitANEMacro : public BatchProcessManager {
 public:
  InitANEMacro();
};

// Starts the game-services extension where the device has it and the client id is set.
class InitGoogleServieTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Declares the runtime permissions the game uses and asks for them unless they are granted.
// Nothing waits for the player's decision.
class InitGooglePermissionServieTask : public AbstractBatchTask {
 public:
  void execute() override;
};

class InitLocalNotification : public AbstractBatchTask {
 public:
  void execute() override;
};

// Starts the advertising platform; the banner comes at the end of start-up.
class InitADMobTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// The analytics network is not reached; nothing to start.
class InitIgaworksTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

// Creates the video network's facade; it starts when the sign-in gives it the player.
class InitFyberTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Starts the offer-wall extension, asks for the balance and the home-screen shortcut, and
// prepares the exit advert of the Back key.
class InitTNKTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// The offer-wall network of this step is not reached; nothing to start.
class InitTapJoyTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

}  // namespace velku
