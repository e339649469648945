/*
 * Turns one ordered table of step makers into the start-up batch. The table is built once, on the
 * first call of steps(), and holds functions instead of tasks, so each batch built from it gets
 * tasks of its own. Later steps rely on what earlier ones left in the data managers, so a new step
 * belongs after those whose data it reads.
 */
#include "batch/gamedata/LoadGameDataBatch.h"

#include <memory>

#include "batch/event/EventSteps.h"
#include "batch/friend/FriendLoadSteps.h"
#include "batch/invite/InviteSteps.h"
#include "batch/gamedata/PendingSteps.h"
#include "batch/production/MachineSaveSteps.h"
#include "batch/gamedata/ProgressSteps.h"
#include "batch/gamedata/RestoreSteps.h"
#include "batch/gamedata/TableSteps.h"
#include "batch/letter/LetterSteps.h"
#include "batch/splash/FadeTask.h"
#include "batch/splash/SplashSteps.h"
#include "batch/startup/NewUserSteps.h"
#include "batch/startup/NoticeSteps.h"

namespace velku {

namespace {

// Suits any task that can be made without arguments; a step that takes some, such as the fade,
// needs its own lambda in the table.
template <class T>
LoadGameDataBatch::StepMaker step() {
  return [] { return std::make_shared<T>(); };
}

// A table step after which the chain goes on in the next frame.
template <class T>
LoadGameDataBatch::StepMaker endingFrame() {
  // T must offer endFrameAfter(), as the table steps do. The flag is set before the batch gets the
  // task, so it is in place when execute() reads it.
  return [] {
    auto table = std::make_shared<T>();
    table->endFrameAfter();
    return table;
  };
}

}  // namespace

const std::vector<LoadGameDataBatch::StepMaker>& LoadGameDataBatch::steps() {
  // Counting comes first so that its listener is there for the steps that follow. The quest
  // restore reads NEW_USER and so stands after the new-player decision, and the machine saves
  // follow the restore because they write out what it brought in.
  static const std::vector<StepMaker> table{
      step<EntryProgressCountTask>(),
      step<LoadSWFAssetsTask>(),
      step<LoadEventSWFTask>(),
      step<LoadTextureDataTask>(),
      step<LoadTextDataTask>(),
      step<LoadItemDataTask>(),
      endingFrame<LoadDecoItemDataTask>(),
      step<LoadBreadDataTask>(),
      step<LoadIABItemDataTask>(),
      step<InitItemPriceValueTask>(),
      step<LoadMainQuestDataTask>(),
      step<LoadSubQuestDataTask>(),
      step<LoadQuestCondDataTask>(),
      endingFrame<LoadQuestIndicationDataTask>(),
      step<LoadDrinkDataTask>(),
      step<LoadCharacterDataTask>(),
      step<LoadLotteryDataTask>(),
      step<LoadLevelTableTask>(),
      step<LoadKakaoInviteTask>(),
      step<LoadUserTitleDataTask>(),
      step<LoadPlayerCharacterReactionTask>(),
      step<LoadTextNoticeTask>(),
      step<LoadLocalDataTask>(),
      step<LoadUserIDTask>(),
      step<CheckUserOpenTask>(),
      step<LoadMilestoneTask>(),
      step<LoadFriendTask>(),
      step<LoadNPCFriendsDataTask>(),
      step<LoadInstalledKakaoFriendDataTask>(),
      step<LoadUserQuestDataTask>(),
      step<LoadUserItemDataTask>(),
      step<LoadUserBreadDataTask>(),
      step<LoadUserKitcheDataTask>(),
      step<LoadHelpedFriendDataTask>(),
      step<LoadFriendHelpTask>(),
      step<SaveAllFreezerDataTask>(),
      step<SaveAllOvenDataTask>(),
      step<SaveAllStandDataTask>(),
      step<ShowLoadingEndAnimationTask>(),
      [] { return std::make_shared<FadeTask>(FadeEffectConstants::FADE_OUT, 1); },
      step<StopEntryProgressCountTask>(),
      step<LoadExtraDataTask>(),
      step<LoadEventDataTask>(),
      step<LoadLetterTask>(),
      step<UpdateLeftBottomUITask>(),
  };
  return table;
}

LoadGameDataBatch::LoadGameDataBatch() {
  // Fresh tasks matter because some carry state from their run, such as the step counter or the
  // list of libraries still to load.
  for (const StepMaker& make : steps()) addBatchProcess(make());
}

}  // namespace velku
