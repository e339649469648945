#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "view/ui/UINode.h"

namespace velku {

struct HelpIndicatorVO;

// The base of every element built from a layout node: its layout id is its display name, its
// "children" nodes become child components (indexed by id), and it takes part in updates and the
// tutorial indication check. A component is complete when its constructor returns.
class AbstractUIComp : public platform::Sprite {
 public:
  explicit AbstractUIComp(UINode node);
  ~AbstractUIComp() override = default;

  const std::string& uiLayoutID() const { return id_; }
  // The component built from the direct "children" node with that id (the later one of equal
  // ids), or null.
  std::shared_ptr<AbstractUIComp> findChildByID(const std::string& id) const;

  // Refreshes the component from the data; the base passes it to every direct child component.
  virtual void update(const std::any& param = {});
  // Redraws the tutorial marker and tint; the base passes it to every direct child component.
  virtual void checkIndication();
  // Whether the indication points at this component (by display name).
  virtual bool isIndicated(const HelpIndicatorVO* indicator) const;

  bool disposeWhenRemoved() const { return disposeWhenRemoved_; }
  // Reaches every component built from "children" nodes, at any depth.
  void setDisposeWhenRemoved(bool value);

  // Stops the component's tweens, drops its listeners, index and node, and disposes its display
  // children. A second call does nothing.
  void dispose() final;
  bool isDisposed() const { return disposed_; }

 protected:
  enum class Children { BUILD, IGNORE };
  AbstractUIComp(UINode node, Children children);

  // The layout node; a null json once disposed.
  const nlohmann::json& uiConfig() const;
  const UINode& node() const { return node_; }
  // Each kind's own disposal; overrides end by calling their base's.
  virtual void onDispose();

 private:
  void buildChildren();

  UINode node_;
  std::string id_;
  std::map<std::string, std::shared_ptr<AbstractUIComp>> idIndex_;
  bool disposeWhenRemoved_ = false;
  bool disposed_ = false;
};

}  // namespace velku
