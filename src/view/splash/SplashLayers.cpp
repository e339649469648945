#include "view/splash/SplashLayers.h"

#include "view/RootStageView.h"

namespace velku {

platform::DisplayObjectContainer& SplashLayers::baseLayer() {
  platform::DisplayObjectContainer* layer = baseLayerHook ? baseLayerHook() : nullptr;
  return layer ? *layer : standIn();
}

platform::DisplayObjectContainer& SplashLayers::uiRoot() {
  platform::DisplayObjectContainer* root = uiRootHook ? uiRootHook() : nullptr;
  return root ? *root : standIn();
}

platform::DisplayObjectContainer& SplashLayers::standIn() {
  // Made on first need and then kept, so screens added at different times share one parent.
  if (!standIn_) {
    standIn_ = std::make_shared<platform::Sprite>();
    standIn_->setName("ui_root");
    RootStageView::getInstance().addChild(standIn_);
  }
  return *standIn_;
}

}  // namespace velku
