/*
 * Turns the Data.Lotteries list of a parsed table into LotteryVO objects; without that list it
 * logs a warning and adds nothing.
 */
#include "data/lottery/LotteryDataManager.h"

#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

void LotteryDataManager::loadFromJson(const nlohmann::json& root) {
  const nlohmann::json* list = nullptr;
  if (root.is_object() && root.contains("Data") && root["Data"].is_object() && root["Data"].contains("Lotteries"))
    list = &root["Data"]["Lotteries"];
  if (!list || !list->is_array()) {
    platform::logWarning(LogTag::LOTTERY, "the lottery table has no Data.Lotteries list");
    return;
  }
  // Elements that are no objects are skipped and take up no index for lotteryAt().
  for (const auto& record : *list)
    if (record.is_object()) lotteries_.push_back(std::make_shared<LotteryVO>(record));
}

}  // namespace velku
