#include "platform/core/Singleton.h"

#include <vector>

namespace platform {

namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> list;
  return list;
}
}  // namespace

void SingletonRegistry::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void SingletonRegistry::resetAll() {
  // A destructor may touch another singleton and register it again: take the list first.
  std::vector<std::function<void()>> pending;
  pending.swap(resets());
  for (auto it = pending.rbegin(); it != pending.rend(); ++it) (*it)();
}

}  // namespace platform
