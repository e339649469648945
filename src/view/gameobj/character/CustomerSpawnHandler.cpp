/*
 * Brings visitors onto the player's map, from a repeating clock or on request. For ordinary,
 * regular and quest visitors, loadThen marks the character record as taken and loads its library,
 * enter builds and registers the figure, and place puts it on the map. The fever leader goes
 * through loadThen and place without the mark or the registration. When a registered figure
 * reports its disposal, onHidden frees the record for another visit. initialize has to find a map
 * first, because without one inPlay is false and no spawn goes ahead.
 */
#include "view/gameobj/character/CustomerSpawnHandler.h"

#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/QuestDataManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/character/CharacterDataManager.h"
#include "data/character/CharacterTypeConstants.h"
#include "data/constants/DebugFlags.h"
#include "data/constants/GameConstants.h"
#include "data/constants/PathManager.h"
#include "data/event/CustomerEvent.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/CharacterFactory.h"
#include "view/gameobj/character/Clerk.h"
#include "view/gameobj/character/Customer.h"
#include "view/gameobj/character/QuestCustomer.h"
#include "view/gameobj/character/VisitHelpers.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"

namespace velku {

CustomerSpawnHandler::CustomerSpawnHandler() : spawnDelay_(GameConstants::CUSTOMER_SPANW_COOLDOWN) {}

CustomerSpawnHandler::~CustomerSpawnHandler() { *alive_ = false; }

void CustomerSpawnHandler::initialize() {
  // The pointer does not own the map. When no map exists yet it stays null and inPlay answers
  // false.
  if (GameMap* world = GameMap::existing()) userMap_ = world->userMap().get();
}

void CustomerSpawnHandler::startSpawnNormalCustomer() {
  // An armed timer is left alone, so repeated calls do not start a second clock.
  if (DebugFlags::NEVER_SPAWN_NORMAL_CUSTOMER || timer_ != 0) return;
  // The rate is chosen when the timer is armed: a delay of 30 becomes 10 in fever, and a fever
  // that begins during the wait changes the next wait, not this one.
  const double delay = GameConstants::IS_FEVER ? spawnDelay_ / 3 : spawnDelay_;
  std::weak_ptr<bool> alive = alive_;
  timer_ = platform::Juggler::main().delayedCall(
      [this, alive] {
        if (alive.expired()) return;
        // Cleared before re-arming, since startSpawnNormalCustomer returns at once while timer_ is
        // not 0. An attempt that brings nobody still leads to the next one.
        timer_ = 0;
        spawnNormal();
        startSpawnNormalCustomer();
      },
      delay);
}

void CustomerSpawnHandler::stopSpawnNormalCustomer() {
  if (timer_ == 0) return;
  platform::Juggler::main().removeByID(timer_);
  timer_ = 0;
}

std::shared_ptr<Character> CustomerSpawnHandler::figureOf(const std::string& code) const {
  // The entries are weak, so one whose figure has already been destroyed gives null as well.
  const auto it = figures_.find(code);
  return it != figures_.end() ? it->second.lock() : nullptr;
}

bool CustomerSpawnHandler::inPlay() const {
  return userMap_ != nullptr && userMap_->isOwnMap() &&
         GameStateManager::getInstance().state() == GameStateConstants::IN_GAME_STATE;
}

std::string CustomerSpawnHandler::libraryPath(const std::string& textureName) {
  // A name such as "baker01" gives "swf/baker01.vlib" below the download path, while "a/b", ".."
  // and the empty name give an empty string, which loadThen refuses.
  const bool plain = !textureName.empty() && textureName != "." && textureName != ".." &&
                     textureName.find_first_of("/\\:") == std::string::npos;
  return plain ? PathManager::DOWNLOAD_ASSET_PATH + "swf/" + textureName + ".vlib" : std::string();
}

void CustomerSpawnHandler::spawnNormal() {
  if (!inPlay() || QuestDataManager::getInstance().isTutorial()) return;
  std::vector<std::shared_ptr<CharacterVO>> pool;
  for (const auto& record : CharacterDataManager::getInstance().normalCustomers())
    if (!record->spawned) pool.push_back(record);
  if (pool.empty()) return;
  const auto& record = visit::pick(pool);
  loadThen(record, true, [this](const auto& loaded) { enter(loaded); });
}

bool CustomerSpawnHandler::canSpawnSpecial(const CharacterVO& record) const {
  return inPlay() && !record.spawned && !libraryPath(record.textureName()).empty();
}

void CustomerSpawnHandler::spawnSpecial(const std::shared_ptr<CharacterVO>& record) {
  if (!record || record->spawned || !inPlay()) return;
  loadThen(record, true, [this](const auto& loaded) {
    // Runs inside enter, after the figure is registered and before it stands on the map, so
    // figureOf already finds it during the quest update.
    enter(loaded, [](Character&) { QuestDataManager::getInstance().update(); });
  });
}

void CustomerSpawnHandler::spawnFeverCustomer(Placed placed) {
  const auto tell = [placed](const std::shared_ptr<Character>& leader) {
    if (placed) placed(leader);
  };
  const auto record = CharacterDataManager::getInstance().findCharacterByCode(FEVER_LEADER_CODE);
  if (!record || !inPlay()) return tell(nullptr);
  // Built before its library is loaded; the copy held by the callback keeps the figure alive until
  // place hands it to the layer.
  const auto figure = CharacterFactory::makeCharacter(record);
  loadThen(
      record, false,
      [this, figure, tell](const auto&) {
        place(figure);
        tell(figure);
      },
      [tell] { tell(nullptr); });
}

void CustomerSpawnHandler::spawnQuestCustomer(const std::shared_ptr<CharacterVO>& record,
                                              const std::shared_ptr<ScenarioVO>& scenario) {
  if (!record || record->spawned || !inPlay()) return;
  // The clerk stays behind its counter and takes the chapter there.
  if (record->type() == CharacterTypeConstants::CLERK) {
    for (const auto& child : userMap_->overLayer()->subObjects()) {
      const auto counter = std::dynamic_pointer_cast<Casher>(child);
      if (!counter) continue;
      if (counter->clerk()) counter->clerk()->setScenario(scenario);
      // The first counter found ends the search, whether or not it has a clerk.
      return;
    }
    return;
  }
  loadThen(record, true, [this, scenario](const auto& loaded) {
    enter(loaded, [&scenario](Character& figure) {
      if (auto* visitor = dynamic_cast<QuestCustomer*>(&figure)) visitor->setScenario(scenario);
    });
  });
}

void CustomerSpawnHandler::loadThen(const std::shared_ptr<CharacterVO>& record, bool markSpawned,
                                    std::function<void(const std::shared_ptr<CharacterVO>&)> loaded,
                                    std::function<void()> refused) {
  const auto refuse = [refused] {
    if (refused) refused();
  };
  const std::string path = libraryPath(record->textureName());
  if (path.empty()) {
    Logger::writeLog(LogTag::CHARACTER_ACTION, "no figure for " + record->code() + ": bad texture name \"" +
                                                   record->textureName() + "\"");
    return refuse();
  }
  // Marked before the load starts, so a second request made while the library is loading finds the
  // record taken. A bad texture name has returned above and leaves the record unmarked.
  if (markSpawned) record->spawned = true;
  std::weak_ptr<bool> alive = alive_;
  GameAssetManager::getInstance().loadSwf(record->textureName(), path, [this, alive, record, markSpawned, loaded, refuse] {
    if (alive.expired()) return;
    // The customers may have been taken off while the library loaded.
    if (!inPlay()) {
      // No figure was made whose disposal could free the record, so the mark is taken back here.
      // An unmarked load leaves the flag as it was.
      if (markSpawned) record->spawned = false;
      return refuse();
    }
    loaded(record);
  });
}

void CustomerSpawnHandler::enter(const std::shared_ptr<CharacterVO>& record, const std::function<void(Character&)>& prepare) {
  const auto figure = CharacterFactory::makeCharacter(record);
  const std::string code = record->code();
  figures_[code] = figure;
  std::weak_ptr<Character> weak = figure;
  std::weak_ptr<bool> alive = alive_;
  // The figure owns its listeners, so the listener holds it weakly; a shared pointer here would
  // have the figure keep itself alive.
  figure->addEventListener(CustomerEvent::DISPOSED, [this, alive, code, weak](platform::Event&) {
    if (!alive.expired()) onHidden(code, weak);
  });
  if (prepare) prepare(*figure);
  place(figure);
}

void CustomerSpawnHandler::place(const std::shared_ptr<Character>& figure) {
  figure->setPosition(visit::spawnCell(*userMap_));
  userMap_->overLayer()->addSubObject(figure);
  // spawn is virtual, so a fever leader begins its own routine here. A figure that is not a
  // Customer is just placed.
  if (auto* customer = dynamic_cast<Customer*>(figure.get())) customer->spawn();
}

void CustomerSpawnHandler::onHidden(const std::string& code, const std::weak_ptr<Character>& figure) {
  if (const auto record = CharacterDataManager::getInstance().findCharacterByCode(code)) record->spawned = false;
  figures_.erase(code);
  // Off the map once its hiding is over, so that hidden figures do not pile up in the layer.
  platform::Juggler::main().delayedCall(
      [figure] {
        // The lock keeps the figure alive through its own removal, and a figure already gone or
        // off its layer is passed over. Going by the figure and not by its code leaves a newer
        // visit of the same character untouched.
        const auto hidden = figure.lock();
        if (hidden && hidden->parentObject() != nullptr) hidden->parentObject()->removeSubObject(hidden);
      },
      0);
}

}  // namespace velku
