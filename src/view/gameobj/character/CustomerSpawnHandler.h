#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "data/character/CharacterVO.h"
#include "platform/anim/Juggler.h"
#include "platform/core/Singleton.h"

namespace velku {

class Character;
class ScenarioVO;
class UserMap;

// Brings the visitors onto the player's bakery: the ordinary ones, one attempt every `spawnDelay`
// seconds (a third of it when the timer is armed in fever), only in play outside the tutorial,
// from the records that have no figure on the map; and on request a called regular customer, the
// fever leader and a quest customer. A hidden visitor frees its record and leaves the map.
class CustomerSpawnHandler : public platform::Singleton<CustomerSpawnHandler> {
 public:
  static inline const std::string FEVER_LEADER_CODE = "QXFEVERCHAR0001";

  ~CustomerSpawnHandler();

  void initialize();
  void startSpawnNormalCustomer();
  void stopSpawnNormalCustomer();
  // A called regular customer, in play, when its record has no figure on the map.
  void spawnSpecial(const std::shared_ptr<CharacterVO>& record);
  // Whether a call of the regular would bring its figure now: in play, none of it on the map, and
  // a library it can be loaded from.
  bool canSpawnSpecial(const CharacterVO& record) const;
  using Placed = std::function<void(const std::shared_ptr<Character>&)>;

  // A new fever leader, in play. It is neither registered nor marked on its record. `placed` hears
  // of the leader once it stands on the map, or of none when no leader can be made.
  void spawnFeverCustomer(Placed placed = {});
  // A visitor carrying the chapter, in play, when its record has no figure on the map; the
  // clerk's record hands the chapter to the counter's clerk instead.
  void spawnQuestCustomer(const std::shared_ptr<CharacterVO>& record, const std::shared_ptr<ScenarioVO>& scenario);
  bool armed() const { return timer_ != 0; }
  double spawnDelay() const { return spawnDelay_; }
  void setSpawnDelay(double seconds) { spawnDelay_ = seconds; }
  // The figure of the record's visit in progress, null when none.
  std::shared_ptr<Character> figureOf(const std::string& code) const;

  // Where a figure's library lies; empty for a texture name that is not a plain file name.
  static std::string libraryPath(const std::string& textureName);

 private:
  friend class platform::Singleton<CustomerSpawnHandler>;
  CustomerSpawnHandler();

  void spawnNormal();
  bool inPlay() const;
  // Marks the record and loads its library; `loaded` runs when it is there and play goes on,
  // `refused` otherwise.
  void loadThen(const std::shared_ptr<CharacterVO>& record, bool markSpawned,
                std::function<void(const std::shared_ptr<CharacterVO>&)> loaded, std::function<void()> refused = {});
  // Made, registered, watched for hiding; `prepare` runs before the figure enters.
  void enter(const std::shared_ptr<CharacterVO>& record,
             const std::function<void(Character&)>& prepare = {});
  void place(const std::shared_ptr<Character>& figure);
  void onHidden(const std::string& code, const std::weak_ptr<Character>& figure);

  UserMap* userMap_ = nullptr;
  double spawnDelay_;
  platform::JugglerId timer_ = 0;
  std::unordered_map<std::string, std::weak_ptr<Character>> figures_;
  // Callbacks on the clock and from library loads do nothing once the spawner is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
