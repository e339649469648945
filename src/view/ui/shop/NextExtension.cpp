/*
 * Finds the bakery width at which the next extension adds places for a furniture type and words
 * the answer for a shop tab. The overloads that take a width and a catalogue work on their
 * arguments alone; those without them pass in the bakery's width and the catalogue of
 * ItemDataManager.
 */
#include "view/ui/shop/NextExtension.h"

#include <algorithm>
#include <map>

#include "data/BakeryMapHooks.h"
#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/vo/UserVO.h"
#include "view/gameobj/UserMap.h"

namespace velku {

namespace {

const std::string AT_MAXIMUM = "#UI_TEXT_000083";
const std::string NEXT_AT = "#UI_TEXT_000111";
const std::string NONE_LEFT = "#UI_TEXT_000085";

int bakeryWidth() {
  const auto& width = BakeryMapHooks::getInstance().mapWidth;
  // Until a width hook is set, the bakery counts as having the first size.
  return width ? width() : UserMap::FIRST_SIZE;
}

}  // namespace

std::vector<ExtensionPtr> NextExtension::offeredAt(int width, const std::vector<ExtensionPtr>& catalogue) {
  std::vector<ExtensionPtr> offered;
  const std::string number = std::to_string(width);
  // Copying keeps the catalogue's order, on which sizeFor relies when it lets the front extension
  // decide.
  std::copy_if(catalogue.begin(), catalogue.end(), std::back_inserter(offered),
               [&number](const ExtensionPtr& extension) { return extension->name().find(number) != std::string::npos; });
  return offered;
}

int NextExtension::sizeFor(const std::string& type, int width, const std::vector<ExtensionPtr>& catalogue) {
  // The current width is tried first and LAST_SIZE itself never is. From 7, if the front extension
  // of 7 adds no ovens and that of 8 does, the result is 8; if 8 offers nothing, the search stops
  // with NONE without looking at 9.
  for (int size = width; size < UserMap::LAST_SIZE; ++size) {
    const std::vector<ExtensionPtr> offered = offeredAt(size, catalogue);
    if (offered.empty()) return NONE;
    if (offered.front()->getLimitOfType(type) != 0) return size;
  }
  return NONE;
}

int NextExtension::maximumOf(const std::string& type) {
  static const std::map<std::string, int> maxima{{"chair", GameConstants::MAX_CHAIR},
                                                 {"table", GameConstants::MAX_TABLE},
                                                 {"freezer", GameConstants::MAX_FREEZER},
                                                 {"stand", GameConstants::MAX_STAND},
                                                 {"oven", GameConstants::MAX_OVEN}};
  const auto found = maxima.find(type);
  return found != maxima.end() ? found->second : 0;
}

std::vector<ExtensionPtr> NextExtension::offeredNow() {
  return offeredAt(bakeryWidth(), ItemDataManager::getInstance().extensions());
}

int NextExtension::sizeFor(const std::string& type) {
  return sizeFor(type, bakeryWidth(), ItemDataManager::getInstance().extensions());
}

std::string NextExtension::placeInfo(const std::string& type) {
  // This has to come before the maximum check: maximumOf gives 0 for other types, so a limit sum
  // of 0 would read as the maximum reached.
  if (std::find(LIMITED_TYPES.begin(), LIMITED_TYPES.end(), type) == LIMITED_TYPES.end()) return "";
  const TextDataManager& texts = TextDataManager::getInstance();
  if (UserDataManager::getInstance().user()->getLimitSum(type) == maximumOf(type)) return texts.getText(AT_MAXIMUM);
  const int size = sizeFor(type);
  if (size == NONE) return texts.getText(NONE_LEFT);
  const std::string side = std::to_string(size);
  return texts.getText(NEXT_AT, {{"{1}", side + "x" + side}});
}

}  // namespace velku
