#include "VelkuBakery_Redesigned.h"

#include <iomanip>
#include <iostream>
#include <sstream>

#include "ad/IgawManager.h"
#include "batch/BatchProcessManager.h"
#include "data/GameStateManager.h"
#include "batch/startup/EntryBatch.h"
#include "platform/app/NativeApplication.h"
#include "platform/app/NativeStage.h"
#include "platform/app/Script.h"
#include "platform/core/Singleton.h"
#include "platform/display/Image.h"
#include "util/SoundKeyConst.h"
#include "util/SoundPlayer.h"
#include "view/NativeStageHolder.h"
#include "view/RootStageView.h"

namespace velku {

VelkuBakery_Redesigned::~VelkuBakery_Redesigned() { BatchProcessManager::releaseRunningBatches(); }

void VelkuBakery_Redesigned::onApplicationComplete(platform::NativeStage& stage) {
  // The native stage is always aligned top left without scaling, as the game wants it.
  stage.focus();
  platform::NativeApplication::getInstance().setKeepAwake(true);
  std::make_shared<EntryBatch>(stage)->startBatch(std::make_shared<BatchParam>());
}

namespace {

// Whether the handlers are on the application's notices (dropped with the application in tests).
struct ActivationHandlers : platform::Singleton<ActivationHandlers> {
  ActivationHandlers() = default;
  bool installed = false;
};

}  // namespace

void VelkuBakery_Redesigned::installActivationHandlers() {
  platform::NativeApplication& application = platform::NativeApplication::getInstance();
  bool& installed = ActivationHandlers::getInstance().installed;
  if (installed) return;
  installed = true;
  application.addEventListener(platform::NativeApplication::DEACTIVATE, [](platform::Event&) { onDeactivate(); });
  application.addEventListener(platform::NativeApplication::ACTIVATE, [](platform::Event&) { onActivate(); });
}

void VelkuBakery_Redesigned::onDeactivate() {
  platform::NativeApplication::getInstance().pauseRuntime();
  IgawManager::endSession();
  SoundPlayer::stopAllSound();
}

void VelkuBakery_Redesigned::onActivate() {
  platform::NativeApplication::getInstance().resumeRuntime();
  IgawManager::startSession();
  platform::NativeStage& stage = *NativeStageHolder::getInstance().stage;
  if (platform::DisplayList* displayList = stage.displayList()) displayList->start();
  stage.setDisplayState(platform::StageDisplayState::FullScreenInteractive);
  stage.focus();
  RootStageView::getInstance().readyToExit();
  SoundPlayer::playSound("bgm_1.mp3", true, SoundKeyConst::BGM);
}

namespace {

using platform::ScriptArgument;
using platform::ScriptHost;
using platform::ScriptLine;
using platform::ScriptStep;
using platform::StepOutcome;

void print(const std::string& line) { std::cout << line << std::endl; }

// Waits until the game state is NAME; fails after S seconds.
ScriptStep waitState(const ScriptLine& line, ScriptHost&) {
  const std::string wanted = line.arguments.at(0);
  const double limit = line.numberAt(1);
  return [wanted, limit, elapsed = 0.0](double seconds) mutable {
    elapsed += seconds;
    const std::string& state = GameStateManager::getInstance().state();
    if (state == wanted) return StepOutcome::done();
    if (elapsed >= limit) {
      std::ostringstream why;
      why << "still \"" << state << "\" after " << limit << " s";
      return StepOutcome::failed(why.str());
    }
    return StepOutcome::running();
  };
}

ScriptStep printState(const ScriptLine&, ScriptHost&) {
  return [](double) {
    print("state " + GameStateManager::getInstance().state());
    return StepOutcome::done();
  };
}

ScriptStep printRoot(const ScriptLine&, ScriptHost&) {
  return [](double) {
    const RootStageView& root = RootStageView::getInstance();
    std::ostringstream line;
    line << std::setprecision(9) << "root x=" << root.x() << " y=" << root.y() << " scaleX=" << root.scaleX() << " scaleY=" << root.scaleY();
    print(line.str());
    return StepOutcome::done();
  };
}

// Puts a plain quad of colour RRGGBB on top of the root view, in design units: a known picture for
// screenshot checks.
ScriptStep debugQuad(const ScriptLine& line, ScriptHost&) {
  auto quad = std::make_shared<platform::Quad>(static_cast<float>(line.numberAt(2)), static_cast<float>(line.numberAt(3)),
                                               line.colorAt(4));
  quad->setX(static_cast<float>(line.numberAt(0)));
  quad->setY(static_cast<float>(line.numberAt(1)));
  return [quad](double) {
    RootStageView::getInstance().addChild(quad);
    return StepOutcome::done();
  };
}

}  // namespace

void VelkuBakery_Redesigned::addScriptCommands() {
  platform::ScriptCommands& commands = platform::ScriptCommands::getInstance();
  commands.add("wait-state", {ScriptArgument::Word, ScriptArgument::Seconds}, waitState);
  commands.add("print state", {}, printState);
  commands.add("print root", {}, printRoot);
  commands.add("debug quad",
               {ScriptArgument::Number, ScriptArgument::Number, ScriptArgument::Number, ScriptArgument::Number,
                ScriptArgument::Color},
               debugQuad);
}

}  // namespace velku
