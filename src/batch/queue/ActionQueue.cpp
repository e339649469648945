/*
 * Performs game actions one at a time, highest priority first and in order of arrival within a
 * priority. pushAction() files an action and starts it if the queue is idle; handleNextAction()
 * takes the next one and perform() finds its handler in kinds(). A handler returns false when the
 * queue may go on at once, or true when a callback will call handleNextAction() later, as popups,
 * batches and story scenes do. busy_ stays set from the first action until nothing waits, so a
 * true without such a callback would stall the queue.
 */
#include "batch/queue/ActionQueue.h"

#include <algorithm>
#include <optional>

#include "batch/BatchProcessManager.h"
#include "batch/queue/ActionQueueHooks.h"
#include "batch/queue/GameSysActionConstants.h"
#include "batch/queue/NovelPlayer.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/GameConstants.h"
#include "data/constants/PathManager.h"
#include "data/event/PopupEvent.h"
#include "platform/assets/AssetLibraryFormat.h"
#include "platform/core/Logger.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/storage/FileStorage.h"
#include "util/IntegerPair.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "util/PlainFileName.h"
#include "util/SoundKeyConst.h"
#include "view/RootStageView.h"
#include "view/splash/MainUIDescription.h"
#include "view/splash/SplashLayers.h"

namespace velku {

namespace {

using K = GameSysActionConstants;
using DisplayObjectPtr = std::shared_ptr<platform::DisplayObject>;

// The cast asks for the exact stored type: an int is not found as a double, nor a literal as a
// std::string. A wrong type and an index past the end both give null.
template <class T>
const T* paramAt(const GameAction& action, std::size_t index) {
  return index < action.params().size() ? std::any_cast<T>(&action.params()[index]) : nullptr;
}

// Texts may come as std::string or as a literal.
std::optional<std::string> textAt(const GameAction& action, std::size_t index) {
  if (const auto* text = paramAt<std::string>(action, index)) return *text;
  if (const auto* literal = paramAt<const char*>(action, index)) return std::string(*literal);
  return std::nullopt;
}

// Accepts whole seconds too: a stored int 2 comes back as 2.0.
std::optional<double> numberAt(const GameAction& action, std::size_t index) {
  if (const auto* real = paramAt<double>(action, index)) return *real;
  if (const auto* integer = paramAt<int>(action, index)) return *integer;
  return std::nullopt;
}

void logQueue(const std::string& text) { Logger::writeLog(LogTag::ACTION_QUEUE, text); }

// Logged and passed over: the queue must never stay busy on an action it cannot perform.
bool refuse(const GameAction& action, const std::string& why) {
  // Returning false lets a handler write "return refuse(...)" and have the queue move on to the
  // next action.
  platform::logError(LogTag::ACTION_QUEUE, action.action() + ": " + why);
  return false;
}

// "TQuest1_01.txt" -> "TQuest1_01.vlib".
std::string sceneLibraryName(std::string scriptName) {
  // A name without ".txt" is returned unchanged; the 4 is the length of that ending.
  const auto at = scriptName.find(".txt");
  if (at != std::string::npos) scriptName.replace(at, 4, std::string(platform::asset_library_format::FILE_EXTENSION));
  return scriptName;
}

// Calls `release` once, the first time the object sends `type`.
void onceOn(const DisplayObjectPtr& object, const std::string& type, std::function<void()> release) {
  // The id is known only after addEventListener() returns, so the listener shares a cell that is
  // filled afterwards. It holds the object as a plain pointer, because a shared one would let the
  // object keep itself alive through its own listener.
  auto id = std::make_shared<platform::ListenerId>(0);
  platform::DisplayObject* target = object.get();
  *id = object->addEventListener(type, [target, id, release = std::move(release)](platform::Event&) {
    target->removeEventListener(*id);
    release();
  });
}

}  // namespace

// The number is the least count of parameters, checked before the handler runs. Optional ones are
// not included: a popup needs 1 and may bring its key as a second.
const std::map<std::string, ActionQueue::Kind>& ActionQueue::kinds() {
  static const std::map<std::string, Kind> table{
      {K::SHOW_POPUP, {1, &ActionQueue::showPopup}},
      {K::PLAY_NOVEL, {1, &ActionQueue::playNovel}},
      {K::SHOW_MAINUI_DESC, {0, &ActionQueue::showMainUIDesc}},
      {K::CALL_FUNC, {2, &ActionQueue::callFunc}},
      {K::START_BATCH, {2, &ActionQueue::startBatch}},
      {K::CHANGE_GAME_STATE, {1, &ActionQueue::changeGameState}},
      {K::CHANGE_CAM_STATE, {1, &ActionQueue::changeCamState}},
      {K::PLACE_CAM_ON_CENTER, {2, &ActionQueue::placeCamOnCenter}},
      {K::PUSH_ACTION_TO_CHAR, {3, &ActionQueue::pushActionToChar}},
      {K::CHECK_INDICATION, {0, &ActionQueue::checkIndication}},
  };
  return table;
}

// The priority is the index of the queue: priority 3 grows the list to four queues, and negative
// values go to queue 0. The action is recorded before the idle check because handleNextAction()
// may take it at once and erase that record. An action pushed while another is being performed
// just waits.
void ActionQueue::pushAction(GameActionPtr action) {
  if (!action) return;
  const auto priority = static_cast<std::size_t>(std::max(action->priority(), 0));
  if (queues_.size() <= priority) queues_.resize(priority + 1);
  queues_[priority].push_back(action);
  identifiers_[action->identifier()] = action;
  logLength(*action, " action queued. ");
  if (!busy_) handleNextAction();
}

bool ActionQueue::hasAction(const std::string& identifier) const { return identifiers_.count(identifier) != 0; }

// Removes the action recorded for the identifier, which is the one pushed last: of two waiting
// actions with the same identifier, the earlier stays queued. An action already being performed is
// out of the queues and is not affected.
void ActionQueue::removeAction(const std::string& identifier) {
  const auto found = identifiers_.find(identifier);
  if (found == identifiers_.end()) return;
  for (auto& queue : queues_) {
    const auto at = std::find(queue.begin(), queue.end(), found->second);
    if (at != queue.end()) queue.erase(at);
  }
  identifiers_.erase(found);
}

// The action being performed is not counted, since takeNext() has already removed it.
std::size_t ActionQueue::waitingCount() const {
  std::size_t count = 0;
  for (const auto& queue : queues_) count += queue.size();
  return count;
}

// busy_ is set before perform() so that an action pushed by a handler is queued and not started
// inside it. Actions that finish at once lead straight to the next call, until one has to wait or
// the queues are empty.
void ActionQueue::handleNextAction() {
  const GameActionPtr action = takeNext();
  if (!action) {
    busy_ = false;
    logQueue("All actions handled.");
    return;
  }
  busy_ = true;
  if (!perform(*action)) handleNextAction();
}

// Walks from the highest index down: with priorities 0, 2 and 2 waiting, both of priority 2 go
// first, in the order they were pushed, then the 0.
GameActionPtr ActionQueue::takeNext() {
  for (auto queue = queues_.rbegin(); queue != queues_.rend(); ++queue) {
    if (queue->empty()) continue;
    GameActionPtr action = queue->front();
    queue->pop_front();
    // Cleared even when the entry already records a later action of the same identifier.
    identifiers_.erase(action->identifier());
    logLength(*action, " action handled. ");
    return action;
  }
  return nullptr;
}

bool ActionQueue::perform(const GameAction& action) {
  const auto kind = kinds().find(action.action());
  if (kind == kinds().end()) return refuse(action, "not an action of this queue");
  if (action.params().size() < kind->second.minParams) return refuse(action, "Not enough parameter");
  return (this->*kind->second.handle)(action);
}

// Clamps the priority as pushAction() does, so that the logged number names the queue really used.
void ActionQueue::logLength(const GameAction& action, const std::string& what) const {
  const auto priority = static_cast<std::size_t>(std::max(action.priority(), 0));
  const std::size_t length = priority < queues_.size() ? queues_[priority].size() : 0;
  logQueue(action.action() + what + "now length of queue[ " + std::to_string(priority) + " ] is " +
           std::to_string(length));
}

// Without a key the listener is set before the popup is shown, so a popup hidden while being added
// still releases the queue. With a key the popup is added first, because a key in use means it is
// disposed of and there is nothing to wait for.
bool ActionQueue::showPopup(const GameAction& action) {
  const auto* popup = paramAt<DisplayObjectPtr>(action, 0);
  if (!popup || !*popup) return refuse(action, "no popup");
  const ActionQueueHooks& hooks = ActionQueueHooks::getInstance();
  const std::optional<std::string> key = textAt(action, 1);
  if (!key) {
    if (!hooks.addPopup) return refuse(action, "no UI root");
    onceOn(*popup, PopupEvent::HIDE_POPUP, [this] { handleNextAction(); });
    hooks.addPopup(*popup);
    return true;
  }
  if (!hooks.addPopupWithKey || !hooks.clearPopupKey) return refuse(action, "no UI root");
  if (!hooks.addPopupWithKey(*popup, *key)) {
    logQueue("popup key " + *key + " is in use; the popup is dropped");
    (*popup)->dispose();
    return false;
  }
  onceOn(*popup, PopupEvent::HIDE_POPUP, [this, key = *key] {
    // The key is freed before the queue goes on, so the next popup can use the same one.
    ActionQueueHooks::getInstance().clearPopupKey(key);
    handleNextAction();
  });
  return true;
}

// Runs the function to its end within this call; actions it pushes wait until it has returned.
bool ActionQueue::callFunc(const GameAction& action) {
  const auto* function = paramAt<Function>(action, 0);
  const auto* arguments = paramAt<GameAction::Params>(action, 1);
  if (!function || !*function || !arguments) return refuse(action, "no function or arguments");
  (*function)(*arguments);
  return false;
}

// The batch's completion callback moves the queue on. If the batch ends inside startBatch(), that
// has already happened, and returning true keeps the caller from taking a further action.
bool ActionQueue::startBatch(const GameAction& action) {
  const auto* batch = paramAt<BatchPtr>(action, 0);
  const auto* param = paramAt<BatchParamPtr>(action, 1);
  if (!batch || !*batch || !param) return refuse(action, "no batch or parameter record");
  (*batch)->startBatch(*param, [this](BatchParamPtr) { handleNextAction(); });
  return true;
}

bool ActionQueue::changeGameState(const GameAction& action) {
  const auto state = textAt(action, 0);
  if (!state) return refuse(action, "no game state");
  GameStateManager::getInstance().setState(*state);
  return false;
}

bool ActionQueue::changeCamState(const GameAction& action) {
  const auto state = textAt(action, 0);
  const auto& setCamState = ActionQueueHooks::getInstance().setCamState;
  if (!state || !setCamState) return refuse(action, "no camera state or no world map");
  setCamState(*state);
  return false;
}

// The queue does not wait for the given seconds: the next action starts as soon as place()
// returns.
bool ActionQueue::placeCamOnCenter(const GameAction& action) {
  const auto* tile = paramAt<IntegerPair>(action, 0);
  const auto seconds = numberAt(action, 1);
  const auto& place = ActionQueueHooks::getInstance().placeCamOnCenter;
  if (!tile || !seconds || !place) return refuse(action, "no tile, duration or world map");
  place(*tile, *seconds);
  return false;
}

// Hands the figure a new action made of the order and its arguments. The queue goes on without
// waiting for the figure to carry it out.
bool ActionQueue::pushActionToChar(const GameAction& action) {
  const auto* figure = paramAt<std::shared_ptr<GameActionReceiver>>(action, 0);
  const auto order = textAt(action, 1);
  const auto* arguments = paramAt<GameAction::Params>(action, 2);
  if (!figure || !*figure || !order || !arguments) return refuse(action, "no figure, order or arguments");
  (*figure)->pushAction(std::make_shared<GameAction>(*order, *arguments));
  return false;
}

// Runs the checks that are set, in the order UI, map, decoration; an unset one is skipped.
bool ActionQueue::checkIndication(const GameAction&) {
  const ActionQueueHooks& hooks = ActionQueueHooks::getInstance();
  for (const auto* check : {&hooks.checkUIIndication, &hooks.checkMapIndication, &hooks.checkDecoIndication})
    if (*check) (*check)();
  return false;
}

// The queue waits until the description leaves the stage. The backdrop goes to index 0, beneath
// the description and the rest of the UI root, and at alpha 0.6 it darkens what lies behind: a
// colour value of 200 becomes 80. The listener holds it weakly, so it does not prolong the
// backdrop's life.
bool ActionQueue::showMainUIDesc(const GameAction&) {
  const ActionQueueHooks& hooks = ActionQueueHooks::getInstance();
  platform::DisplayObjectContainer& uiRoot = SplashLayers::getInstance().uiRoot();
  auto description = std::make_shared<MainUIDescription>();
  auto backdrop = std::make_shared<platform::Quad>(static_cast<float>(GameConstants::SCREEN_WIDTH),
                                                   static_cast<float>(GameConstants::SCREEN_HEIGHT), 0x000000);
  backdrop->setAlpha(0.6f);
  if (hooks.setMainDockOpen) hooks.setMainDockOpen(true);
  onceOn(description, platform::DisplayEvent::REMOVED_FROM_STAGE, [this, weakBackdrop = std::weak_ptr(backdrop)] {
    handleNextAction();
    if (const auto& setDockOpen = ActionQueueHooks::getInstance().setMainDockOpen) setDockOpen(false);
    if (auto quad = weakBackdrop.lock()) quad->removeFromParent(true);
  });
  uiRoot.addChild(description);
  uiRoot.addChildAt(backdrop, 0);
  return true;
}

// Every check comes before the first change to sound or state, so a refused scene leaves the game
// as it was. The script name is also the key of the scene's library, under which startScene()
// fetches it and endScene() disposes of it.
bool ActionQueue::playNovel(const GameAction& action) {
  const auto scriptName = textAt(action, 0);
  if (!scriptName) return refuse(action, "no script name");
  // Script names come from a table in the writable package folder.
  if (!isPlainFileName(*scriptName)) return refuse(action, "the script name " + *scriptName + " is not a plain file name");
  const ActionQueueHooks& hooks = ActionQueueHooks::getInstance();
  if (!hooks.makeNovelPlayer || !hooks.buildLayout) return refuse(action, "no story player");
  const auto script = platform::readFile(PathManager::EMBEDED_ASSET_PATH() + "script/" + *scriptName);
  if (!script) return refuse(action, "cannot read the script " + *scriptName);
  // Without its window a scene shows no text and no skip button: it is skipped instead.
  auto window = hooks.buildLayout(PathManager::DOWNLOAD_ASSET_PATH + "ui/novel_window_config.json");
  if (!window) return refuse(action, "no story window can be built; the scene " + *scriptName + " is skipped");

  // The state and the window must be stored before loadSwf(), because the scene can start, and
  // even end, inside that call, and endScene() reads both.
  stateBeforeScene_ = GameStateManager::getInstance().state();
  SoundPlayer::stopSound(SoundKeyConst::BGM);
  SoundPlayer::playSound("bgm_2.mp3", true, SoundKeyConst::NOVEL_BGM);
  sceneWindow_ = std::move(window);
  // The asset manager calls back at once when the scene has no library of its own.
  GameAssetManager::getInstance().loadSwf(*scriptName,
                                          PathManager::DOWNLOAD_ASSET_PATH + "swf/" + sceneLibraryName(*scriptName),
                                          [this, name = *scriptName, text = *script] { startScene(name, text); });
  return true;
}

void ActionQueue::startScene(const std::string& scriptName, const std::string& script) {
  // Set before anything can fail, since endScene() needs the name to dispose of the library even
  // when no player could be made.
  sceneScript_ = scriptName;
  GameAssetManager& assets = GameAssetManager::getInstance();
  auto player = ActionQueueHooks::getInstance().makeNovelPlayer();
  if (!player) {
    platform::logError(LogTag::ACTION_QUEUE, "no story player for " + scriptName);
    endScene();
    return;
  }
  // On the root before it starts: a script that ends at once leaves its parent inside start().
  RootStageView::getInstance().addChild(player);
  player->start({GameConstants::SCREEN_WIDTH, GameConstants::SCREEN_HEIGHT, sceneWindow_, script,
                 assets.getLibrary(SWFDomains::SOUND), assets.getLibrary(SWFDomains::NOVEL_CHARACTER),
                 assets.getLibrary(scriptName)},
                [this] { endScene(); });
}

// Undoes what playNovel() set up, whether the scene played or had no player. handleNextAction()
// has to come last: the next action may be another scene, which overwrites the stored state,
// window and script name.
void ActionQueue::endScene() {
  SoundPlayer::stopSound(SoundKeyConst::NOVEL_BGM);
  SoundPlayer::playSound("bgm_1.mp3", true, SoundKeyConst::BGM);
  GameAssetManager::getInstance().disposeSwf(sceneScript_);
  // The state the scene began in comes back over the story state; a state the game moved on to
  // meanwhile (a visit began) stands.
  GameStateManager& states = GameStateManager::getInstance();
  if (states.state() == GameStateConstants::NOVEL_EVENT_STATE)
    states.setState(stateBeforeScene_);
  else if (states.state() != stateBeforeScene_)
    platform::logInfo(LogTag::ACTION_QUEUE, "the state became " + states.state() + " during the scene " + sceneScript_ + " and stays");
  if (const auto& setCamState = ActionQueueHooks::getInstance().setCamState) setCamState("idle");
  if (sceneWindow_) sceneWindow_->dispose();
  sceneWindow_.reset();
  handleNextAction();
}

}  // namespace velku
