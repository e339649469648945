#include "view/gameobj/character/CharacterProbes.h"

#include <sstream>

#include "platform/app/ScriptProbes.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/Customer.h"
#include "view/gameobj/etc/FeverStickerObject.h"
#include "view/gameobj/layer/Layer.h"

namespace velku {

namespace {

std::string openOffer(const Character& figure) {
  const auto* customer = dynamic_cast<const Customer*>(&figure);
  if (customer == nullptr) return "none";
  if (customer->isThirsty()) return "drink";
  if (customer->isTakeout()) return "takeout";
  return "none";
}

std::string figuresReport() {
  const GameMap* world = GameMap::existing();
  if (world == nullptr) return "figures none";
  std::ostringstream out;
  int count = 0, hidden = 0;
  for (const auto& child : world->userMap()->overLayer()->subObjects()) {
    const auto* figure = dynamic_cast<const Character*>(child.get());
    if (figure == nullptr) continue;
    ++count;
    if (!figure->visible()) ++hidden;
    out << "\nfigure " << figure->vo()->code() << " " << figure->type() << " " << figure->position().toCoordString() << " "
        << figure->x() << "," << figure->y() << " " << openOffer(*figure) << (figure->visible() ? "" : " hidden");
  }
  return "figures " + std::to_string(count) + " hidden " + std::to_string(hidden) + out.str();
}

// The stickers on the street that still wait for their tap.
std::vector<std::shared_ptr<platform::DisplayObject>> stickersOnMap() {
  std::vector<std::shared_ptr<platform::DisplayObject>> found;
  const GameMap* world = GameMap::existing();
  if (world == nullptr) return found;
  for (const auto& child : world->userMap()->overLayer()->subObjects())
    if (const auto sticker = std::dynamic_pointer_cast<FeverStickerObject>(child); sticker && !sticker->collecting())
      found.push_back(sticker);
  return found;
}

}  // namespace

void CharacterProbes::registerScriptProbes() {
  auto& probes = platform::ScriptProbes::getInstance();
  probes.addPrinter("figures", figuresReport);
  probes.addObjectKind("sticker", stickersOnMap);
}

}  // namespace velku
