/*
 * Gives machines their common state, work timer, saved record, overlay visibility and touch
 * handling, while a subclass supplies its tap, its record and its pictures. Progress rests on an
 * absolute start time in milliseconds: elapsedSince turns it into seconds and resumeWork either
 * restarts the timer at that point or ends the work at once. Activation and rollback both restore
 * through setSaveData. A machine must be owned by a shared pointer before its timers are started
 * or stopped, and dispose must remove the listeners that the constructor adds to the singletons.
 */
#include "view/gameobj/machine/Machine.h"

#include "batch/friend/FriendHelpBatches.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/QuestDataManager.h"
#include "data/TimeManager.h"
#include "data/friend/FriendsDataManager.h"
#include "data/friend/KakaoUserVO.h"
#include "data/asset/SWFDomains.h"
#include "data/event/GameStateEvent.h"
#include "data/vo/ValueConversion.h"
#include "platform/anim/Juggler.h"
#include "platform/app/NativeApplication.h"
#include "platform/display/Touch.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/machine/MachineHelpTap.h"
#include "util/Logger.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"

namespace velku {

namespace {

bool inState(const char* state) { return GameStateManager::getInstance().state() == state; }

}  // namespace

Machine::Machine(GameObjectPtr vo) : Furniture(std::move(vo)), startTime_(TimeManager::getInstance().currentTime()) {
  updateName();
  addEventListener(platform::TouchEvent::TOUCH,
                   [this](platform::Event& event) { onTouch(static_cast<platform::TouchEvent&>(event)); });
  // These listeners sit on objects that outlive the machine and capture a bare this, so their ids
  // are kept for dispose.
  activateListener_ = platform::NativeApplication::getInstance().addEventListener(
      platform::NativeApplication::ACTIVATE, [this](platform::Event&) { onActivate(); });
  GameStateManager& states = GameStateManager::getInstance();
  stateListener_ =
      states.addEventListener(GameStateEvent::STATE_CHANGED, [this](platform::Event&) { onGameStateChanged(); });
  feverStartListener_ = states.addEventListener(GameStateEvent::FEVER_STARTED, [this](platform::Event&) { setStateShown(false); });
  feverEndListener_ = states.addEventListener(GameStateEvent::FEVER_ENDED, [this](platform::Event&) { setStateShown(true); });
}

Machine::~Machine() { dispose(); }

// Runs from the destructor too, so an earlier explicit call must leave nothing to repeat here: ids
// return to 0 and timer_ is emptied. The timer is removed by its own pointer because stopTimers
// needs a shared owner, which no longer exists during destruction.
void Machine::dispose() {
  if (activateListener_ != 0) platform::NativeApplication::getInstance().removeEventListener(activateListener_);
  GameStateManager& states = GameStateManager::getInstance();
  for (platform::ListenerId* id : {&stateListener_, &feverStartListener_, &feverEndListener_}) {
    if (*id != 0) states.removeEventListener(*id);
    *id = 0;
  }
  activateListener_ = 0;
  if (timer_) platform::Juggler::main().remove(timer_.get());
  timer_.reset();
  Furniture::dispose();
}

// state_ is set first because the name is built from it. The overlay is not redrawn; callers do
// that themselves.
void Machine::setState(const std::string& state) {
  state_ = state;
  updateName();
  updateTouchableState();
  Logger::writeLog(logTag(), type() + " at " + position().toCoordString() + " became *" + state + "* state");
}

void Machine::updateName() {
  setName(type() + "_" + state_);
  if (QuestDataManager::getInstance().isTutorial()) checkIndication();
}

double Machine::totalTime() const { return timer_ ? timer_->totalTime() : 0; }

// Reads 0 in the tutorial even when a timer exists.
double Machine::currentTime() const {
  if (!timer_ || QuestDataManager::getInstance().isTutorial()) return 0;
  return timer_->currentTime();
}

// Callers stop an earlier timer first, since only the pointer is replaced here. With a total of
// 600 and 150 elapsed, the new tween is moved forward and has 450 seconds left.
void Machine::startWorkTimer(double total, double elapsed, std::function<void()> onEnd) {
  auto self = std::static_pointer_cast<Machine>(sharedFromThis());
  timer_ = platform::Juggler::main().tween(self, total, platform::TweenOptions().onComplete(std::move(onEnd)));
  if (elapsed > 0) timer_->advanceTime(elapsed);
}

void Machine::resumeWork(const nlohmann::json& record, double total, std::function<void()> onEnd) {
  const double elapsed = elapsedSince(record);
  // Work exactly due counts as finished: 600 of 600 calls onEnd before this method returns, so
  // callers must have set their state by then.
  if (elapsed < total)
    startWorkTimer(total, elapsed, std::move(onEnd));
  else
    onEnd();
}

std::vector<MachinePtr> Machine::idleOfKind(const UserMap& map, const std::string& type) {
  std::vector<MachinePtr> idle;
  for (const auto& object : map.overLayer()->findSubObjectsByType(type))
    if (auto machine = std::dynamic_pointer_cast<Machine>(object); machine && machine->state() == STAND_BY)
      idle.push_back(std::move(machine));
  return idle;
}

// Counts this machine as well while it stands by; without a map the answer is false.
bool Machine::kindHasIdle() const {
  const UserMap* map = userMap();
  return map != nullptr && !idleOfKind(*map, type()).empty();
}

// Removes tweens by their target, so others running on this machine would stop along with timer_.
void Machine::stopTimers() {
  platform::Juggler::main().removeTweens(std::static_pointer_cast<Machine>(sharedFromThis()));
  timer_.reset();
}

void Machine::backupState() { backup_ = saveData(); }

// The backup is kept, so a second rollback restores the same record. Time passed since the backup
// still counts, because the record holds a start time and not a remainder.
void Machine::rollbackState() {
  if (!backup_) return;
  stopTimers();
  setSaveData(*backup_);
  drawOverlayForState();
}

void Machine::draw() {
  Furniture::draw();
  drawOverlayForState();
}

double Machine::elapsedSince(const nlohmann::json& record) {
  const auto found = record.find("startTime");
  if (found == record.end() || !found->is_number()) return 0;
  // A start at 1,000,000 ms read at 1,090,000 gives 90 seconds. A start later than the current
  // time gives 0 instead of a negative value.
  const double elapsedMs = TimeManager::getInstance().currentTime() - found->get<double>();
  return elapsedMs > 0 ? elapsedMs / 1000 : 0;
}

nlohmann::json Machine::baseRecord(const std::string& savedState) const {
  return {{"pos", position().toCoordString()}, {"state", savedState}, {"startTime", startTime_}};
}

void Machine::readBaseRecord(const nlohmann::json& record) {
  const auto start = record.find("startTime");
  startTime_ = start != record.end() && start->is_number() ? start->get<double>() : 0;
  const auto helper = record.find("helper");
  if (helper != record.end() && helper->is_object())
    helper_ = nlohmann::json{{"uid", vo::readText(*helper, "uid")}, {"tdb", vo::readText(*helper, "tdb")}};
}

void Machine::writeHelper(nlohmann::json& record) const {
  if (helper_) record["helper"] = *helper_;
}

// Returns null when the effect was cleared, either for an empty picture or outside the normal game
// state, so callers must check before using the clip.
std::shared_ptr<platform::DisplayObject> Machine::showEffect(const std::string& picture, bool loop) {
  if (picture.empty() || !inState(GameStateConstants::IN_GAME_STATE)) {
    drawEffect(nullptr);
    return nullptr;
  }
  auto clip = std::make_shared<GameObjectEffect>(SWFDomains::EFFECTS, picture, loop);
  drawEffect(clip);
  return clip;
}

void Machine::setStateShown(bool shown) {
  // A running gauge keeps both hidden even when shown is true.
  if (overlay()) overlay()->setVisible(shown && !gaugeOnProgress());
  if (effect()) effect()->setVisible(shown && !gaugeOnProgress());
}

void Machine::onTouch(platform::TouchEvent& event) {
  const bool visiting = inState(GameStateConstants::VISIT_FRIEND);
  if (event.touches().size() != 1 || gaugeOnProgress() || !(visiting || inState(GameStateConstants::IN_GAME_STATE))) return;
  if (event.getTouch(this, platform::TouchPhase::ENDED) == nullptr) return;
  // A friend's help waiting here is collected even while the camera moves.
  if (!visiting && !helpers_.empty()) return FriendMachineHelp::collect(*this);
  // The order decides who gets the tap: waiting help, then a quest, then the machine's own action,
  // and each earlier taker ends the handling. Only the last is held back by a moving camera.
  if (!visiting && answerWaitingQuest()) return;
  const GameMap* world = GameMap::existing();
  if (world != nullptr && world->camState() != CameraActionState::IDLE) return;
  if (!visiting) return onTap();
  if (takesHelp()) MachineHelpTap::request(std::static_pointer_cast<Machine>(sharedFromThis()));
}

bool Machine::onFriendMap() const {
  const UserMap* map = userMap();
  return map != nullptr && !map->isOwnMap();
}

// True tells the caller that the overlay is taken and its state picture must not be drawn over it.
bool Machine::drawHelperPicture() {
  if (helpers_.empty() || onFriendMap()) return false;
  drawFriendPicture(helpers_.front()->helper().get());
  showEffect("");
  return true;
}

void Machine::drawFriendPicture(const UserVO* person) {
  const auto profile = person ? std::dynamic_pointer_cast<KakaoUserVO>(person->playerData()) : nullptr;
  drawOverlay(std::make_shared<FriendProfileImgOverlay>(profile ? profile->profileURL() : std::string()));
}

bool Machine::friendMayHelp(int typeNum) const {
  const UserMap* map = userMap();
  const auto* owner = onFriendMap() ? dynamic_cast<const FriendVO*>(map->owner()) : nullptr;
  // The log is looked up by owner, machine type and index, so helping one machine leaves the
  // others of its type open. An owner who is not a FriendVO gives false.
  return owner != nullptr && owner->helpCnt() != 0 &&
         FriendsDataManager::getInstance().getHelpedFriendLog(owner->uid(), typeNum, index()) == nullptr;
}

void Machine::onActivate() {
  if (inState(GameStateConstants::VISIT_FRIEND)) return;
  // Reloading its own record makes the timer catch up with the clock. If 100 of 600 seconds had
  // passed when the app was left and it returns 300 seconds later, 400 count as elapsed and 200
  // remain.
  setSaveData(saveData());
}

void Machine::onGameStateChanged() {
  if (inState(GameStateConstants::IN_GAME_STATE)) {
    setStateShown(true);
    // The overlay is redrawn only once the furniture picture exists. States named in neither
    // branch leave the visibility as it was.
    if (furnitureImg()) drawOverlayForState();
  } else if (inState(GameStateConstants::DECORATE_STATE) || inState(GameStateConstants::NOVEL_EVENT_STATE)) {
    setStateShown(false);
  }
}

}  // namespace velku
