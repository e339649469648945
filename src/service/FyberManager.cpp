#include "service/FyberManager.h"

#include "platform/core/Logger.h"

namespace velku {

void FyberManager::setUserId(const std::string& id) {
  userId_ = id;
  platform::logInfo("fyber", "user set; no offer-wall network on this platform");
}

}  // namespace velku
