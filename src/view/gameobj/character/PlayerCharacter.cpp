/*
 * Makes the player's figure speak and gesture, set off by a tap, by a repeating check while it is
 * on the stage, or by other code through playReactionOn. The check runs from lookAround through
 * candidates to playReaction, which draws a ready line and stamps the time on it and its set. Taps
 * take their set's lines in turn and leave those stamps alone. Both ways end in queueLine, which
 * puts the voice and then the gesture into the figure's action queue.
 */
#include "view/gameobj/character/PlayerCharacter.h"

#include "data/LevelTableManager.h"
#include "data/QuestDataManager.h"
#include "data/UserDataManager.h"
#include "data/character/PlayerCharacterActionManager.h"
#include "data/character/PlayerCharacterReactionType.h"
#include "platform/core/RandomSource.h"
#include "platform/core/WallClock.h"
#include "platform/display/Touch.h"
#include "util/SoundKeyConst.h"
#include "view/RootStageView.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/etc/TrashObject.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/machine/Machine.h"

namespace velku {

namespace {

using Action = CharacterActionConstant;
using Reaction = PlayerCharacterReactionType;

double draw() { return platform::RandomSource::getInstance().nextReal(); }

// Null for an unknown type as well as for a set that spoke within the last SET_REST_MS, so callers
// need only one test.
PlayerCharacterReactionSetPtr restedSet(const std::string& type) {
  auto set = PlayerCharacterActionManager::getInstance().findReactionByType(type);
  return set && set->elapsedTimeFromReaction() > PlayerCharacter::SET_REST_MS ? set : nullptr;
}

// Gives the figure its touch back once its touch line is over. The line's end notice holds the only
// references to it, so however the line ends (played out, cut by the next line, dropped with a cleared
// queue, refused) the last reference goes and the figure is touchable again.
class TouchLineEnd {
 public:
  explicit TouchLineEnd(std::weak_ptr<platform::DisplayObject> figure) : figure_(std::move(figure)) {}
  // Not copyable, because the end of a copy would make the figure touchable while the line is
  // still running.
  TouchLineEnd(const TouchLineEnd&) = delete;
  TouchLineEnd& operator=(const TouchLineEnd&) = delete;
  ~TouchLineEnd() { giveTouchBack(); }
  void giveTouchBack() const {
    if (const auto figure = figure_.lock()) figure->setTouchable(true);
  }

 private:
  std::weak_ptr<platform::DisplayObject> figure_;
};

}  // namespace

PlayerCharacter::PlayerCharacter(std::shared_ptr<CharacterVO> vo) : Character(std::move(vo)) {
  setTouchable(true);
  setReleaseWhenRemoved(false);
}

// The repeating check holds a bare this, so it must be gone from the juggler before the figure is.
PlayerCharacter::~PlayerCharacter() { stopCheck(); }

void PlayerCharacter::onAddedToStage() {
  Character::onAddedToStage();
  // Being added again without a removal in between must not leave two checks running, the older
  // one with a lost id.
  stopCheck();
  check_ = platform::Juggler::main().repeatCall([this] { checkVoiceCond(); }, CHECK_SECONDS);
}

void PlayerCharacter::onRemovedFromStage() {
  stopCheck();
  Character::onRemovedFromStage();
}

void PlayerCharacter::stopCheck() {
  if (check_ != 0) platform::Juggler::main().removeByID(check_);
  check_ = 0;
}

void PlayerCharacter::onTouch(platform::TouchEvent& event) {
  // Only the release of a single finger on the figure counts.
  if (event.getTouches(this).size() != 1 || event.getTouch(this, platform::TouchPhase::ENDED) == nullptr) return;
  const auto set = PlayerCharacterActionManager::getInstance().findReactionByType(Reaction::TOUCH);
  // Leaves before touch is switched off; no line would be queued here to switch it on again.
  if (!set || set->actions().empty()) return;
  setTouchable(false);
  const std::size_t count = set->actions().size();
  // The index is taken modulo the present count, so it stays in range even if the set has become
  // shorter since the last tap. With three lines the taps play 0, 1, 2, 0.
  const auto& line = *set->actions()[touchReactionIndex_ % count];
  touchReactionIndex_ = (touchReactionIndex_ + 1) % count;
  queueLine(line, [end = std::make_shared<TouchLineEnd>(sharedFromThis())] { end->giveTouchBack(); });
}

// With three ready lines a draw of 0.8 gives 0.8 * 0.9 * 3 = 2.16, so index 2; a draw of 0.5 gives
// 1.35, so index 1.
void PlayerCharacter::playReaction(const PlayerCharacterReactionSetPtr& set) {
  if (!set) return;
  const auto ready = set->actionInReady();
  if (ready.empty()) return;
  // The last ready line comes up less often than the others.
  const auto& line = ready[static_cast<std::size_t>(draw() * 0.9 * static_cast<double>(ready.size()))];
  // One time for both: the line's stamp and the set's stamp are separate rests. They count from
  // the queueing, not from when the voice is heard.
  const std::int64_t now = platform::wallClock().nowMs();
  line->lastReaction = now;
  set->lastReaction = now;
  queueLine(*line, nullptr);
}

void PlayerCharacter::playReactionOn(const UserMap& map, const std::string& type) {
  if (const auto host = std::dynamic_pointer_cast<PlayerCharacter>(map.player()))
    host->playReaction(PlayerCharacterActionManager::getInstance().findReactionByType(type));
}

void PlayerCharacter::queueLine(const PlayerCharacterReaction& line, std::function<void()> voiceDone) {
  // The voice channel is stopped first, so a new line cuts the one playing.
  pushAction(std::make_shared<GameAction>(
      Action::PLAY_SOUND, GameAction::Params{line.voice(), false, SoundKeyConst::VELKU_VOICE, std::move(voiceDone), true}));
  pushAction(std::make_shared<GameAction>(Action::ANIMATION, GameAction::Params{line.ani(), GESTURE_SECONDS}, 0,
                                          REACTION_ACTION_ID));
}

// Boredom is offered last because it depends on what the others left: with trash on the floor and
// its set rested only trash is offered, but if that set is still resting an idle player gets the
// boredom set.
std::vector<PlayerCharacterReactionSetPtr> PlayerCharacter::candidates(const ShopSituation& situation) {
  std::vector<PlayerCharacterReactionSetPtr> offered;
  const auto offer = [&offered](bool when, const std::string& type) {
    if (!when) return;
    if (auto set = restedSet(type)) offered.push_back(std::move(set));
  };
  offer(situation.trashOnFloor, Reaction::TRASH);
  offer(situation.crowded, Reaction::MANY_CUSTOMERS);
  offer(situation.standsEmpty, Reaction::NO_BREAD);
  offer(offered.empty() && situation.sinceLastTouchMs >= IDLE_MS, Reaction::BORING);
  return offered;
}

PlayerCharacter::ShopSituation PlayerCharacter::lookAround() const {
  ShopSituation situation;
  situation.sinceLastTouchMs = platform::wallClock().nowMs() - RootStageView::getInstance().lastInput();
  // Without a map only the idle time is known, so boredom is the one set that can be offered.
  if (usermap() == nullptr) return situation;
  const OverLayer& over = *usermap()->overLayer();
  // The first tile past the shop: a start of 2 and a size of 10 give 12, so a figure at 11 counts
  // as inside and one at 12 does not.
  const IntegerPair farEdge(usermap()->startPoint().x + usermap()->currentSize().x,
                            usermap()->startPoint().y + usermap()->currentSize().y);
  int inShop = 0;
  bool anyStand = false, allIdle = true;
  for (const auto& child : over.subObjects()) {
    if (dynamic_cast<const TrashObject*>(child.get()) != nullptr) {
      situation.trashOnFloor = true;
    } else if (dynamic_cast<const Character*>(child.get()) != nullptr) {
      if (child->position().x < farEdge.x && child->position().y < farEdge.y) ++inShop;
    } else if (child->type() == GameObjectType::STAND) {
      anyStand = true;
      const auto* stand = dynamic_cast<const Machine*>(child.get());
      // One stand in another state, or a child of that type that is no Machine, is enough to make
      // this false for good.
      allIdle = allIdle && stand != nullptr && stand->state() == Machine::STAND_BY;
    }
  }
  // The table limit is asked with the number of figures in place of a number of tables.
  situation.crowded = !LevelTableManager::getInstance().isFurnitureUnderLimit(*UserDataManager::getInstance().user(),
                                                                             GameObjectType::TABLE, inShop);
  // allIdle starts out true, so a shop without stands would pass as empty were it not for
  // anyStand.
  situation.standsEmpty = anyStand && allIdle;
  return situation;
}

void PlayerCharacter::checkVoiceCond() {
  if (QuestDataManager::getInstance().isTutorial()) return;
  const auto offered = candidates(lookAround());
  if (offered.empty()) return;
  // The sets are drawn with equal chance. If the drawn one has no ready line, this check stays
  // silent and no other set is tried.
  playReaction(offered[static_cast<std::size_t>(draw() * static_cast<double>(offered.size()))]);
}

}  // namespace velku
