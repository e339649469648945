/*
 * Lists the whole start-up in order and, once the last step is done, turns the game over to play.
 * The constructor only queues the steps and stores the native stage in a holder, from which the
 * completion handler takes it again. The splash steps and the fades are interleaved, so that
 * screens are exchanged behind black. The completion handler reaches other parts of the game
 * through hooks that may be unset, and an unset hook is skipped.
 */
#include "batch/startup/EntryBatch.h"

#include "ad/ADMobManager.h"
#include "batch/gamedata/LoadGameDataBatch.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/map/MapSteps.h"
#include "batch/queue/ActionQueueHooks.h"
#include "batch/splash/FadeTask.h"
#include "batch/splash/ShowTitleSplashTask.h"
#include "batch/splash/SplashSteps.h"
#include "batch/startup/DownloadResourcesBatch.h"
#include "batch/startup/InitANEMacro.h"
#include "batch/startup/InitDisplayListTask.h"
#include "batch/startup/InitSystemValuesTask.h"
#include "batch/startup/InitializeGooglePlayTask.h"
#include "batch/startup/NoticeSteps.h"
#include "batch/startup/PlayIntroEventTask.h"
#include "batch/startup/PlayStartHooks.h"
#include "batch/startup/StartupSteps.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/ItemDataManager.h"
#include "data/NoticeManager.h"
#include "data/UserDataManager.h"
#include "data/asset/SoundPlayer.h"
#include "data/event/PopupEvent.h"
#include "platform/app/NativeStage.h"
#include "view/NativeStageHolder.h"
#include "view/RootStageView.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/NoticePopup.h"

namespace velku {

namespace {

constexpr const char* MAIN_MUSIC = "bgm_1.mp3";
constexpr const char* MUSIC_KEY = "bgm";

}  // namespace

EntryBatch::EntryBatch(platform::NativeStage& stage) {
  // The completion handler dereferences this pointer without a check, so the stage has to live
  // until start-up is over.
  NativeStageHolder::getInstance().stage = &stage;
  addBatchProcess(std::make_shared<InitDebugModuleTask>());
  addBatchProcess(std::make_shared<InitANEMacro>());
  addBatchProcess(std::make_shared<LoadLocaleTask>());
  // The root view exists once this step ends, and the fades and loading screens further down
  // attach to it.
  addBatchProcess(std::make_shared<InitDisplayListTask>(stage));
  addBatchProcess(std::make_shared<InitSystemValuesTask>(stage));
  addBatchProcess(std::make_shared<InitUITask>());
  addBatchProcess(std::make_shared<LoadEmbedTextDataTask>());
  addBatchProcess(std::make_shared<LoadEmbedSWFTask>());
  addBatchProcess(std::make_shared<LoadTipTextTask>());
  addBatchProcess(std::make_shared<ShowPemvixSplashTask>());
  addBatchProcess(std::make_shared<FadeTask>(FadeEffectConstants::FADE_IN, 1));
  addBatchProcess(std::make_shared<HidePemvixSplashTask>());
  addBatchProcess(std::make_shared<FadeTask>(FadeEffectConstants::REMOVE_FADE, 0));
  addBatchProcess(std::make_shared<InitDataLinkageTask>());
  addBatchProcess(std::make_shared<LoadConfigurationTask>());
  // This step does not finish until the terms are accepted, which holds back all the steps below
  // it.
  addBatchProcess(std::make_shared<ShowTitleSplashTask>());
  addBatchProcess(std::make_shared<LoadNoticeProcess>());
  addBatchProcess(std::make_shared<InitializeGooglePlayTask>());
  // The screen goes black before the title is removed. The loading screen is then added on top of
  // the black quad, and the next fade-in puts the quad on top again and clears it.
  addBatchProcess(std::make_shared<FadeTask>(FadeEffectConstants::FADE_OUT, 1));
  addBatchProcess(std::make_shared<HideTitleSplashTask>());
  addBatchProcess(std::make_shared<ShowLoadingSplashTask>());
  addBatchProcess(std::make_shared<FadeTask>(FadeEffectConstants::FADE_IN, 1));
  addBatchProcess(std::make_shared<DownloadResourcesBatch>());
  // The install step finishes even when it fails, so this check has its place between the install
  // and the loading of the game data.
  addBatchProcess(std::make_shared<CheckDownloadResultTask>());
  addBatchProcess(std::make_shared<LoadTimeStampProcess>());
  addBatchProcess(std::make_shared<LoadGameDataBatch>());
  addBatchProcess(std::make_shared<HideLoadingSplashTask>());
  addBatchProcess(std::make_shared<InitMapTask>());
  // No fade-out is needed before this one: a fade-in sets the quad to full black as it attaches
  // it, so the new map is revealed out of black.
  addBatchProcess(std::make_shared<FadeTask>(FadeEffectConstants::FADE_IN, 1));
  addBatchProcess(std::make_shared<ShowTextNoticeTask>());
  addBatchProcess(std::make_shared<PlayIntroEventTask>());
  addBatchProcess(std::make_shared<SaveItemDataTask>());
  addBatchProcess(std::make_shared<MatchTableChairConnTask>());
}

namespace {

// Calling an empty std::function throws, so each optional hook goes through this test.
void callIfInstalled(const std::function<void()>& hook) {
  if (hook) hook();
}

// A notice reply without a picture has nothing to show: no empty window comes up, and what
// follows the notice follows at once.
void showNotice(const std::function<void()>& onHidden) {
  const NoticeManager& notice = NoticeManager::getInstance();
  if (notice.imgUrl().empty()) return callIfInstalled(onHidden);
  auto popup = std::make_shared<NoticePopup>(notice.imgUrl(), notice.linkURL());
  // The hook is captured by value because the popup outlives this call. It runs when the popup
  // reports that it is hidden.
  popup->addEventListener(PopupEvent::HIDE_POPUP, [onHidden](platform::Event&) { callIfInstalled(onHidden); });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup);
}

}  // namespace

// Hands over to play.
void EntryBatch::batchAllComplete() {
  ItemDataManager::getInstance().drawPlayerCharacter();

  // Sounds still playing from the start-up screens are stopped first; in the reverse order the
  // main music would be silenced too.
  SoundPlayer::stopAllSound();
  SoundPlayer::playSound(MAIN_MUSIC, true, MUSIC_KEY);

  const PlayStartHooks& hooks = PlayStartHooks::getInstance();
  // The state is switched before the customer hook runs, so code behind the hook already finds the
  // game in play.
  GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
  callIfInstalled(hooks.startSpawnNormalCustomer);
  platform::NativeStage& stage = *NativeStageHolder::getInstance().stage;
  callIfInstalled(hooks.installActivationHandlers);
  stage.setDisplayState(platform::StageDisplayState::FullScreenInteractive);
  RootStageView::getInstance().readyToExit();
  stage.focus();

  // A player who finishes the tutorial during this run gets the banner from the next start on.
  if (UserDataManager::getInstance().user()->isCompletedTutorial()) {
    ADMobManager::getInstance().showAdBottomCenter();
    // The daily reward waits until the notice is closed, or follows at once when the notice has no
    // picture.
    showNotice(hooks.acceptDailyReward);
  }
  // Showing the notice does not block, so the quests and the indications are started while its
  // popup may still be open.
  callIfInstalled(hooks.invokeQuests);
  callIfInstalled(ActionQueueHooks::getInstance().checkMapIndication);
  RootUI::getInstance().checkIndication();
}

}  // namespace velku
