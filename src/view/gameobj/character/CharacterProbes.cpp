/*
 * Gives scripts a text report of the figures on the player's map and lists of objects they can
 * address by kind. Both walk the over layer of the existing GameMap afresh at each request, so
 * registration needs no map. The report counts hidden figures, while the lists leave out invisible
 * objects.
 */
#include "view/gameobj/character/CharacterProbes.h"

#include <sstream>

#include "platform/app/ScriptProbes.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/Customer.h"
#include "view/gameobj/character/SleepyCustomer.h"
#include "view/gameobj/etc/FeverStickerObject.h"
#include "view/gameobj/etc/TrashObject.h"
#include "view/gameobj/layer/Layer.h"

namespace velku {

namespace {

// The order decides what a customer with several flags reports: thirst comes first, as it does in
// Customer::onTouch, and dozing last. A figure that is not a Customer has no offer.
std::string openOffer(const Character& figure) {
  const auto* customer = dynamic_cast<const Customer*>(&figure);
  if (customer == nullptr) return "none";
  if (customer->isThirsty()) return "drink";
  if (customer->isTakeout()) return "takeout";
  if (const auto* sleepy = dynamic_cast<const SleepyCustomer*>(customer); sleepy && sleepy->isSleeping()) return "doze";
  return "none";
}

// The lines are gathered first because the heading needs the totals: three figures, one of them
// hidden, give "figures 3 hidden 1" and then three lines.
std::string figuresReport() {
  const GameMap* world = GameMap::existing();
  if (world == nullptr) return "figures none";
  std::ostringstream out;
  int count = 0, hidden = 0;
  for (const auto& child : world->userMap()->overLayer()->subObjects()) {
    const auto* figure = dynamic_cast<const Character*>(child.get());
    // The over layer also holds furniture, stands and trash, which are not counted.
    if (figure == nullptr) continue;
    ++count;
    if (!figure->visible()) ++hidden;
    out << "\nfigure " << figure->vo()->code() << " " << figure->type() << " " << figure->position().toCoordString() << " "
        << figure->x() << "," << figure->y() << " " << openOffer(*figure) << (figure->visible() ? "" : " hidden");
  }
  return "figures " + std::to_string(count) + " hidden " + std::to_string(hidden) + out.str();
}

// The objects of the over layer that pass the test, in layer order.
template <class T>
platform::ScriptProbes::ObjectLister listerOf(bool (*wanted)(const T&)) {
  // The returned lister keeps its own copy of the function pointer, and the map is looked up when
  // the lister is called, not when it is made.
  return [wanted] {
    std::vector<std::shared_ptr<platform::DisplayObject>> found;
    const GameMap* world = GameMap::existing();
    if (world == nullptr) return found;
    for (const auto& child : world->userMap()->overLayer()->subObjects())
      if (const auto object = std::dynamic_pointer_cast<T>(child); object && object->visible() && wanted(*object))
        found.push_back(object);
    return found;
  };
}

}  // namespace

void CharacterProbes::registerScriptProbes() {
  auto& probes = platform::ScriptProbes::getInstance();
  probes.addPrinter("figures", figuresReport);
  probes.addObjectKind("trash", listerOf<TrashObject>([](const TrashObject& trash) { return !trash.swept(); }));
  probes.addObjectKind("drink", listerOf<Customer>([](const Customer& customer) { return customer.isThirsty(); }));
  probes.addObjectKind("takeout", listerOf<Customer>([](const Customer& customer) { return customer.isTakeout(); }));
  // Covers sleepers too, since openOffer reports "doze" for them; a customer can therefore be
  // listed under this kind and under its narrower one.
  probes.addObjectKind("customer", listerOf<Customer>([](const Customer& customer) { return openOffer(customer) != "none"; }));
  probes.addObjectKind("sleepy", listerOf<SleepyCustomer>([](const SleepyCustomer& sleepy) { return sleepy.isSleeping(); }));
  probes.addObjectKind("sticker", listerOf<FeverStickerObject>([](const FeverStickerObject& sticker) { return !sticker.collecting(); }));
}

}  // namespace velku
