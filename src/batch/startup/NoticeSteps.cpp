/*
 * Runs the start-up steps that wait for a web reply or for the player to close a message. Each
 * waiting callback holds a shared pointer to its step, which keeps the step alive until the answer
 * comes. A missing server time or text does not hold start-up back, whereas a newer version does,
 * because onNotice() then leaves the step unfinished.
 */
#include "batch/startup/NoticeSteps.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "batch/startup/StartupPrompts.h"
#include "data/NoticeManager.h"
#include "data/TextDataManager.h"
#include "data/TimeManager.h"
#include "data/constants/GameConstants.h"
#include "data/daily/DailyBonusManager.h"
#include "data/storage/DataLoader.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"
#include "platform/core/Settings.h"
#include "platform/native/SystemBrowser.h"
#include "util/LogTag.h"

namespace velku {

namespace {

std::string setting(const std::string& key) { return platform::Settings::getInstance().get(key); }

// Gives the callback a pointer of the step's own type, so that it can reach members such as
// onNotice(). The step must already be owned by a shared_ptr, or shared_from_this() throws.
template <class Step>
std::shared_ptr<Step> selfOf(Step* step) {
  return std::static_pointer_cast<Step>(step->shared_from_this());
}

}  // namespace

std::string LoadNoticeProcess::noticeUrl() { return setting("notice_host") + NOTICE_PATH; }

std::string LoadNoticeProcess::storePageUrl() {
  return setting("store_host") + STORE_PAGE_PATH + "?id=" + setting("store_id");
}

int LoadNoticeProcess::versionNumber(const nlohmann::json& notice) { return vo::readInt(notice, "versionNumber"); }

void LoadNoticeProcess::execute() {
  std::make_shared<DataLoader>()->loadJsonFromWebpage(
      noticeUrl(), nullptr, [self = selfOf(this)](const nlohmann::json& notice) { self->onNotice(notice); });
}

void LoadNoticeProcess::onNotice(const nlohmann::json& notice) {
  // Only a higher number stops the game: with VERSION_NUM at 10, a notice of 10 goes on and 11
  // stops. An absent number reads as 0.
  if (versionNumber(notice) > GameConstants::VERSION_NUM) {
    platform::logInfo(LogTag::INIT_PROCESS, "a newer version is out; start-up stops at the update prompt");
    StartupPrompts::getInstance().showChoice(vo::readText(notice, "contents"),
                                             [] { platform::SystemBrowser::getInstance().open(storePageUrl()); });
    // Returns without finishBatch(), so neither button of the prompt lets start-up continue.
    return;
  }
  NoticeManager::getInstance().setData(notice);
  finishBatch();
}

std::string LoadTimeStampProcess::timeUrl() { return setting("account_host") + TIME_PATH; }

void LoadTimeStampProcess::execute() {
  std::make_shared<DataLoader>()->loadJsonFromWebpage(timeUrl(), nullptr, [self = selfOf(this)](const nlohmann::json& reply) {
    startClockFrom(reply);
    self->finishBatch();
  });
}

void LoadTimeStampProcess::startClockFrom(const nlohmann::json& reply) {
  TimeManager& time = TimeManager::getInstance();
  const std::optional<double> stamp = vo::toReal(vo::field(reply, "timestamp"));
  // A clock behind this build or behind the last attendance claim would pay that claim again.
  const double earliest = std::max(TimeManager::BUILD_DATE_MS, DailyBonusManager::lastAttendanceTime().value_or(0));
  // With a build date of 1000 and a last claim at 5000, a stamp of 4000 is refused and 5000 is
  // accepted. Without any claim the build date alone is the limit.
  if (stamp && TimeManager::isClockTime(*stamp) && *stamp >= earliest) {
    time.setCurrentTime(*stamp);
  } else {
    platform::logWarning(LogTag::INIT_PROCESS, "no server time; the game clock runs on the device time");
    // Hands the manager its own reading, so that setCurrentTime() is called on this path too.
    time.setCurrentTime(time.currentTime());
  }
}

void ShowTextNoticeTask::execute() {
  const std::string text = TextDataManager::getInstance().getText(TEXT_NOTICE);
  if (text.empty()) return finishBatch();
  // With no toast presenter installed, showToast() runs the callback at once, so the step cannot
  // hang here.
  StartupPrompts::getInstance().showToast(text, [self = selfOf(this)] { self->finishBatch(); });
}

void LoadTextNoticeTask::execute() { finishBatch(); }

}  // namespace velku
