/*
 * Connects the game to the application's life cycle. Completion prepares the stage and fills the
 * start hooks before it starts the entry batch, which can then call back into the static functions
 * stored there. Once the activation handlers are on, leaving the foreground pauses the runtime and
 * silences the game, and returning undoes this and restores the display. The script commands are
 * registered by a separate call.
 */
#include "VelkuBakery_Redesigned.h"

#include "GameScriptCommands.h"
#include "ad/IgawManager.h"
#include "batch/BatchProcessManager.h"
#include "batch/startup/EntryBatch.h"
#include "batch/startup/PlayStartHooks.h"
#include "data/QuestDataManager.h"
#include "data/asset/SoundPlayer.h"
#include "data/friend/FriendsDataManager.h"
#include "novel/StoryScenes.h"
#include "platform/app/NativeApplication.h"
#include "platform/app/NativeStage.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptProbes.h"
#include "platform/core/Singleton.h"
#include "service/ServiceScriptCommands.h"
#include "util/SoundKeyConst.h"
#include "view/NativeStageHolder.h"
#include "view/RootStageView.h"

namespace velku {

VelkuBakery_Redesigned::~VelkuBakery_Redesigned() { BatchProcessManager::releaseRunningBatches(); }

void VelkuBakery_Redesigned::onApplicationComplete(platform::NativeStage& stage) {
  // The native stage is always aligned top left without scaling, as the game wants it.
  stage.focus();
  platform::NativeApplication::getInstance().setKeepAwake(true);
  // Must come before the batch starts, so that no step of it can find the hooks unset.
  installStartHooks();
  std::make_shared<EntryBatch>(stage)->startBatch(std::make_shared<BatchParam>());
}

namespace {

// Whether the handlers are on the application's notices (dropped with the application in tests).
struct ActivationHandlers : platform::Singleton<ActivationHandlers> {
  ActivationHandlers() = default;
  bool installed = false;
};

}  // namespace

void VelkuBakery_Redesigned::installStartHooks() {
  PlayStartHooks& hooks = PlayStartHooks::getInstance();
  hooks.installStoryScenes = &StoryScenes::install;
  hooks.installActivationHandlers = &VelkuBakery_Redesigned::installActivationHandlers;
}

void VelkuBakery_Redesigned::installActivationHandlers() {
  platform::NativeApplication& application = platform::NativeApplication::getInstance();
  // A reference, so the assignment below changes the singleton's own flag. Without the early
  // return, a second call would add a second pair of listeners and each activation would run
  // onActivate() twice.
  bool& installed = ActivationHandlers::getInstance().installed;
  if (installed) return;
  installed = true;
  application.addEventListener(platform::NativeApplication::DEACTIVATE, [](platform::Event&) { onDeactivate(); });
  application.addEventListener(platform::NativeApplication::ACTIVATE, [](platform::Event&) { onActivate(); });
}

void VelkuBakery_Redesigned::onDeactivate() {
  platform::NativeApplication::getInstance().pauseRuntime();
  // IgawManager's session calls have empty bodies, so this one and its counterpart in onActivate()
  // have no effect.
  IgawManager::getInstance().endSession();
  SoundPlayer::stopAllSound();
}

void VelkuBakery_Redesigned::onActivate() {
  platform::NativeApplication::getInstance().resumeRuntime();
  IgawManager::getInstance().startSession();
  // The holder must have its stage by now; the display list may be absent, and its start is then
  // left out.
  platform::NativeStage& stage = *NativeStageHolder::getInstance().stage;
  if (platform::DisplayList* displayList = stage.displayList()) displayList->start();
  stage.setDisplayState(platform::StageDisplayState::FullScreenInteractive);
  stage.focus();
  RootStageView::getInstance().readyToExit();
  // Leaving stopped every sound, so the music has to be started again here; no other sound is
  // brought back.
  SoundPlayer::playSound("bgm_1.mp3", true, SoundKeyConst::BGM);
}

void VelkuBakery_Redesigned::addScriptCommands() {
  platform::ScriptCommands& commands = platform::ScriptCommands::getInstance();
  GameScriptCommands::addTo(commands);
  addServiceScriptCommands(commands);
  // The printers look up their manager at each call, so they describe the data as it is when
  // printed.
  platform::ScriptProbes::getInstance().addPrinter("quests", [] { return QuestDataManager::getInstance().describe(); });
  platform::ScriptProbes::getInstance().addPrinter("friends", [] { return FriendsDataManager::getInstance().describe(); });
}

}  // namespace velku
