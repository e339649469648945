#pragma once

#include <functional>
#include <memory>

namespace velku {

// A single callback slot of a facade: the latest assignment replaces the earlier one and it is
// never cleared. A handler left by a screen holds the screen weakly and is skipped once the screen
// is gone.
class CallbackSlot {
 public:
  void set(std::function<void()> handler) {
    owner_.reset();
    owned_ = false;
    handler_ = std::move(handler);
  }
  template <class Owner>
  void set(const std::shared_ptr<Owner>& owner, std::function<void()> handler) {
    owner_ = owner;
    owned_ = true;
    handler_ = std::move(handler);
  }
  bool isSet() const { return handler_ && !(owned_ && owner_.expired()); }

  // Runs the handler when it is set; it may assign the slot anew while it runs.
  void operator()() const {
    if (!isSet()) return;
    const auto keepOwner = owner_.lock();
    const auto handler = handler_;
    handler();
  }

 private:
  std::function<void()> handler_;
  std::weak_ptr<void> owner_;
  bool owned_ = false;
};

}  // namespace velku
