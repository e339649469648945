#pragma once

#include <functional>
#include <memory>

namespace platform {

// Process-wide singletons are created on first use. Each one registers how to drop it, so that
// tests can start every case from a clean process state.
class SingletonRegistry {
 public:
  static void add(std::function<void()> reset);
  // Drops every singleton, newest first; the next getInstance() makes a fresh one.
  static void resetAll();
};

template <class T>
class Singleton {
 public:
  static T& getInstance() {
    std::unique_ptr<T>& instance = storage();
    if (!instance) {
      instance.reset(new T());
      SingletonRegistry::add([] { storage().reset(); });
    }
    return *instance;
  }

 protected:
  Singleton() = default;

 private:
  static std::unique_ptr<T>& storage() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

inline void resetAllSingletonsForTests() { SingletonRegistry::resetAll(); }

}  // namespace platform
