/*
 * Schedules and cancels the game's local notifications through the platform backend. The three
 * push methods differ only in id and wording and meet in one private method, which checks the
 * player's option, corrects the delay and replaces the older notice. The option itself lives in
 * the configuration data, not here.
 */
#include "service/LocalNotificationManager.h"

#include "data/ConfigConstant.h"
#include "data/ConfigurationDataManager.h"
#include "platform/core/Logger.h"
#include "platform/native/LocalNotifications.h"
#include "service/PushContext.h"

namespace velku {

namespace {

constexpr const char* TAG = "notification";

platform::LocalNotifications& notifications() { return platform::LocalNotificationService::getInstance().backend(); }

bool isSwitchedOn() { return ConfigurationDataManager::getInstance().getConfigFlag(ConfigConstant::BAKE_PUSH_NOTIFICATION); }

}  // namespace

void LocalNotificationManager::startApplication() {
  notifications().initialize();
  // Initializing comes first and is unconditional; registering is left out where notifications are
  // not supported.
  if (notifications().isSupported()) notifications().registerApplication();
}

void LocalNotificationManager::push(int delaySeconds, const std::string& body, int id) {
  schedule(id, {"action", "주인님", "벨쿠야 빵집가자."}, body, delaySeconds);
}

void LocalNotificationManager::cancel(int id) { notifications().cancel(id); }

void LocalNotificationManager::pushReward(int delaySeconds) {
  schedule(PushContext::REWARD_ID, {"reward", "사장님", "제빵 협회에서 , 투자 연락이 왔어요."}, "무료 충전소가 이용 가능합니다.",
           delaySeconds);
}

void LocalNotificationManager::pushTrainingCompleted(int delaySeconds) {
  schedule(PushContext::TRAINING_ID, {"reward", "사장님", "트례이닝 완료"},
           "벨쿠 트레이닝이 완료되었습니다. 경험치 보상 200XP 받아가세요.", delaySeconds);
}

void LocalNotificationManager::setNotificationSwitch(bool on) {
  ConfigurationDataManager::getInstance().setConfigFlag(ConfigConstant::BAKE_PUSH_NOTIFICATION, on);
  if (on) return;
  // Relies on the ids in PushContext being consecutive, 10001 to 10006. A new kind must lie within
  // these bounds, or the bounds must move with it; otherwise its notice outlives switching the
  // option off.
  for (int id = PushContext::STAND_COMPLETE_PUSH; id <= PushContext::TRAINING_ID; ++id) cancel(id);
}

void LocalNotificationManager::schedule(int id, const Wording& wording, const std::string& body, int delaySeconds) {
  if (!isSwitchedOn()) return;
  // A moment already past is not dropped: a delay of -5 is logged and scheduled as 0.
  if (delaySeconds < 0) {
    platform::logWarning(TAG, "notification " + std::to_string(id) + " had a negative delay; it is due now");
    delaySeconds = 0;
  }
  cancel(id);
  notifications().schedule({id, wording.action, wording.ticker, wording.title, body, delaySeconds});
}

}  // namespace velku
