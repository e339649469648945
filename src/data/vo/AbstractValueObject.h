#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/events/EventDispatcher.h"

namespace velku {

// The base of every record read from a data table: it keeps the parsed JSON record it was built
// from and never changes it. A record is an event dispatcher, so it can announce changes.
// Records live in shared_ptr (make_shared); copies are made with clone().
class AbstractValueObject : public platform::EventDispatcher {
 public:
  explicit AbstractValueObject(nlohmann::json raw) : raw_(std::move(raw)) {}

  std::shared_ptr<AbstractValueObject> clone() const { return cloneObject(); }
  // A hook for records that recompute derived state.
  virtual void update() {}
  const nlohmann::json& rawData() const { return raw_; }
  // The record's identity; empty for records without one.
  virtual std::string code() const { return {}; }

 protected:
  // The copy that clone() hands out; each record family overrides it.
  virtual std::shared_ptr<AbstractValueObject> cloneObject() const {
    return std::make_shared<AbstractValueObject>(raw_);
  }

 private:
  nlohmann::json raw_;
};

using ValueObjectPtr = std::shared_ptr<AbstractValueObject>;

}  // namespace velku
