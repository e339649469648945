#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {
class AssetLibrary;
}

namespace velku {

// What the action queue needs of the story-scene player: a display container that plays one
// script. When no line is left it calls onEnd first, then tidies up and leaves its parent.
class NovelPlayer : public platform::Sprite {
 public:
  struct Scene {
    double width = 0;
    double height = 0;
    std::shared_ptr<platform::DisplayObject> window;  // the text window, built from its layout
    std::string script;
    std::shared_ptr<platform::AssetLibrary> sound;
    std::shared_ptr<platform::AssetLibrary> characters;
    std::shared_ptr<platform::AssetLibrary> illustrations;  // the scene's own library; may be null
  };

  virtual void start(Scene scene, std::function<void()> onEnd) = 0;
};

}  // namespace velku
