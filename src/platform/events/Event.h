#pragma once

#include <any>
#include <memory>
#include <string>

namespace platform {

class EventDispatcher;

// An event with a type text, an optional payload and a bubbling flag. Display objects pass
// bubbling events up their ancestors; other dispatchers only notify their own listeners.
class Event {
 public:
  explicit Event(std::string type, bool bubbles = false, std::any data = {})
      : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
  virtual ~Event() = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  const std::any& data() const { return data_; }
  void setData(std::any data) { data_ = std::move(data); }

  // The payload as T, or nullptr when it holds something else.
  template <class T>
  const T* dataAs() const {
    return std::any_cast<T>(&data_);
  }

  // The object that dispatched the event, and the one whose listeners run now.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  void stopPropagation() { stopsPropagation_ = true; }
  void stopImmediatePropagation() {
    stopsPropagation_ = true;
    stopsImmediatePropagation_ = true;
  }
  bool stopsPropagation() const { return stopsPropagation_; }
  bool stopsImmediatePropagation() const { return stopsImmediatePropagation_; }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  std::any data_;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool stopsPropagation_ = false;
  bool stopsImmediatePropagation_ = false;
};

}  // namespace platform
