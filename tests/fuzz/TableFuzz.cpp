// One table text given to every table loader of the start-up.
#include "FuzzSupport.h"
#include "data/ItemDataManager.h"
#include "data/LevelTableManager.h"
#include "data/TextDataManager.h"
#include "data/UserTitleDataManager.h"
#include "data/asset/TextureDataManager.h"
#include "data/drink/DrinkDataManager.h"
#include "platform/core/Json.h"
#include "platform/core/Singleton.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json table = platform::parseJson(velku::fuzz::textOf(data, size));
  // Only text that is not JSON stops here. Arrays, numbers and null go on, so each loader also
  // meets tables of the wrong shape.
  if (table.is_discarded()) return 0;
  auto& items = velku::ItemDataManager::getInstance();
  // The four item loaders run on one manager, so the later ones work on top of what the earlier
  // ones took from the same table.
  items.loadFromJson(table);
  items.loadDecoItemFromJson(table);
  items.loadBreadFromJson(table);
  items.loadIABFromJson(table);
  velku::LevelTableManager::getInstance().loadFromJson(table);
  velku::UserTitleDataManager::getInstance().loadFromJson(table);
  velku::TextureDataManager::getInstance().loadFromJson(table);
  velku::TextDataManager::getInstance().loadTable(table);
  velku::DrinkDataManager::getInstance().loadFromJson(table);
  // Gives the next input fresh managers.
  platform::resetAllSingletonsForTests();
  return 0;
}
