#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Singleton.h"

namespace velku {

struct HelpIndicatorVO;

// The tutorial gate: the queue of indications the player must follow, the first being current.
// Tappable components ask it whether a tap may pass and advance it when the right thing is tapped.
class IndicationHelper : public platform::Singleton<IndicationHelper> {
 public:
  using Indication = std::shared_ptr<const HelpIndicatorVO>;
  // Queues a "check_indication" action on the system action queue; set by that queue.
  using CheckQueuer = std::function<void()>;

  void pushIndications(const std::vector<Indication>& indications);
  // The first queued indication, or null.
  Indication currentIndication() const;
  // Drops the current indication and queues a redraw check; nothing when the queue is empty.
  void goNextIndication();
  // Empties the queue; the exceptional list stays.
  void clearIndications();
  // Queues a redraw of the current indication.
  void queueCheck() const;

  // Every indication flagged exceptional, filled while the quest table loads and never emptied.
  const std::vector<Indication>& exceptionalIndications() const { return exceptionalIndications_; }
  void addExceptionalIndication(Indication indication);

  void setCheckQueuer(CheckQueuer queuer) { checkQueuer_ = std::move(queuer); }

 private:
  friend class platform::Singleton<IndicationHelper>;
  IndicationHelper() = default;

  std::deque<Indication> queue_;
  std::vector<Indication> exceptionalIndications_;
  CheckQueuer checkQueuer_;
};

}  // namespace velku
