/*
 * Keeps an on/off switch for each tag and passes on only lines whose tag is on.
 */
#include "util/Logger.h"

#include "platform/core/Logger.h"

namespace velku {

void Logger::controlTag(const std::string& tag, bool on) { getInstance().tags_[tag] = on; }

bool Logger::isTagOn(const std::string& tag) {
  const auto& tags = getInstance().tags_;
  auto it = tags.find(tag);
  // A tag that was never set counts as off.
  return it != tags.end() && it->second;
}

void Logger::writeLog(const std::string& tag, std::string_view text) {
  if (isTagOn(tag)) platform::logInfo(tag, text);
}

}  // namespace velku
