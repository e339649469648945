#pragma once

#include <memory>
#include <vector>

#include "platform/anim/Juggler.h"
#include "view/gameobj/character/Customer.h"

namespace velku {

// The fever leader. Spawned, it walks to the entrance with its 40 s timer running; the parade then
// takes it five times between a street cell and the entrance. Visible ordinary customers on their way
// in that it bumps into fall in behind it, one step of the chain per step of the leader, and are
// sent into the shop each time it reaches the entrance. The fever ends once, by the timer (at the
// leader's next action) or after the last lap; after the reward it walks away and hides.
class FeverCustomer : public Customer {
 public:
  static constexpr double FEVER_SECONDS = 40;
  static constexpr int LAPS = 5;
  static inline const std::string FEVER_MUSIC = "bgm_fever.mp3";
  static inline const std::string FEVER_CHANNEL = "fever_bgm";
  static inline const std::string MUSIC = "bgm_1.mp3";
  static inline const std::string MUSIC_CHANNEL = "bgm";

  using Customer::Customer;

  // The leader on the map, or none.
  static std::shared_ptr<FeverCustomer> getInstance();

  void spawn() override;
  void startFever();
  void dispose() override;
  double secPerStep() const override;

  // The leader first, then the customers collected since the last entrance, in their order.
  std::vector<std::shared_ptr<Customer>> followers() const;
  bool timedOut() const { return timeout_; }
  bool ended() const { return ended_; }

 protected:
  void stepForward(const IntegerPair& direction) override;
  void handleNextAction() override;
  void onTouch(platform::TouchEvent&) override {}

 private:
  void collectFollowers();
  void makeFollowersEnter();
  void endFever();
  void endUpFever();
  void stopTimer();
  void resetFollowers();

  std::vector<std::weak_ptr<Customer>> followers_;
  bool timeout_ = false;
  bool ended_ = false;
  platform::JugglerId timer_ = 0;
};

}  // namespace velku
