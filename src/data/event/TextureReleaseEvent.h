/*
 * Tells listeners which texture record let go of its texture, by handing them the record itself
 * along with the event type.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace velku {

class TextureValueObject;

// A texture record freed its texture.
class TextureReleaseEvent : public platform::Event {
 public:
  static inline const std::string RELEASED = "textureReleaseEventReleased";

  TextureReleaseEvent(const std::string& type, std::shared_ptr<TextureValueObject> textureData, bool bubbles = false)
      : platform::Event(type, bubbles), textureData_(std::move(textureData)) {}

  const std::shared_ptr<TextureValueObject>& textureData() const { return textureData_; }

 private:
  // Shared ownership keeps the record alive at least as long as the event.
  std::shared_ptr<TextureValueObject> textureData_;
};

}  // namespace velku
