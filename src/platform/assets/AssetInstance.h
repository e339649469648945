#pragma once

#include <memory>
#include <type_traits>
#include <variant>

namespace platform {

class Bitmap;
class MovieClip;
class Sound;

// What a library makes of one of its classes: a picture, an animation clip or a sound; empty
// when nothing could be made.
class AssetInstance {
 public:
  AssetInstance() = default;
  AssetInstance(std::shared_ptr<Bitmap> bitmap) : value_(std::move(bitmap)) {}
  AssetInstance(std::shared_ptr<MovieClip> clip) : value_(std::move(clip)) {}
  AssetInstance(std::shared_ptr<const Sound> sound) : value_(std::move(sound)) {}

  explicit operator bool() const {
    return std::visit([](const auto& held) {
      if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) return false;
      else return held != nullptr;
    }, value_);
  }
  std::shared_ptr<Bitmap> bitmap() const { return get<std::shared_ptr<Bitmap>>(); }
  std::shared_ptr<MovieClip> clip() const { return get<std::shared_ptr<MovieClip>>(); }
  std::shared_ptr<const Sound> sound() const { return get<std::shared_ptr<const Sound>>(); }

 private:
  template <class T>
  T get() const {
    const T* value = std::get_if<T>(&value_);
    return value != nullptr ? *value : T{};
  }

  std::variant<std::monostate, std::shared_ptr<Bitmap>, std::shared_ptr<MovieClip>, std::shared_ptr<const Sound>> value_;
};

}  // namespace platform
