#pragma once

#include <iterator>
#include <list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "util/LogTag.h"
#include "util/Logger.h"

namespace velku {

// A bounded map from text keys to values that drops the least recently used key when it grows
// past its size. Reads and writes both count as use. An empty value (null, false, 0, "")
// counts as absent.
template <class Value>
class Cache {
 public:
  static constexpr int INFINITE = -1;

  explicit Cache(int size = 100) : size_(size) {}

  void resize(int size) {
    size_ = size;
    while (isOverSize()) evictOldest();
    Logger::writeLog(LogTag::CACHE, "cache resized, current cache size = " + std::to_string(order_.size()));
  }

  bool hasDataInCache(const std::string& key) const {
    auto it = entries_.find(key);
    return it != entries_.end() && !isEmpty(it->second.value);
  }

  // Callers test with hasDataInCache first; a missing key throws std::out_of_range.
  const Value& getDataFromCache(const std::string& key) {
    if (!hasDataInCache(key)) throw std::out_of_range("No such key in cache");
    Entry& entry = entries_.at(key);
    order_.splice(order_.end(), order_, entry.place);
    return entry.value;
  }

  void putDataInCache(const std::string& key, Value value, bool overwrite = true) {
    if (!overwrite && hasDataInCache(key)) return;
    if (auto it = entries_.find(key); it != entries_.end()) {
      order_.erase(it->second.place);
      entries_.erase(it);
    }
    order_.push_back(key);
    entries_.emplace(key, Entry{std::move(value), std::prev(order_.end())});
    if (isOverSize()) evictOldest();
    Logger::writeLog(LogTag::CACHE, "current cache size = " + std::to_string(order_.size()));
  }

 private:
  struct Entry {
    Value value;
    std::list<std::string>::iterator place;
  };

  static bool isEmpty(const Value& value) {
    if constexpr (std::is_same_v<Value, std::string>) {
      return value.empty();
    } else if constexpr (std::is_arithmetic_v<Value>) {
      return value == Value{};
    } else if constexpr (requires { value == nullptr; }) {
      return value == nullptr;
    } else {
      return false;
    }
  }

  bool isOverSize() const {
    return size_ != INFINITE && order_.size() > static_cast<std::size_t>(size_ < 0 ? 0 : size_);
  }

  void evictOldest() {
    entries_.erase(order_.front());
    order_.pop_front();
  }

  int size_;
  std::list<std::string> order_;  // least recently used first
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace velku
