/*
 * Puts the game's questions and notices on the native dialog and writes the network state to the
 * log. The two question dialogs go through one helper, which turns the index of the pressed button
 * into a yes or no callback. The fixed notice skips that helper, as its callback runs whichever
 * way it is closed.
 */
#include "service/CoreMobileManager.h"

#include <algorithm>

#include "platform/core/Logger.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/NativeDialog.h"
#include "platform/net/NetworkInfo.h"

namespace velku {

namespace {

constexpr const char* TAG = "core_mobile";

// Callbacks are optional: an empty std::function would throw when called, so it is skipped.
void run(const CoreMobileManager::Callback& callback) {
  if (callback) callback();
}

// Shows the dialog; onYes runs when the button it was closed with carries the yes label.
void ask(platform::DialogRequest request, const std::string& yesLabel, CoreMobileManager::Callback onYes,
         CoreMobileManager::Callback onNo) {
  // Copied before the request is moved into show(), because the answer comes as an index and the
  // labels are needed to read it.
  const std::vector<std::string> labels = request.buttons;
  platform::NativeDialog::getInstance().show(
      std::move(request), [labels, yesLabel, onYes = std::move(onYes), onNo = std::move(onNo)](int button) {
        // An index outside the labels, such as -1, counts as no. With {"예", "아니오"} and the yes
        // label "예", 0 runs onYes and 1 runs onNo. Since texts are compared, two buttons with the
        // same label would both mean yes.
        const bool chosenYes = button >= 0 && static_cast<std::size_t>(button) < labels.size() && labels[button] == yesLabel;
        run(chosenYes ? onYes : onNo);
      });
}

}  // namespace

CoreMobileManager::CoreMobileManager() {
  platform::LocalNotifications& notifications = platform::LocalNotificationService::getInstance().backend();
  if (notifications.isSupported()) notifications.registerApplication();
}

void CoreMobileManager::showModalServiceContracts(Callback onYes, Callback onNo) {
  ask({"중요공지",
       "벨쿠 베이커리는 무료로 즐길 수 있는 게임이지만, 게임 안에서 유료 아이템을 구매할 수 있습니다.\n"
       "유료 구매는 스토어 앱의 설정에서 비밀번호를 걸어 막을 수 있습니다.\n"
       "확인 버튼을 누르면 이용 약관과 개인정보 취급 방침에 동의하는 것으로 간주합니다.",
       {CONFIRM, TERMS_OF_USE}},
      CONFIRM, std::move(onYes), std::move(onNo));
}

void CoreMobileManager::showModalQuestionDialog(const std::string& title, const std::string& message,
                                                const std::string& yesLabel, const std::string& noLabel, Callback onYes,
                                                Callback onNo) {
  ask({title, message, {yesLabel, noLabel}}, yesLabel, std::move(onYes), std::move(onNo));
}

// The three texts are left unnamed because they are ignored; only the callback is used.
void CoreMobileManager::showModalConfirmationDialog(const std::string&, const std::string&, const std::string&,
                                                    Callback callback) {
  platform::NativeDialog::getInstance().show({"알림", "정식 오픈 서비스를 이용해 주세요.", {CONFIRM}},
                                             [callback = std::move(callback)](int) { run(callback); });
}

void CoreMobileManager::checkNetworkAvailable() const {
  const auto interfaces = platform::NetworkInfo::getInstance().interfaces();
  const auto active = std::find_if(interfaces.begin(), interfaces.end(), [](const auto& each) { return each.active; });
  // The first active interface decides. Only the exact name "WIFI" gives "wifi"; any other active
  // one is logged as "mobile", and none at all as "none".
  const std::string type = active == interfaces.end() ? "none" : active->name == "WIFI" ? "wifi" : "mobile";
  platform::logInfo(TAG, "network " + type + (active == interfaces.end() ? ", not reachable" : ", reachable"));
}

}  // namespace velku
