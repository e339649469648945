/*
 * Keeps a queue whose front is the current indication; moving on drops the front and requests a
 * check through the installed callback.
 */
#include "data/IndicationHelper.h"

#include "data/vo/HelpIndicatorVO.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

void IndicationHelper::pushIndications(const std::vector<Indication>& indications) {
  // Requests no check by itself.
  queue_.insert(queue_.end(), indications.begin(), indications.end());
}

IndicationHelper::Indication IndicationHelper::currentIndication() const {
  return queue_.empty() ? nullptr : queue_.front();
}

void IndicationHelper::goNextIndication() {
  if (queue_.empty()) return;
  queue_.pop_front();
  // Also runs after the last one is dropped, when currentIndication gives null.
  queueCheck();
}

void IndicationHelper::queueCheck() const {
  if (checkQueuer_)
    checkQueuer_();
  else
    platform::logWarning(LogTag::INDICATION, "no action queue takes the indication check");
}

void IndicationHelper::clearIndications() { queue_.clear(); }

void IndicationHelper::addExceptionalIndication(Indication indication) {
  // This list is separate: advancing or clearing the queue leaves it alone.
  exceptionalIndications_.push_back(std::move(indication));
}

}  // namespace velku
