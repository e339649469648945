/*
 * Sends debug and error lines to the platform logger, with the JSON data appended in compact form.
 */
#include "util/Log.h"

#include "platform/core/Logger.h"

namespace velku {
namespace {

std::string withData(std::string_view text, const nlohmann::json& data) {
  std::string line(text);
  // Null, the default argument, leaves the line as the bare text.
  if (!data.is_null()) {
    line += ' ';
    line += data.dump();
  }
  return line;
}

}  // namespace

void Log::debug(std::string_view text, const nlohmann::json& data) { platform::logDebug(DEBUG, withData(text, data)); }

void Log::error(std::string_view text, const nlohmann::json& data) { platform::logError(ERROR, withData(text, data)); }

}  // namespace velku
