#pragma once

#include <memory>
#include <string>
#include <vector>

#include "view/gameobj/character/Character.h"

namespace velku {

class BatchParam;
class BreadVO;
class Stand;
class Table;

// The shop visitor: walks in to the entrance, looks at a selling stand, pays at a counter, sits at
// a free table and eats, then walks out to a street cell and hides. While it eats it may ask for
// a drink (one customer at a time on the whole map) or offer a take-out.
class Customer : public Character {
 public:
  static inline const std::string EATING_SOUND = "effect_sound_30.mp3";
  static inline const std::string TAKEOUT_SOUND = "effect_sound_4.mp3";
  static inline const std::string TAKEOUT_TOUCH_SOUND = "effect_sound_14";
  static inline const std::string FEVER_TAKEOUT_SOUND = "effect_sound_83.mp3";
  static inline const std::string TAKEOUT_GAUGE_TEXT = "#GAUGE_MSG_000002";
  static constexpr int LOOK_SECONDS = 3;
  static constexpr int PAY_SECONDS = 3;
  static constexpr int EAT_SECONDS = 10;
  static constexpr int DRINK_CHANCE_SECONDS = 5;
  static constexpr int DRINK_REACTION_SECONDS = 2;
  static constexpr int DRINK_COMMENT_SECONDS = 3;

  // Until the first customer of the run starts shopping.
  static inline bool isFirstCustomer = true;

  explicit Customer(std::shared_ptr<CharacterVO> vo);

  virtual void spawn();
  // Replaces the queue with the visit: entrance, shopping, the exit cell, hiding.
  void reserveInShopActions();
  void goHome();
  // The first shopper of the run has the player character welcome it.
  void firstCustomer();
  void hideCharacter() override;
  void dispose() override;
  // A gauge over the customer holds it in its current picture; the action it interrupted is
  // dropped, and the queue goes on with the next one when the gauge ends.
  void startGauge(const std::string& caption = "") override;
  void stopGauge() override;
  virtual void gaugeAction();
  virtual void stopGaugeAction();

  bool followedZendro() const { return followedZendro_; }
  void setFollowedZendro(bool followed) { followedZendro_ = followed; }
  bool isThirsty() const { return isThirsty_; }
  bool isTakeout() const { return isTakeout_; }
  const std::shared_ptr<BreadVO>& bread() const { return bread_; }

  // A stand with bread that is selling.
  static bool standFilter(const GameObject& object);
  // The in-shop chances from three draws in [0, 1): in fever always a take-out; else a drink below
  // the drink chance, else a take-out below its chance; then trash below the trash chance.
  static std::vector<std::string> inShopActions(bool fever, double drinkDraw, double takeoutDraw, double trashDraw);
  // Whether a seated customer will drop a fever sticker: never while the player holds the most
  // stickers; else the draw against the chance of the shop's decoration band (points over the
  // level's cap; a cap of 0 counts as the bad band).
  static bool winsSticker(int stickersHeld, int decoPts, int maxDecoPts, double draw);

 protected:
  void handleDefaultCases(const GameAction& action) override;
  // A tap on an open drink chance starts the drink game, one on an open take-out offer the take-out.
  void onTouch(platform::TouchEvent& event) override;
  virtual void dropTrash();
  const std::shared_ptr<Table>& table() const { return table_; }
  void setTable(std::shared_ptr<Table> table) { table_ = std::move(table); }

 private:
  void checkStand();
  void findSeatAndEat();
  void inShopAction();
  void openTakeout();
  void requestDrink();
  void startDrinkGame();
  // The drink game's end: the reaction to its stars, then home by the first street cell; without
  // stars (the game was given up) straight home, unpaid.
  void onDrinkComplete(const BatchParam& param);
  // The sound of the base that was chosen; empty for an unknown base.
  static std::string drinkSound(const std::string& baseCode);
  static std::string drinkReactionPicture(int stars);
  void startTakeout(platform::Point touchedAt);
  void onTakeoutComplete();
  // The first stand of the map holding this customer's bread, or none.
  std::shared_ptr<Stand> standOfBread() const;
  void followCharacter(const GameAction& action);
  void endDrinkChance();
  void endTakeoutChance();
  void leaveTable();
  void dropSticker();
  bool drawSticker() const;
  void releaseDrinkLock();
  void stopChannel() const;
  // The street cell opposite the one it stands on; (0, 16) from anywhere else.
  IntegerPair exitCell() const;

  bool followedZendro_ = false;
  bool isThirsty_ = false;
  bool isTakeout_ = false;
  bool holdsDrinkLock_ = false;
  std::shared_ptr<BreadVO> bread_;
  std::shared_ptr<Table> table_;
};

}  // namespace velku
