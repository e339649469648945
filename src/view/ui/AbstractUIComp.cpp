/*
 * Turns a layout node into a display object and, unless told to ignore them, its "children" nodes
 * into child components made by UICompFactory. Updates and indication checks then walk down the
 * display children, while lookups by id use a separate index. dispose() is the fixed entry to the
 * teardown, and onDispose() is the part that subclasses extend.
 */
#include "view/ui/AbstractUIComp.h"

#include "data/vo/HelpIndicatorVO.h"
#include "data/vo/ValueConversion.h"
#include "platform/anim/Juggler.h"
#include "view/ui/UICompFactory.h"

namespace velku {

AbstractUIComp::AbstractUIComp(UINode node) : AbstractUIComp(std::move(node), Children::BUILD) {}

// node_ is declared before id_, so it is filled, with an empty object for a null node, by the time
// the id is read from it.
AbstractUIComp::AbstractUIComp(UINode node, Children children)
    : node_(node ? std::move(node) : ui_node::make(nlohmann::json::object())), id_(ui_node::text(*node_, "id")) {
  setName(id_);
  setX(static_cast<float>(ui_node::number(*node_, "x")));
  setY(static_cast<float>(ui_node::number(*node_, "y")));
  setAlpha(static_cast<float>(ui_node::number(*node_, "alpha", 1)));
  if (children == Children::BUILD) buildChildren();
  disposeWhenRemoved_ = true;
}

void AbstractUIComp::buildChildren() {
  const auto& children = vo::field(uiConfig(), "children");
  if (!children.is_array()) return;
  for (const auto& childNode : children) {
    auto child = UICompFactory::makeComp(ui_node::within(node_, childNode));
    // With ids a, b, a all three become children, but the index keeps the third under a.
    idIndex_[child->uiLayoutID()] = child;
    addChild(child);
  }
}

const nlohmann::json& AbstractUIComp::uiConfig() const {
  static const nlohmann::json none;
  return node_ ? *node_ : none;
}

std::shared_ptr<AbstractUIComp> AbstractUIComp::findChildByID(const std::string& id) const {
  auto found = idIndex_.find(id);
  return found != idIndex_.end() ? found->second : nullptr;
}

void AbstractUIComp::update(const std::any& param) {
  // Children appended during the pass do not lengthen it, and the live numChildren() check stops
  // it early when some have gone.
  const int count = numChildren();
  for (int i = 0; i < count && i < numChildren(); ++i)
    if (auto comp = std::dynamic_pointer_cast<AbstractUIComp>(getChildAt(i))) comp->update(param);
}

void AbstractUIComp::checkIndication() {
  const int count = numChildren();
  for (int i = 0; i < count && i < numChildren(); ++i)
    if (auto comp = std::dynamic_pointer_cast<AbstractUIComp>(getChildAt(i))) comp->checkIndication();
}

bool AbstractUIComp::isIndicated(const HelpIndicatorVO* indicator) const {
  return indicator != nullptr && name() == indicator->target;
}

void AbstractUIComp::setDisposeWhenRemoved(bool value) {
  disposeWhenRemoved_ = value;
  for (const auto& [id, child] : idIndex_) child->setDisposeWhenRemoved(value);
}

void AbstractUIComp::dispose() {
  if (disposed_) return;
  // Set before onDispose(), so a dispose() call made during the teardown returns at once.
  disposed_ = true;
  onDispose();
}

void AbstractUIComp::onDispose() {
  // Tweens go first, so none goes on running on a component that has lost its node and children.
  if (auto self = sharedFromThis()) platform::Juggler::main().removeTweens(self);
  removeEventListeners();
  idIndex_.clear();
  node_.reset();
  Sprite::dispose();
}

}  // namespace velku
