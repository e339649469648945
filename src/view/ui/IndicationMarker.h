#pragma once

#include <memory>
#include <optional>

#include "data/asset/TextureHold.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace velku {

// The frames of the tutorial pointer. While a popup lies above it, the pointer hides: what it
// points at takes no tap until that popup has closed.
class IndicationPointer : public platform::MovieClip {
 public:
  explicit IndicationPointer(std::vector<std::shared_ptr<platform::Texture>> frames, double fps = 12);

  void advanceTime(double seconds) override;
  // Shows or hides the pointer for the popups open now.
  void followPopups();
};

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
  std::shared_ptr<IndicationPointer> clip_;
};

}  // namespace velku
