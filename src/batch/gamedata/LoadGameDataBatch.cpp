#include "batch/gamedata/LoadGameDataBatch.h"

#include <memory>

#include "batch/gamedata/PendingSteps.h"
#include "batch/production/MachineSaveSteps.h"
#include "batch/gamedata/ProgressSteps.h"
#include "batch/gamedata/RestoreSteps.h"
#include "batch/gamedata/TableSteps.h"
#include "batch/splash/FadeTask.h"
#include "batch/splash/SplashSteps.h"
#include "batch/startup/NewUserSteps.h"
#include "batch/startup/NoticeSteps.h"

namespace velku {

namespace {

template <class T>
LoadGameDataBatch::Step step(std::string name) {
  return {std::move(name), [] { return std::make_shared<T>(); }};
}

}  // namespace

const std::vector<LoadGameDataBatch::Step>& LoadGameDataBatch::steps() {
  static const std::vector<Step> table{
      step<EntryProgressCountTask>("EntryProgressCountTask"),
      step<LoadSWFAssetsTask>("LoadSWFAssetsTask"),
      step<LoadEventSWFTask>("LoadEventSWFTask"),
      step<LoadTextureDataTask>("LoadTextureDataTask"),
      step<LoadTextDataTask>("LoadTextDataTask"),
      step<LoadItemDataTask>("LoadItemDataTask"),
      step<LoadDecoItemDataTask>("LoadDecoItemDataTask"),
      step<LoadBreadDataTask>("LoadBreadDataTask"),
      step<LoadIABItemDataTask>("LoadIABItemDataTask"),
      step<InitItemPriceValueTask>("InitItemPriceValueTask"),
      step<LoadMainQuestDataTask>("LoadMainQuestDataTask"),
      step<LoadSubQuestDataTask>("LoadSubQuestDataTask"),
      step<LoadQuestCondDataTask>("LoadQuestCondDataTask"),
      step<LoadQuestIndicationDataTask>("LoadQuestIndicationDataTask"),
      step<LoadDrinkDataTask>("LoadDrinkDataTask"),
      step<LoadCharacterDataTask>("LoadCharacterDataTask"),
      step<LoadLotteryDataTask>("LoadLotteryDataTask"),
      step<LoadLevelTableTask>("LoadLevelTableTask"),
      step<LoadKakaoInviteTask>("LoadKakaoInviteTask"),
      step<LoadUserTitleDataTask>("LoadUserTitleDataTask"),
      step<LoadPlayerCharacterReactionTask>("LoadPlayerCharacterReactionTask"),
      step<LoadTextNoticeTask>("LoadTextNoticeTask"),
      step<LoadLocalDataTask>("LoadLocalDataTask"),
      step<LoadUserIDTask>("LoadUserIDTask"),
      step<CheckUserOpenTask>("CheckUserOpenTask"),
      step<LoadMilestoneTask>("LoadMilestoneTask"),
      step<LoadFriendTask>("LoadFriendTask"),
      step<LoadNPCFriendsDataTask>("LoadNPCFriendsDataTask"),
      step<LoadInstalledKakaoFriendDataTask>("LoadInstalledKakaoFriendDataTask"),
      step<LoadUserQuestDataTask>("LoadUserQuestDataTask"),
      step<LoadUserItemDataTask>("LoadUserItemDataTask"),
      step<LoadUserBreadDataTask>("LoadUserBreadDataTask"),
      step<LoadUserKitcheDataTask>("LoadUserKitcheDataTask"),
      step<LoadHelpedFriendDataTask>("LoadHelpedFriendDataTask"),
      step<LoadFriendHelpTask>("LoadFriendHelpTask"),
      step<SaveAllFreezerDataTask>("SaveAllFreezerDataTask"),
      step<SaveAllOvenDataTask>("SaveAllOvenDataTask"),
      step<SaveAllStandDataTask>("SaveAllStandDataTask"),
      step<ShowLoadingEndAnimationTask>("ShowLoadingEndAnimationTask"),
      {"FadeTask", [] { return std::make_shared<FadeTask>(FadeEffectConstants::FADE_OUT, 1); }},
      step<StopEntryProgressCountTask>("StopEntryProgressCountTask"),
      step<LoadExtraDataTask>("LoadExtraDataTask"),
      step<LoadEventDataTask>("LoadEventDataTask"),
      step<LoadLetterTask>("LoadLetterTask"),
      step<UpdateLeftBottomUITask>("UpdateLeftBottomUITask"),
  };
  return table;
}

LoadGameDataBatch::LoadGameDataBatch() {
  for (const Step& each : steps()) addBatchProcess(each.make());
}

}  // namespace velku
