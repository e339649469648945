#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/character/RegularCustomerVO.h"
#include "view/gameobj/character/Customer.h"

namespace velku {

class Furniture;
class Stand;

// A called regular customer: it never runs the ordinary visit and a gauge over it does not hold
// it. Each kind walks in to the entrance, does its act and walks out to a street cell.
class RegularCustomer : public Customer {
 public:
  static inline const std::string LEAVING_COMMENT = "#CUSTOMER_MSG_000001";
  static constexpr int POSE_SECONDS = 3;

  explicit RegularCustomer(std::shared_ptr<CharacterVO> vo);

  // Empties the queue and shows the figure; the kinds add their plan.
  void spawn() override;
  void gaugeAction() override {}
  void stopGaugeAction() override {}

  // Selling stands, cash counters and every piece of furniture of the shop.
  std::vector<std::shared_ptr<Stand>> sellingStands() const;
  std::vector<std::shared_ptr<Furniture>> cashers() const;
  std::vector<std::shared_ptr<Furniture>> furnitures() const;
  // Sets the stand's count, restarts its sale for it and saves the stands.
  static void changeStand(const std::shared_ptr<Stand>& stand, int count);

 protected:
  template <class VO>
  const VO& record() const {
    return static_cast<const VO&>(*vo());
  }
  // Walks to a street cell and hides; appended to the queue.
  void queueLeave();
  // From an action of its own queue: the bubble with the leaving words for a 3 s pose, then
  // leave. `clearFirst` drops the rest of the plan before.
  void goOutWithComment(const std::string& pose, bool clearFirst);
  GameActionPtr pose(const std::string& name, int seconds) const;
  // Appends to the queue without starting it: for plans built by an action of the queue itself.
  void append(GameActionPtr action);
  // Runs the queue when nothing is running: for plans built from outside the queue.
  void startIfIdle();
};

}  // namespace velku
