#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velku {

// One queued action: its kind, its arguments by position, its priority (higher is served first),
// the identifier the queue records it under while it waits, and a callback kept with it that no
// queue calls. Only the priority changes after construction.
class GameAction {
 public:
  using Params = std::vector<std::any>;
  using Callback = std::function<void()>;

  GameAction(std::string action, Params params, int priority = 0, std::string identifier = "",
             Callback callback = nullptr)
      : action_(std::move(action)),
        params_(std::move(params)),
        priority_(priority),
        identifier_(std::move(identifier)),
        callback_(std::move(callback)) {}

  const std::string& action() const { return action_; }
  const Params& params() const { return params_; }
  int priority() const { return priority_; }
  void setPriority(int priority) { priority_ = priority; }
  const std::string& identifier() const { return identifier_; }
  const Callback& callback() const { return callback_; }

 private:
  std::string action_;
  Params params_;
  int priority_;
  std::string identifier_;
  Callback callback_;
};

using GameActionPtr = std::shared_ptr<GameAction>;

// Whatever keeps its own queue of orders (the figures on the map).
class GameActionReceiver {
 public:
  virtual ~GameActionReceiver() = default;
  virtual void pushAction(GameActionPtr action) = 0;
};

}  // namespace velku
