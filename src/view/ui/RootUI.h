#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/display/DisplayObjectContainer.h"

namespace velku {

class AbstractUIComp;

// Indexes of the UI root's layers; a higher index is drawn above a lower one.
class UILayerConstants {
 public:
  static constexpr int BASE_UI_LAYER = 0;
  static constexpr int POPUP_LAYER = 1;
  static constexpr int NON_QUEUING_POPUP_LAYER = 2;
  static constexpr int QUEST_LIST_LAYER = 3;
  static constexpr int LAYER_COUNT = 4;
};

// A plain container that passes updates and the tutorial check on to its component children.
class UILayer : public platform::Sprite {
 public:
  void update(const std::any& param = {});
  void checkIndication();
};

// The places of the head-up display, each holding the overlay last built for it.
enum class HudSlot { LEFT_TOP, RIGHT_TOP, RIGHT, LEFT_BOTTOM, RIGHT_BOTTOM, QUEST_LISTER };

// The one root of the user interface, above the bakery map: four layers (HUD, popups, two spare),
// a registry of keys that lets a keyed screen be open once at a time, and the HUD of the current
// game state, rebuilt on every change of state. Objects added to the root itself lie above all
// layers.
class RootUI : public platform::Sprite {
 public:
  using OverlayMaker = std::function<std::shared_ptr<AbstractUIComp>()>;

  // Made on first use with four visible, empty layers.
  static RootUI& getInstance();
  // The root when it has been made, else null.
  static RootUI* existing();

  // Adds the object on top of the layer. With a key that is registered already, adds nothing and
  // returns false; otherwise registers the key (if any) with the object.
  bool addObjectAtLayer(int layer, const std::shared_ptr<platform::DisplayObject>& object, const std::string& key = {});
  // Frees the key for the next keyed add; the object is not touched.
  void clearID(const std::string& key);
  // A key counts while its object lives: the registry does not keep a closed screen alive.
  bool isRegistered(const std::string& key) const;
  // Removes every child of the layer, the bottom one first.
  void removeObjectsAtLayer(int layer);
  std::shared_ptr<platform::DisplayObject> findObjectAtLayer(int layer, const std::string& name) const;
  void hideLayer(int layer);
  void showLayer(int layer);
  void setLayerAlphaValue(int layer, float alpha);
  // The layer of that index, or null (logged) outside 0 to 3.
  std::shared_ptr<UILayer> layer(int index) const;

  void update(const std::any& param = {});
  void updateLayer(int layer);
  void updateQuest();
  void checkIndication();
  // Whether a shown popup lies above the object, so that its backdrop takes the taps meant for it:
  // any popup for the HUD and the map beneath the root, a later popup for one inside a popup.
  bool liesUnderAPopup(const platform::DisplayObject& object) const;

  // Empties the HUD layer and builds the overlays of the current game state.
  void updateUIForState();
  // How the HUD screens build the overlay of a slot in a state; a slot without one stays empty.
  void setOverlayMaker(const std::string& state, HudSlot slot, OverlayMaker maker);

  std::shared_ptr<AbstractUIComp> leftTopUI() const { return slot(HudSlot::LEFT_TOP); }
  std::shared_ptr<AbstractUIComp> rightTopUI() const { return slot(HudSlot::RIGHT_TOP); }
  std::shared_ptr<AbstractUIComp> rightUI() const { return slot(HudSlot::RIGHT); }
  std::shared_ptr<AbstractUIComp> leftBottomUI() const { return slot(HudSlot::LEFT_BOTTOM); }
  std::shared_ptr<AbstractUIComp> rightBottomUI() const { return slot(HudSlot::RIGHT_BOTTOM); }
  std::shared_ptr<AbstractUIComp> questLister() const { return slot(HudSlot::QUEST_LISTER); }

  // Disposes the root; the next getInstance() makes a new one.
  void dispose() override;

  RootUI();

 private:
  std::shared_ptr<AbstractUIComp> slot(HudSlot which) const { return slots_[static_cast<std::size_t>(which)]; }
  void setAllLayersVisible(bool visible);

  std::array<std::shared_ptr<UILayer>, UILayerConstants::LAYER_COUNT> layers_;
  std::map<std::string, std::weak_ptr<platform::DisplayObject>> registry_;
  std::array<std::shared_ptr<AbstractUIComp>, 6> slots_;
  std::map<std::pair<std::string, HudSlot>, OverlayMaker> makers_;
};

}  // namespace velku
