#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Singleton.h"

namespace platform {
class DisplayObject;
}  // namespace platform

namespace velku {

class IntegerPair;
class NovelPlayer;

// What the action queue asks of the UI root, the world map and the story player. Each installs
// its part when it is built; an action whose part is missing is logged and passed over.
class ActionQueueHooks : public platform::Singleton<ActionQueueHooks> {
 public:
  using DisplayObjectPtr = std::shared_ptr<platform::DisplayObject>;

  // The UI root's popup layer, with or without a popup key (false when the key is taken), and
  // clearing a key. (The UI root itself comes from SplashLayers.)
  std::function<void(DisplayObjectPtr popup)> addPopup;
  std::function<bool(DisplayObjectPtr popup, const std::string& key)> addPopupWithKey;
  std::function<void(const std::string& key)> clearPopupKey;
  // Opens or closes the dock of the right-bottom control group.
  std::function<void(bool open)> setMainDockOpen;

  // The world map's camera.
  std::function<void(const std::string& state)> setCamState;
  std::function<void(const IntegerPair& tile, double seconds)> placeCamOnCenter;

  // Tutorial help indications, checked in this order.
  std::function<void()> checkUIIndication;
  std::function<void()> checkMapIndication;
  std::function<void()> checkDecoIndication;

  // The story scene: its player and its text window built from a layout file.
  std::function<std::shared_ptr<NovelPlayer>()> makeNovelPlayer;
  std::function<DisplayObjectPtr(const std::string& layoutPath)> buildLayout;

 private:
  friend class platform::Singleton<ActionQueueHooks>;
  ActionQueueHooks() = default;
};

}  // namespace velku
