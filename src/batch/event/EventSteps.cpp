/*
 * Loads the event banners and queues the request for an event letter. The loader hands the
 * package's table through withBoardHost() before the data manager gets it.
 */
#include "batch/event/EventSteps.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/splash/SplashSteps.h"
#include "data/ExtraDataManager.h"
#include "platform/core/Settings.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/ui/config/ConfigPopup.h"

namespace velku {

LoadEventDataTask::LoadEventDataTask()
    : LoadTableTask(
          package(TABLE),
          [](const nlohmann::json& table) {
            // Read when the table arrives, not when the task is built.
            const std::string host = platform::Settings::getInstance().get(ConfigPopup::BOARD_HOST_SETTING);
            ExtraDataManager::getInstance().loadFromJson(withBoardHost(table, host));
          },
          [] { Logger::writeLog(LogTag::DATA_LOAD, "no banner table: the event list is empty"); }) {}

nlohmann::json LoadEventDataTask::withBoardHost(nlohmann::json table, const std::string& host) {
  // The object test comes first, as indexing another JSON type by key would throw.
  if (!table.is_object() || !table.contains("notice") || !table["notice"].is_array()) return table;
  for (auto& banner : table["notice"]) {
    // The JSON default lets a missing or non-string type compare as unequal instead of throwing.
    if (!banner.is_object() || banner.value("type", nlohmann::json()) != "web") continue;
    const auto target = banner.find("target");
    // The path brings its own slash: host "H" and "/a" give "Ha". Targets without a leading slash
    // stay as they are.
    if (target != banner.end() && target->is_string() && target->get<std::string>().starts_with("/"))
      *target = host + target->get<std::string>();
  }
  return table;
}

SendEventLetterBatch::SendEventLetterBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<CallEventPageTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

}  // namespace velku
