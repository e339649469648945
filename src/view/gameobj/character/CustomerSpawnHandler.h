#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "data/character/CharacterVO.h"
#include "platform/anim/Juggler.h"
#include "platform/core/Singleton.h"

namespace velku {

class Character;
class UserMap;

// Brings the ordinary visitors onto the player's bakery: one attempt every `spawnDelay` seconds
// (a third of it when the timer is armed in fever), only in play outside the tutorial, from the
// records that have no figure on the map. A hidden visitor frees its record and leaves the map.
class CustomerSpawnHandler : public platform::Singleton<CustomerSpawnHandler> {
 public:
  ~CustomerSpawnHandler();

  void initialize();
  void startSpawnNormalCustomer();
  void stopSpawnNormalCustomer();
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
  void enter(const std::shared_ptr<CharacterVO>& record);
  void onHidden(const std::string& code, const std::weak_ptr<Character>& figure);

  UserMap* userMap_ = nullptr;
  double spawnDelay_;
  platform::JugglerId timer_ = 0;
  std::unordered_map<std::string, std::weak_ptr<Character>> figures_;
  // Callbacks on the clock and from library loads do nothing once the spawner is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
