/*
 * Runs the small set-up steps of start-up, which a batch starts through execute and which report
 * their end through finishBatch. Most finish in the same call. LoadEmbedSWFTask finishes later
 * from a loading callback, and the text and download steps return without finishing when their
 * input failed, which holds start-up there. The UI and map steps also fill hooks, so that splash,
 * quest, tutorial and spawn code can reach objects it does not hold itself.
 */
#include "batch/startup/StartupSteps.h"

#include <memory>

#include "batch/daily/DailyRewardSteps.h"
#include "batch/fever/FeverWiring.h"
#include "batch/gamedata/StartupFailure.h"
#include "batch/gamedata/TableSteps.h"
#include "batch/queue/ActionQueue.h"
#include "batch/queue/GameSysActionConstants.h"
#include "batch/startup/PlayStartHooks.h"
#include "data/ConfigurationDataManager.h"
#include "data/IndicationHelper.h"
#include "data/ItemDataManager.h"
#include "data/LocalSlots.h"
#include "data/QuestDataManager.h"
#include "data/TextDataManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/DebugFlags.h"
#include "data/constants/GameConstants.h"
#include "data/constants/LanguageConstants.h"
#include "data/quests/QuestHooks.h"
#include "data/storage/DataLinkageManager.h"
#include "data/storage/SaveDataClassification.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/RootStageView.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/MapWiring.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/CharacterProbes.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/deco/DecoModeWiring.h"
#include "view/splash/SplashLayers.h"
#include "view/ui/RootUI.h"
#include "view/ui/charroom/CharRoomScreens.h"
#include "view/ui/config/ConfigScreens.h"
#include "view/ui/event/BannerScrollPopup.h"
#include "view/ui/freecharge/RewardScreens.h"
#include "view/ui/friend/FriendVisitHud.h"
#include "view/ui/friend/manage/FriendScreens.h"
#include "view/ui/heartbox/HeartBoxButton.h"
#include "view/ui/hud/MainHud.h"
#include "view/ui/invite/InviteScreens.h"
#include "view/ui/letter/LetterScreens.h"
#include "view/ui/lottery/LotteryScreens.h"
#include "view/ui/popup/PopupPresenters.h"
#include "view/ui/production/RecipeStudyScreens.h"
#include "view/ui/quest/QuestScreens.h"
#include "view/ui/shop/FurnitureScreens.h"
#include "view/ui/shop/ShopPopup.h"

namespace velku {

void InitDebugModuleTask::execute() {
  // Only the tags listed here are switched on; the setting of other tags is left as it is.
  for (const std::string& tag : {LogTag::GENERAL, LogTag::INIT_PROCESS, LogTag::STATE_CHANGE, LogTag::DATA_LOAD,
                                 LogTag::LOAD_XML, LogTag::FEVER})
    Logger::controlTag(tag, true);
  finishBatch();
}

void LoadLocaleTask::execute() {
  // The folder of the embedded files is named after this code, so the step has to run before those
  // that read embedded tables or libraries.
  GameConstants::LANG_CODE = LanguageConstants::KR;
  finishBatch();
}

void InitUITask::execute() {
  RootUI& ui = RootUI::getInstance();
  // The root view takes a shared pointer to the singleton, so the display list holds the UI root
  // as one more owner.
  RootStageView::getInstance().addChild(ui.sharedFromThis());
  SplashLayers& splash = SplashLayers::getInstance();
  // Both hooks look the UI root up when called and hand out bare pointers, so the splash code gets
  // access without ownership.
  splash.baseLayerHook = [] { return RootUI::getInstance().layer(UILayerConstants::BASE_UI_LAYER).get(); };
  splash.uiRootHook = [] { return &RootUI::getInstance(); };
  PopupPresenters::install();
  MainHud::install();
  FriendVisitHud::install();
  RewardScreens::install();
  ShopPopup::install();
  QuestScreens::install();
  LetterScreens::install();
  HeartBoxButton::install();
  CharRoomScreens::install();
  LotteryScreens::install();
  ConfigScreens::install();
  RecipeStudyScreens::install();
  FurnitureScreens::install();
  InviteScreens::install();
  EventScreens::install();
  FriendScreens::install();
  // The hook is optional and is consulted once, here: whoever provides the story scenes has to set
  // it before this step. The test is needed because calling an empty std::function throws.
  if (const auto& install = PlayStartHooks::getInstance().installStoryScenes) install();
  QuestHooks::getInstance().updateQuestList = [] { RootUI::getInstance().updateQuest(); };
  PlayStartHooks::getInstance().invokeQuests = [] {
    QuestDataManager& quests = QuestDataManager::getInstance();
    quests.invokeQuests();
    // A received quest whose decoration goal the bakery already meets completes now.
    quests.countDecorationPoints();
  };
  // A new batch is built on each call, so a second call does not restart a batch that has already
  // run.
  PlayStartHooks::getInstance().acceptDailyReward = [] { std::make_shared<AcceptDailyRewardBatch>()->startBatch(); };
  MapWiring::install();
  DecoModeWiring::install();
  FeverWiring::install();
  // Advancing the tutorial redraws its pointers through the action queue.
  IndicationHelper::getInstance().setCheckQueuer([] {
    ActionQueue::getInstance().pushAction(
        std::make_shared<GameAction>(GameSysActionConstants::CHECK_INDICATION, GameAction::Params{}));
  });
  finishBatch();
}

void LoadEmbedTextDataTask::execute() {
  const std::string path = LoadTableTask::embedded(TABLE);
  const auto table = LoadTableTask::read(path);
  // The early return skips finishBatch, so the batch does not move on to steps that would need the
  // system texts. The path goes along to tell which table failed.
  if (!table) return StartupFailure::stopOnTable(*this, path);
  TextDataManager::getInstance().loadTable(*table);
  finishBatch();
}

void LoadEmbedSWFTask::execute() {
  GameAssetManager& assets = GameAssetManager::getInstance();
  // The callbacks below run after execute may have returned, so they hold this shared pointer to
  // keep the step alive until it finishes. It requires the step to be owned by a shared_ptr;
  // otherwise shared_from_this throws.
  auto self = std::static_pointer_cast<LoadEmbedSWFTask>(shared_from_this());
  // The logo shows as soon as this step ends, with the pictures of this library decoded.
  assets.loadSwf(SWFDomains::INTRO_SPLASH, LoadTableTask::embedded("embedSWF/" + GameConstants::assetSizeFolder() + "IntroSplash.vlib"),
                 [self] {
                   // There are two waits in a row: the library has to be in before the decoding of
                   // its pictures can be awaited. The inner callback copies the pointer again,
                   // because the outer one may be gone by then.
                   GameAssetManager::getInstance().whenPicturesDecoded(SWFDomains::INTRO_SPLASH, [self] { self->finishBatch(); });
                 });
  // No callback is given, so the end of this step says nothing about whether the sounds are in
  // yet.
  assets.loadSwf(SWFDomains::SOUND, LoadTableTask::embedded("embedSWF/Sound.vlib"));
}

void InitDataLinkageTask::execute() {
  // The save file is read in this call, so steps that load slots, such as LoadConfigurationTask,
  // have to come after it.
  DataLinkageManager::getInstance().init();
  finishBatch();
}

void LoadConfigurationTask::execute() {
  // When either flag is set, setSaveData is not called: the option flags keep their defaults and
  // this step does not pass them to the sound player.
  if (!GameConstants::NEW_USER && !DebugFlags::NOT_CONNECT_STORAGE)
    ConfigurationDataManager::getInstance().setSaveData(LocalSlots::load(SaveDataClassification::CONFIG));
  finishBatch();
}

void CheckDownloadResultTask::execute() {
  // The outcome comes from the batch parameters, so RESULT has to be set by the time this step
  // runs.
  if (batchParam()->get<bool>(BatchParameterType::RESULT) == false) return StartupFailure::show(*this);
  finishBatch();
}

void InitMapTask::execute() {
  const auto& map = GameMap::getInstance();
  // Index 0 is the bottom of the display list, so the map lies below the UI root even though that
  // was added earlier.
  RootStageView::getInstance().addChildAt(map, 0);
  map->userMap()->init();
  MapWiring::registerScriptProbes();
  CharacterProbes::registerScriptProbes();
  CustomerSpawnHandler::getInstance().initialize();
  // The spawner is prepared above but no customers are started yet; that happens when the
  // play-start code calls this hook.
  PlayStartHooks::getInstance().startSpawnNormalCustomer = [] {
    CustomerSpawnHandler::getInstance().startSpawnNormalCustomer();
  };
  finishBatch();
}

}  // namespace velku
