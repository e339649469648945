#include "GameScriptCommands.h"

#include <iomanip>
#include <limits>
#include <sstream>

#include "batch/BatchProcessManager.h"
#include "batch/friend/VisitBatches.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/queue/ActionQueue.h"
#include "batch/queue/GameSysActionConstants.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/GameStateManager.h"
#include "data/ItemDataManager.h"
#include "data/LocalSlots.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/friend/FriendsDataManager.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptProbes.h"
#include "platform/app/ScriptTargets.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "view/RootStageView.h"
#include "view/gameobj/GameMap.h"
#include "view/ui/ScreenRegistry.h"

namespace velku {
namespace {

using platform::ScriptArgument;
using platform::ScriptHost;
using platform::ScriptLine;
using platform::ScriptStep;
using platform::StepOutcome;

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

ScriptStep printState(const ScriptLine&, ScriptHost& host) {
  return [&host](double) {
    host.print("state " + GameStateManager::getInstance().state());
    return StepOutcome::done();
  };
}

ScriptStep printRoot(const ScriptLine&, ScriptHost& host) {
  return [&host](double) {
    const RootStageView& root = RootStageView::getInstance();
    std::ostringstream line;
    line << std::setprecision(9) << "root x=" << root.x() << " y=" << root.y() << " scaleX=" << root.scaleX() << " scaleY=" << root.scaleY();
    host.print(line.str());
    return StepOutcome::done();
  };
}

// "slot NAME VALUE": the slot's value in the save, as the save file holds it once written.
ScriptStep printSlot(const ScriptLine& line, ScriptHost& host) {
  return [&host, slot = line.arguments.at(0)](double) {
    const nlohmann::json value = LocalSlots::load(slot);
    host.print("slot " + slot + " " + value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return StepOutcome::done();
  };
}

// Grants COUNT of the item CODE as the game grants items: a batch of one GetItemTask (experience
// doubled under the booster, a level change handed over, the "item" slot saved). Done when the
// batch has completed.
ScriptStep give(const ScriptLine& line, ScriptHost&) {
  return [code = line.arguments.at(0), count = line.integerAt(1), completed = std::shared_ptr<bool>()](double) mutable {
    if (!completed) {
      const ItemPtr item = ItemDataManager::getInstance().findItemByCode(code);
      if (!item) return StepOutcome::failed("no item \"" + code + "\" in the catalogue");
      if (item->cnt() > std::numeric_limits<int>::max() - count) {
        return StepOutcome::failed(code + " would hold more than " + std::to_string(std::numeric_limits<int>::max()));
      }
      completed = std::make_shared<bool>(false);
      auto param = std::make_shared<BatchParam>();
      ItemGains::set(*param, {ItemVO::makeAmount(code, count)});
      auto batch = std::make_shared<BatchProcessManager>();
      batch->addBatchProcess(std::make_shared<GetItemTask>());
      batch->addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
      batch->addBatchProcess(std::make_shared<UpdateRightTopUITask>());
      batch->startBatch(param, [completed](BatchParamPtr) { *completed = true; });
    }
    return *completed ? StepOutcome::done() : StepOutcome::running();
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

// Opens the screen registered under NAME, with its optional word.
ScriptStep debugOpen(const ScriptLine& line, ScriptHost&) {
  const std::string name = line.arguments.at(0);
  const std::string argument = line.arguments.size() > 1 ? line.arguments[1] : "";
  return [name, argument](double) {
    if (!ScreenRegistry::getInstance().open(name, argument)) return StepOutcome::failed("no screen \"" + name + "\"");
    return StepOutcome::done();
  };
}

// Queues the main-HUD description, which opens the dock while it shows and closes it after, so
// that the dock's event button comes up as in play.
ScriptStep debugHudDesc(const ScriptLine&, ScriptHost&) {
  return [](double) {
    ActionQueue::getInstance().pushAction(
        std::make_shared<GameAction>(GameSysActionConstants::SHOW_MAINUI_DESC, GameAction::Params{}));
    return StepOutcome::done();
  };
}

// Starts the visit to the first neighbour, which the home screen offers no way to; done when the
// visit batch has completed. Only where a visit can be asked (at home, or visiting: the friend
// bar); elsewhere (decorate mode, the opening) it does nothing.
ScriptStep debugVisitNeighbour(const ScriptLine&, ScriptHost&) {
  return [completed = std::shared_ptr<bool>()](double) mutable {
    if (!completed) {
      const std::string& state = GameStateManager::getInstance().state();
      if (state != GameStateConstants::IN_GAME_STATE && state != GameStateConstants::VISIT_FRIEND) return StepOutcome::done();
      const auto& neighbours = FriendsDataManager::getInstance().npcFriends();
      if (neighbours.empty()) return StepOutcome::failed("no neighbour to visit");
      completed = std::make_shared<bool>(false);
      auto param = std::make_shared<BatchParam>();
      param->set(BatchParameterType::FRIEND, FriendPtr(neighbours.front()));
      std::make_shared<VisitNPCFriendsMapBatch>()->startBatch(param, [completed](BatchParamPtr) { *completed = true; });
    }
    return *completed ? StepOutcome::done() : StepOutcome::running();
  };
}

// Centres the bakery's camera on the first piece of a map kind that is drawn and takes touches,
// on the screen or off it, so that a later `tap object` can reach it.
ScriptStep cameraObject(const ScriptLine& line, ScriptHost& host) {
  return [&host, kind = line.arguments.at(0)](double) {
    const auto objects = platform::ScriptProbes::getInstance().objectsOf(kind);
    if (!objects) return StepOutcome::failed("no object kind \"" + kind + "\"");
    GameMap* world = GameMap::existing();
    const platform::Stage* stage = host.stage();
    for (const auto& object : *objects) {
      const auto piece = std::dynamic_pointer_cast<GameObject>(object);
      if (!piece || !world || !stage || !platform::tapPointOf(*piece, *stage)) continue;
      world->placeTileOnCenterInScreen(IntegerPair(GameConstants::USER_MAP_START_X + piece->position().x,
                                                   GameConstants::USER_MAP_START_Y + piece->position().y));
      return StepOutcome::done();
    }
    return StepOutcome::failed("no drawn \"" + kind + "\" piece on the map");
  };
}

}  // namespace

void GameScriptCommands::addTo(platform::ScriptCommands& commands) {
  commands.add("wait-state", {ScriptArgument::Word, ScriptArgument::Seconds}, waitState);
  commands.add("print state", {}, printState);
  commands.add("print root", {}, printRoot);
  commands.add("print slot", {ScriptArgument::Name}, printSlot);
  commands.add("give", {ScriptArgument::Word, ScriptArgument::Count}, give);
  commands.add("debug quad",
               {ScriptArgument::Number, ScriptArgument::Number, ScriptArgument::Number, ScriptArgument::Number,
                ScriptArgument::Color},
               debugQuad);
  commands.add("debug open", {ScriptArgument::Word, ScriptArgument::Word}, debugOpen, 1);
  commands.add("debug hud-desc", {}, debugHudDesc);
  commands.add("camera object", {ScriptArgument::Word}, cameraObject);
  commands.add("debug visit-neighbour", {}, debugVisitNeighbour);
}

}  // namespace velku
