/*
 * Converts the player's record to and from its save slot, taking the worn costume from
 * ItemDataManager. Restoring looks the costume up by code, so the item catalogue has to be loaded
 * first.
 */
#include "data/UserDataManager.h"

#include "data/ItemDataManager.h"
#include "data/LocalSlots.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

nlohmann::json UserDataManager::saveData() const {
  CostumePtr worn = ItemDataManager::getInstance().wearingCloth();
  return {{"cloth", worn ? worn->code() : std::string()},
          {"maxDeco", user_->maxDecoPts()},
          {"nick", user_->nickname()}};
}

void UserDataManager::setSaveData(const nlohmann::json& value) {
  if (!value.is_object()) {
    platform::logWarning(LogTag::DATA_LOAD, "the \"userData\" slot is not an object; the player record stays as it is");
    return;
  }
  ItemDataManager& items = ItemDataManager::getInstance();
  // The cast gives null when the code belongs to an item that is not a costume.
  items.setWearingCloth(std::dynamic_pointer_cast<CostumeVO>(items.findItemByCode(vo::readText(value, "cloth"))));
  user_->setMaxDecoPts(vo::readInt(value, "maxDeco"));
}

void UserDataManager::saveUserData() const { LocalSlots::save(SLOT, saveData()); }

}  // namespace velku
