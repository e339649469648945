/*
 * Keeps one shared root whose layers carry the HUD and the popups. getInstance() makes it on first
 * use and connects the hooks. On a state change the rebuilder hook calls updateUIForState(), which
 * looks up the state's plan, runs the registered makers into slots_ and adds the results to the
 * HUD layer. Popups come in through addObjectAtLayer(), where a key bars a second screen while the
 * first one lives. Updates and indication checks pass from the root through the layers to their
 * components.
 */
#include "view/ui/RootUI.h"

#include <vector>

#include "batch/queue/ActionQueueHooks.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "platform/core/Logger.h"
#include "platform/core/Singleton.h"
#include "util/LogTag.h"
#include "view/splash/SplashLayers.h"
#include "view/ui/AbstractUIComp.h"

namespace velku {

namespace {

// Holds the root apart from its class, so that existing() can look without making one and
// dispose() can let go of it.
struct RootUIHolder : platform::Singleton<RootUIHolder> {
  std::shared_ptr<RootUI> root;
};

// SHOW_ALL and HIDE_ALL reach the popup layer too; UNCHANGED keeps whatever visibility the layers
// had.
enum class Layers { SHOW_ALL, HIDE_ALL, UNCHANGED };

// What a game state puts on the HUD: the slots in building order, then in adding order (last on top).
struct HudPlan {
  Layers layers;
  std::vector<HudSlot> built;
  std::vector<HudSlot> added;
};

const HudPlan& planFor(const std::string& state) {
  using S = HudSlot;
  // In IN_GAME_STATE, LEFT_TOP is built first but added last, so it lies above the other overlays.
  static const std::map<std::string, HudPlan> plans = {
      {GameStateConstants::IN_GAME_STATE,
       {Layers::SHOW_ALL,
        {S::LEFT_TOP, S::RIGHT_TOP, S::RIGHT, S::LEFT_BOTTOM, S::RIGHT_BOTTOM, S::QUEST_LISTER},
        {S::RIGHT_TOP, S::RIGHT, S::LEFT_BOTTOM, S::RIGHT_BOTTOM, S::QUEST_LISTER, S::LEFT_TOP}}},
      {GameStateConstants::DECORATE_STATE,
       {Layers::UNCHANGED, {S::LEFT_TOP, S::RIGHT_TOP, S::RIGHT_BOTTOM}, {S::LEFT_TOP, S::RIGHT_TOP, S::RIGHT_BOTTOM}}},
      {GameStateConstants::VISIT_FRIEND,
       {Layers::UNCHANGED,
        {S::LEFT_TOP, S::RIGHT_TOP, S::RIGHT_BOTTOM, S::LEFT_BOTTOM},
        {S::LEFT_TOP, S::RIGHT_TOP, S::RIGHT_BOTTOM, S::LEFT_BOTTOM}}},
      {GameStateConstants::NOVEL_EVENT_STATE, {Layers::HIDE_ALL, {}, {}}},
  };
  // A state without a plan leaves the HUD layer empty and the visibility alone.
  static const HudPlan none{Layers::UNCHANGED, {}, {}};
  const auto found = plans.find(state);
  return found != plans.end() ? found->second : none;
}

// The game state, the splash screens and the system action queue reach the root through hooks.
void connectHooks() {
  // The hooks ask for the root at each call; a pointer kept in them would dangle after dispose().
  GameStateManager::getInstance().setUIRebuilder([](const std::string&) { RootUI::getInstance().updateUIForState(); });

  auto& splash = SplashLayers::getInstance();
  splash.baseLayerHook = [] { return RootUI::getInstance().layer(UILayerConstants::BASE_UI_LAYER).get(); };
  splash.uiRootHook = []() -> platform::DisplayObjectContainer* { return &RootUI::getInstance(); };

  auto& queue = ActionQueueHooks::getInstance();
  queue.addPopup = [](const ActionQueueHooks::DisplayObjectPtr& popup) {
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup);
  };
  queue.addPopupWithKey = [](const ActionQueueHooks::DisplayObjectPtr& popup, const std::string& key) {
    return RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup, key);
  };
  queue.clearPopupKey = [](const std::string& key) { RootUI::getInstance().clearID(key); };
  queue.checkUIIndication = [] { RootUI::getInstance().checkIndication(); };
}

}  // namespace

void UILayer::update(const std::any& param) {
  // The same bounded walk as in AbstractUIComp, which a layer does not derive from; children that
  // are not components are skipped.
  const int count = numChildren();
  for (int i = 0; i < count && i < numChildren(); ++i)
    if (auto comp = std::dynamic_pointer_cast<AbstractUIComp>(getChildAt(i))) comp->update(param);
}

void UILayer::checkIndication() {
  const int count = numChildren();
  for (int i = 0; i < count && i < numChildren(); ++i)
    if (auto comp = std::dynamic_pointer_cast<AbstractUIComp>(getChildAt(i))) comp->checkIndication();
}

RootUI* RootUI::existing() { return RootUIHolder::getInstance().root.get(); }

RootUI& RootUI::getInstance() {
  auto& holder = RootUIHolder::getInstance();
  if (!holder.root) {
    holder.root = std::make_shared<RootUI>();
    // The root is stored by now, so a getInstance() call made while connecting finds it instead of
    // making another.
    connectHooks();
  }
  return *holder.root;
}

RootUI::RootUI() {
  // Added in index order, so a layer's index is also its drawing order.
  for (auto& each : layers_) each = addChild(std::make_shared<UILayer>());
}

std::shared_ptr<UILayer> RootUI::layer(int index) const {
  // Checked before the cast below, which would turn -1 into a huge index.
  if (index < 0 || index >= UILayerConstants::LAYER_COUNT) {
    platform::logError(LogTag::USER_INTERFACE, "Layer not found : " + std::to_string(index));
    return nullptr;
  }
  return layers_[static_cast<std::size_t>(index)];
}

bool RootUI::addObjectAtLayer(int index, const std::shared_ptr<platform::DisplayObject>& object, const std::string& key) {
  const auto target = layer(index);
  if (!target || !object) return false;
  if (!key.empty()) {
    if (isRegistered(key)) return false;
    // Registered before addChild(), so code that runs on the adding already finds the key taken.
    // The entry of a dead screen is simply overwritten.
    registry_[key] = object;
  }
  target->addChild(object);
  return true;
}

void RootUI::clearID(const std::string& key) { registry_.erase(key); }

bool RootUI::isRegistered(const std::string& key) const {
  const auto found = registry_.find(key);
  // An expired entry counts as free, so clearID() matters for a key whose object still lives.
  return found != registry_.end() && !found->second.expired();
}

void RootUI::removeObjectsAtLayer(int index) {
  // Popups based on AbstractPopup close themselves here, through their own REMOVED listeners.
  if (const auto target = layer(index)) target->removeChildren();
}

std::shared_ptr<platform::DisplayObject> RootUI::findObjectAtLayer(int index, const std::string& name) const {
  const auto target = layer(index);
  return target ? target->getChildByName(name) : nullptr;
}

void RootUI::hideLayer(int index) {
  if (const auto target = layer(index)) target->setVisible(false);
}

void RootUI::showLayer(int index) {
  if (const auto target = layer(index)) target->setVisible(true);
}

void RootUI::setLayerAlphaValue(int index, float alpha) {
  if (const auto target = layer(index)) target->setAlpha(alpha);
}

void RootUI::setAllLayersVisible(bool visible) {
  for (const auto& each : layers_) each->setVisible(visible);
}

void RootUI::update(const std::any& param) {
  for (const auto& each : layers_) each->update(param);
}

void RootUI::updateLayer(int index) {
  if (const auto target = layer(index)) target->update();
}

void RootUI::updateQuest() {
  // The lister may be off the screen, as updateUIForState() keeps its slot across other HUDs.
  if (const auto lister = questLister()) lister->update();
}

void RootUI::checkIndication() {
  for (const auto& each : layers_) each->checkIndication();
}

bool RootUI::liesUnderAPopup(const platform::DisplayObject& object) const {
  const UILayer& popups = *layers_[UILayerConstants::POPUP_LAYER];
  if (!popups.visible()) return false;
  // Stays 0 for the HUD and for objects outside the root, so every visible popup counts as above
  // them.
  int firstAbove = 0;
  for (const platform::DisplayObject* holder = &object; holder->parent() != nullptr; holder = holder->parent()) {
    if (holder->parent() == &popups) {
      // For an object inside the popup at index 1 the search starts at 2, past that popup and the
      // one beneath it.
      firstAbove = popups.getChildIndex(holder) + 1;
      break;
    }
    // The layers above the popups and what lies on the root itself.
    if (holder->parent() == this && holder != layers_[UILayerConstants::BASE_UI_LAYER].get()) return false;
  }
  for (int i = firstAbove; i < popups.numChildren(); ++i)
    if (popups.getChildAt(i)->visible()) return true;
  return false;
}

void RootUI::setOverlayMaker(const std::string& state, HudSlot which, OverlayMaker maker) {
  // Replaces an earlier maker for the same state and slot, and takes effect at the next
  // updateUIForState().
  makers_[{state, which}] = std::move(maker);
}

void RootUI::updateUIForState() {
  removeObjectsAtLayer(UILayerConstants::BASE_UI_LAYER);
  // Overlays of the previous state are gone from the screen (and mostly disposed). The quest
  // lister stays referenced: the quest manager refreshes it while another HUD shows.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (i != static_cast<std::size_t>(HudSlot::QUEST_LISTER)) slots_[i].reset();

  const std::string& state = GameStateManager::getInstance().state();
  const HudPlan& plan = planFor(state);
  if (plan.layers != Layers::UNCHANGED) setAllLayersVisible(plan.layers == Layers::SHOW_ALL);
  // All overlays are built before the first is added, so building order and stacking order can
  // differ. A slot without a maker becomes null and is skipped when adding.
  for (const HudSlot which : plan.built) {
    const auto maker = makers_.find({state, which});
    slots_[static_cast<std::size_t>(which)] = maker != makers_.end() ? maker->second() : nullptr;
  }
  for (const HudSlot which : plan.added)
    if (const auto overlay = slot(which)) layers_[UILayerConstants::BASE_UI_LAYER]->addChild(overlay);
  // Runs once all overlays are in place, so they refresh as a complete HUD.
  updateLayer(UILayerConstants::BASE_UI_LAYER);
}

void RootUI::dispose() {
  removeFromParent();
  registry_.clear();
  slots_ = {};
  // The makers go with the root: after the next getInstance() the slots stay empty until
  // setOverlayMaker() is called again.
  makers_.clear();
  Sprite::dispose();
  auto& holder = RootUIHolder::getInstance();
  // Last, as the root may end here.
  if (holder.root.get() == this) holder.root.reset();
}

}  // namespace velku
