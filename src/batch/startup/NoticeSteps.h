#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "batch/AbstractBatchTask.h"

namespace velku {

// Start-up: fetches the web notice. When its version number is above the game's own, a prompt
// leads to the store page and start-up stops here for good; otherwise the notice is kept for the
// notice popup and the step finishes. An unreachable host or a reply that is not JSON counts as
// an empty notice.
class LoadNoticeProcess : public AbstractBatchTask {
 public:
  static inline const std::string NOTICE_PATH = "/mobile/hellovelku/notice.json";
  static inline const std::string STORE_PAGE_PATH = "/store/apps/details";

  // Settings "notice_host", "store_host" and "store_id"; empty hosts make no request.
  static std::string noticeUrl();
  static std::string storePageUrl();
  // The reply's version number as a 32-bit integer; absent or not a number is 0.
  static int versionNumber(const nlohmann::json& notice);

  void execute() override;

 private:
  void onNotice(const nlohmann::json& notice);
};

// Start-up: fetches the server time and starts the game clock from it. A reply without a time
// stamp starts the clock from the device time.
class LoadTimeStampProcess : public AbstractBatchTask {
 public:
  static inline const std::string TIME_PATH = "/File/Load_Time.php";

  // On the account host, the setting "account_host".
  static std::string timeUrl();
  // Starts the clock from a reply's "timestamp" (milliseconds), or from the device time when the
  // reply holds no clock time.
  static void startClockFrom(const nlohmann::json& reply);

  void execute() override;
};

// Start-up: shows the text of "TEXT_NOTICE" in a toast and waits until it is closed; without
// such a text it finishes at once.
class ShowTextNoticeTask : public AbstractBatchTask {
 public:
  static inline const std::string TEXT_NOTICE = "TEXT_NOTICE";
  void execute() override;
};

// Game data: the text notice comes only from the text table; finishes at once.
class LoadTextNoticeTask : public AbstractBatchTask {
 public:
  void execute() override;
};

}  // namespace velku
