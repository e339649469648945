#include "service/CoreMobileManager.h"

#include <algorithm>

#include "platform/core/Logger.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/NativeDialog.h"
#include "platform/net/NetworkInfo.h"
#include "view/splash/ServiceContractsDialog.h"

namespace velku {

namespace {

constexpr const char* TAG = "core_mobile";

void run(const CoreMobileManager::Callback& callback) {
  if (callback) callback();
}

}  // namespace

CoreMobileManager::CoreMobileManager() {
  platform::LocalNotifications& notifications = platform::LocalNotificationService::getInstance().backend();
  if (notifications.isSupported()) notifications.registerApplication();
}

void CoreMobileManager::showModalServiceContracts(Callback onYes, Callback onNo) {
  showServiceContractsDialog(std::move(onYes), std::move(onNo));
}

void CoreMobileManager::showModalQuestionDialog(const std::string& title, const std::string& message,
                                                const std::string& yesLabel, const std::string& noLabel, Callback onYes,
                                                Callback onNo) {
  std::vector<std::string> labels{yesLabel, noLabel};
  platform::NativeDialog::getInstance().show(
      {title, message, labels}, [labels, onYes = std::move(onYes), onNo = std::move(onNo)](int button) {
        const bool chosenYes = button >= 0 && static_cast<std::size_t>(button) < labels.size() && labels[button] == labels[0];
        run(chosenYes ? onYes : onNo);
      });
}

void CoreMobileManager::showModalConfirmationDialog(const std::string&, const std::string&, const std::string&,
                                                    Callback callback) {
  platform::NativeDialog::getInstance().show({"알림", "정식 오픈 서비스를 이용해 주세요.", {"확인"}},
                                             [callback = std::move(callback)](int) { run(callback); });
}

void CoreMobileManager::checkNetworkAvailable() const {
  const auto interfaces = platform::NetworkInfo::getInstance().interfaces();
  const auto active = std::find_if(interfaces.begin(), interfaces.end(), [](const auto& each) { return each.active; });
  const std::string type = active == interfaces.end() ? "none" : active->name == "WIFI" ? "wifi" : "mobile";
  platform::logInfo(TAG, "network " + type + (active == interfaces.end() ? ", not reachable" : ", reachable"));
}

}  // namespace velku
