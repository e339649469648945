#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace velku {

// The parameter object shared by the steps of one batch tree: string keys to values of any
// type. Scalars, texts and JSON read back as std::optional (a missing or mistyped key is
// visible as nullopt); objects are stored as shared_ptr<T> and read back with get<T>() under
// the very type they were stored as, a missing one reading as nullptr.
class BatchParam {
 public:
  template <class T>
  static constexpr bool isObject = std::is_class_v<T> && !std::is_same_v<T, std::string> &&
                                   !std::is_same_v<T, nlohmann::json>;

  bool has(const std::string& key) const { return values_.count(key) != 0; }
  void remove(const std::string& key) { values_.erase(key); }
  void clear() { values_.clear(); }
  std::size_t size() const { return values_.size(); }

  void set(const std::string& key, const char* text) { values_[key] = std::string(text); }
  template <class T>
  void set(const std::string& key, T value) {
    values_[key] = std::move(value);
  }

  // Objects: get<ItemVO>("gain") -> shared_ptr<ItemVO>; others: get<bool>("result") -> optional<bool>.
  template <class T>
  auto get(const std::string& key) const {
    if constexpr (isObject<T>) {
      const auto* stored = find<std::shared_ptr<T>>(key);
      return stored ? *stored : std::shared_ptr<T>();
    } else if constexpr (std::is_arithmetic_v<T>) {
      return number<T>(key);
    } else {
      const auto* stored = find<T>(key);
      return stored ? std::optional<T>(*stored) : std::optional<T>();
    }
  }

  // A scalar or text, or the fallback when the key is missing or holds another type.
  template <class T>
  T getOr(const std::string& key, T fallback) const {
    return get<T>(key).value_or(fallback);
  }

  const std::any* raw(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }

 private:
  template <class T>
  const T* find(const std::string& key) const {
    const std::any* value = raw(key);
    return value ? std::any_cast<T>(value) : nullptr;
  }

  // Numbers convert between the arithmetic types they were stored as.
  template <class T>
  std::optional<T> number(const std::string& key) const {
    const std::any* value = raw(key);
    if (!value) return std::nullopt;
    if (auto p = std::any_cast<T>(value)) return *p;
    if (auto p = std::any_cast<int>(value)) return static_cast<T>(*p);
    if (auto p = std::any_cast<long long>(value)) return static_cast<T>(*p);
    if (auto p = std::any_cast<long>(value)) return static_cast<T>(*p);
    if (auto p = std::any_cast<double>(value)) return static_cast<T>(*p);
    if (auto p = std::any_cast<bool>(value)) return static_cast<T>(*p);
    return std::nullopt;
  }

  std::map<std::string, std::any> values_;
};

using BatchParamPtr = std::shared_ptr<BatchParam>;

}  // namespace velku
