#pragma once

#include <functional>
#include <memory>

#include "platform/core/Singleton.h"
#include "platform/display/DisplayObjectContainer.h"

namespace velku {

// Where the splash screens go: the UI root's base layer, and the UI root itself for overlays
// above its layers. The UI root installs both when it is built; until then one container of our
// own on the root view stands in for both.
class SplashLayers : public platform::Singleton<SplashLayers> {
 public:
  using ContainerHook = std::function<platform::DisplayObjectContainer*()>;

  ContainerHook baseLayerHook;
  ContainerHook uiRootHook;

  platform::DisplayObjectContainer& baseLayer();
  platform::DisplayObjectContainer& uiRoot();

 private:
  friend class platform::Singleton<SplashLayers>;
  SplashLayers() = default;
  platform::DisplayObjectContainer& standIn();

  std::shared_ptr<platform::Sprite> standIn_;
};

}  // namespace velku
