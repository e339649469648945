#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

namespace platform {

// Read and write access to one numeric property of a tween's target.
struct TweenProperty {
  std::function<double()> get;
  std::function<void(double)> set;
};

namespace tween_detail {

template <class T, class Get, class Set>
TweenProperty accessor(T& target, Get get, Set set) {
  using Value = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;
  return {[&target, get] { return static_cast<double>(get(target)); },
          [&target, set](double value) { set(target, static_cast<Value>(value)); }};
}

}  // namespace tween_detail

// The properties a tween finds by name on any target that has the matching getter and setter
// (x()/setX(), ...): x, y, scaleX, scaleY, scale (read as scaleX, written by setScale), alpha,
// rotation, pivotX, pivotY, width, height. A target may add its own with a member
// `std::optional<TweenProperty> tweenProperty(std::string_view name)`, asked first.
template <class T>
std::optional<TweenProperty> tweenProperty(T& t, std::string_view name) {
  using tween_detail::accessor;
  if constexpr (requires { { t.tweenProperty(name) } -> std::same_as<std::optional<TweenProperty>>; }) {
    if (auto own = t.tweenProperty(name)) return own;
  }
  if constexpr (requires { t.setX(t.x()); })
    if (name == "x") return accessor(t, [](T& o) { return o.x(); }, [](T& o, auto v) { o.setX(v); });
  if constexpr (requires { t.setY(t.y()); })
    if (name == "y") return accessor(t, [](T& o) { return o.y(); }, [](T& o, auto v) { o.setY(v); });
  if constexpr (requires { t.setScaleX(t.scaleX()); })
    if (name == "scaleX") return accessor(t, [](T& o) { return o.scaleX(); }, [](T& o, auto v) { o.setScaleX(v); });
  if constexpr (requires { t.setScaleY(t.scaleY()); })
    if (name == "scaleY") return accessor(t, [](T& o) { return o.scaleY(); }, [](T& o, auto v) { o.setScaleY(v); });
  if constexpr (requires { t.setScale(t.scaleX()); })
    if (name == "scale") return accessor(t, [](T& o) { return o.scaleX(); }, [](T& o, auto v) { o.setScale(v); });
  if constexpr (requires { t.setAlpha(t.alpha()); })
    if (name == "alpha") return accessor(t, [](T& o) { return o.alpha(); }, [](T& o, auto v) { o.setAlpha(v); });
  if constexpr (requires { t.setRotation(t.rotation()); })
    if (name == "rotation") return accessor(t, [](T& o) { return o.rotation(); }, [](T& o, auto v) { o.setRotation(v); });
  if constexpr (requires { t.setPivotX(t.pivotX()); })
    if (name == "pivotX") return accessor(t, [](T& o) { return o.pivotX(); }, [](T& o, auto v) { o.setPivotX(v); });
  if constexpr (requires { t.setPivotY(t.pivotY()); })
    if (name == "pivotY") return accessor(t, [](T& o) { return o.pivotY(); }, [](T& o, auto v) { o.setPivotY(v); });
  if constexpr (requires { t.setWidth(t.width()); })
    if (name == "width") return accessor(t, [](T& o) { return o.width(); }, [](T& o, auto v) { o.setWidth(v); });
  if constexpr (requires { t.setHeight(t.height()); })
    if (name == "height") return accessor(t, [](T& o) { return o.height(); }, [](T& o, auto v) { o.setHeight(v); });
  return std::nullopt;
}

}  // namespace platform
