#pragma once

#include <memory>
#include <vector>

#include "platform/anim/Juggler.h"
#include "view/gameobj/character/RegularCustomer.h"

namespace velku {

// Wanders from piece to piece dropping trash, one piece more than its record's count, each drop
// followed by an angry pose; leaves after the last one or at the first check after two minutes.
class RegularThrowTrashCustomer : public RegularCustomer {
 public:
  static constexpr double TIME_LIMIT_SECONDS = 120;

  explicit RegularThrowTrashCustomer(std::shared_ptr<CharacterVO> vo);
  ~RegularThrowTrashCustomer() override;
  void spawn() override;
  int dropsLeft() const { return dropsLeft_; }

 protected:
  void dropTrash() override;

 private:
  void check();

  int dropsLeft_ = 0;
  bool isTimeOver_ = false;
  bool goingOut_ = false;
  platform::JugglerId timeLimit_ = 0;
  std::vector<std::shared_ptr<Furniture>> furnitures_;
};

// Takes most of a selling stand's bread, then pays at a counter and leaves.
class RegularTakeoutMuchCustomer : public RegularCustomer {
 public:
  using RegularCustomer::RegularCustomer;
  void spawn() override;
  // The count left: the share of the run not yet sold, less the regular's effect.
  static int countAfterTakeout(int count, double elapsed, double total, double effect);

 private:
  void choose();
  void takeOut(const std::shared_ptr<Stand>& stand);

  std::shared_ptr<Stand> stand_;
};

// Visits selling stands up to its record's number of times, cutting each chosen stand at once.
class RegularEatMuchCustomer : public RegularCustomer {
 public:
  using RegularCustomer::RegularCustomer;
  void spawn() override;
  int visitsLeft() const { return visitsLeft_; }

 private:
  void choose();

  int visitsLeft_ = 0;
  std::shared_ptr<Stand> stand_;
};

// Draws a poster at a selling stand, which sells it out at once.
class RegularDrawPosterCustomer : public RegularCustomer {
 public:
  using RegularCustomer::RegularCustomer;
  void spawn() override;

 private:
  void choose();
  void draw(const std::shared_ptr<Stand>& stand);

  std::shared_ptr<Stand> stand_;
};

// Wanders the shop and pays a prize for each tap, up to its record's number of taps; leaves after
// the last paid one or at the first check after a minute.
class RegularTouchCustomer : public RegularCustomer {
 public:
  static constexpr double TIME_LIMIT_SECONDS = 60;
  static constexpr double SPECIAL_STEP_PROB = 0.2;
  static constexpr int SPECIAL_STEP_SECONDS = 2;

  explicit RegularTouchCustomer(std::shared_ptr<CharacterVO> vo);
  ~RegularTouchCustomer() override;
  void spawn() override;
  int touchesLeft() const { return touchesLeft_; }
  // cntMin + floor(draw x (cntMax - cntMin)): cntMax itself only when the two are equal.
  static int prizeCount(int cntMin, int cntMax, double draw);

 protected:
  void onTouch(platform::TouchEvent& event) override;
  void stepForward(const IntegerPair& direction) override;

 private:
  void check();
  void payPrize();
  void onPrizePaid(bool paid);
  void stopTimeLimit();

  int touchesLeft_;
  bool isTimeOver_ = false;
  platform::JugglerId timeLimit_ = 0;
  std::vector<std::shared_ptr<Furniture>> furnitures_;
};

}  // namespace velku
