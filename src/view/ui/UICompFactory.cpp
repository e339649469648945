/*
 * Maps the "type" text of a layout node to a function that constructs the matching component
 * class. The table is built at the first lookup and shared by later ones, and a type it lacks
 * falls back to AbstractUIComp. A new kind needs a row here and a class that can be constructed
 * from a UINode.
 */
#include "view/ui/UICompFactory.h"

#include <functional>
#include <map>
#include <string>

#include "view/ui/UIButton.h"
#include "view/ui/UIContainers.h"
#include "view/ui/UIGauge.h"
#include "view/ui/UIImage.h"
#include "view/ui/UIInputLabel.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/UITabMenu.h"

namespace velku {

namespace {

using Maker = std::function<std::shared_ptr<AbstractUIComp>(const UINode&)>;

template <class T>
Maker maker() {
  return [](const UINode& node) { return std::make_shared<T>(node); };
}

const std::map<std::string, Maker>& kinds() {
  static const std::map<std::string, Maker> table = {
      {"head", maker<UIHead>()},
      {"image", maker<UIImage>()},
      {"button", maker<UIButton>()},
      {"sheetimage", maker<UISheetImage>()},
      {"sheetbutton", maker<UISheetButton>()},
      {"holder", maker<UIHolder>()},
      {"zone", maker<UIZone>()},
      {"label", maker<UILabel>()},
      {"textinput", maker<UIInputLabel>()},
      {"hgauge", maker<UIHorizontalGauge>()},
      {"vgauge", maker<UIVerticalGauge>()},
      {"vlister", maker<UIVerticalLister>()},
      {"hlister", maker<UIHorizontalLister>()},
      {"tabmenu", maker<UITabMenu>()},
  };
  return table;
}

}  // namespace

std::shared_ptr<AbstractUIComp> UICompFactory::makeComp(const UINode& node) {
  // A null node cannot be dereferenced for its type, so it goes straight to end() and the
  // fallback. Matching is exact: "Button" is not "button" and gives a plain container.
  const auto found = node ? kinds().find(ui_node::text(*node, "type")) : kinds().end();
  if (found == kinds().end()) return std::make_shared<AbstractUIComp>(node);
  return found->second(node);
}

}  // namespace velku
