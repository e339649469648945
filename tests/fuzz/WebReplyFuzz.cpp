// The replies of the notice and time hosts, as the start-up takes them.
#include "FuzzSupport.h"
#include "batch/startup/NoticeSteps.h"
#include "data/NoticeManager.h"
#include "data/TimeManager.h"
#include "data/storage/DataLoader.h"
#include "platform/core/Singleton.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nlohmann::json reply = velku::DataLoader::replyObject(velku::fuzz::textOf(data, size));
  // An unreadable reply goes on as an empty object, so the readers also run with all their fields
  // missing.
  if (reply.is_discarded()) reply = nlohmann::json::object();
  auto& notice = velku::NoticeManager::getInstance();
  notice.setData(reply);
  notice.imgUrl();
  notice.linkURL();
  velku::LoadNoticeProcess::versionNumber(reply);
  // Comes before the clock is asked below, so that those calls run after the reply's time was
  // handed over.
  velku::LoadTimeStampProcess::startClockFrom(reply);
  auto& time = velku::TimeManager::getInstance();
  time.currentSec();
  time.isToday(2039, 1, 1);
  platform::resetAllSingletonsForTests();
  return 0;
}
