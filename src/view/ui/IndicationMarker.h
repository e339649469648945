#pragma once

#include <memory>
#include <optional>

#include "data/asset/TextureHold.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform {
class MovieClip;
}

namespace velku {

// The animated tutorial pointer ("indication.png" of the "effect" domain, every frame of its
// atlas looping at 12 frames a second) that a component shows while an indication names it.
class IndicationMarker {
 public:
  IndicationMarker() = default;
  IndicationMarker(const IndicationMarker&) = delete;
  IndicationMarker& operator=(const IndicationMarker&) = delete;
  // Releases the texture and the clock of a marker its host never removed.
  ~IndicationMarker();

  bool isShown() const { return clip_ != nullptr; }
  // Adds the pointer as the host's top child, its centre on `centre` (host coordinates) + offset.
  void show(platform::DisplayObjectContainer& host, platform::Point centre, platform::Point offset);
  // Takes a shown pointer off the clock and the host, and releases its texture.
  void remove();

 private:
  void release();

  std::optional<TextureHold> picture_;
  std::shared_ptr<platform::MovieClip> clip_;
};

}  // namespace velku
