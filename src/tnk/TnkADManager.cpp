/*
 * Forwards the game's point, spending and advert calls to the TNK wrapper and turns the
 * extension's status events back into state and callbacks. startApplication installs the listener
 * that feeds onStatus, which picks a handler by event code. Balance and purchase answers both
 * update the stored points through takeBalance, and a purchase answer also settles the one pending
 * spend. Interstitial events drive the exit advert: leave the game, prepare the next advert, or
 * fall back to IgawManager.
 */
#include "tnk/TnkADManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "ad/IgawManager.h"
#include "platform/app/NativeApplication.h"
#include "platform/core/Logger.h"
#include "platform/core/Settings.h"
#include "tnk/TNK.h"
#include "util/IntegerCut.h"

namespace velku {

namespace {

constexpr const char* TAG = "tnk";
constexpr const char* LEAVE_GAME = "2";
constexpr const char* NOT_PREPARED_NO_FILL = "-5";

}  // namespace

void TnkADManager::startApplication() {
  const auto& extension = TNK::create().extension();
  if (!extension) {
    platform::logInfo(TAG, "no offer-wall extension on this device");
    return;
  }
  extension->setStatusListener([](const std::string& code, const std::string& level) {
    TnkADManager::getInstance().onStatus(code, level);
  });
}

void TnkADManager::getCurrencyBalance() { TNK::getInstance().queryPoints(); }

void TnkADManager::openOfferWall(const std::string& title) { TNK::getInstance().adWall(title); }

void TnkADManager::spendCurrency(const std::string& item, int amount) { TNK::getInstance().purchaseItem(item, amount); }

void TnkADManager::spendCurrency(const std::string& item, int amount, std::function<void(bool ok)> answer) {
  // The slot holds one callback, so a spend still waiting is answered false here; assigning over
  // it would drop it unanswered.
  answerSpend(false);
  if (!TNK::getInstance().extension()) {
    if (answer) answer(false);
    return;
  }
  // Stored before the purchase is sent, so that even an answer arriving during the call finds it.
  pendingSpend_ = std::move(answer);
  spendCurrency(item, amount);
}

void TnkADManager::answerSpend(bool ok) {
  // The member is emptied before the callback runs, so a callback that starts another spend can
  // store its own answer without having it wiped afterwards. A moved-from std::function has an
  // unspecified state, hence the explicit null.
  const auto answer = std::move(pendingSpend_);
  pendingSpend_ = nullptr;
  if (answer) answer(ok);
}

void TnkADManager::setUserName(const std::string& name) {
  if (!name.empty()) TNK::getInstance().setUsername(name);
}

void TnkADManager::prepareInterstitialAd(const std::string& logicId) { TNK::getInstance().prepareInterstitialAd(logicId); }

void TnkADManager::showEndingAd() { TNK::getInstance().interstitialAd(ENDING_AD); }

void TnkADManager::addShortCut() {
  const platform::Settings& settings = platform::Settings::getInstance();
  const std::string storeId = settings.get(SHORTCUT_STORE_ID);
  const std::string activity = settings.get(SHORTCUT_ACTIVITY);
  if (storeId.empty() || activity.empty()) {
    platform::logInfo(TAG, "no shortcut: its store id or activity is not set");
    return;
  }
  TNK::getInstance().addShortcut(SHORTCUT_TITLE, storeId, activity);
}

void TnkADManager::displayAd() { TNK::getInstance().nonIncentiveAd(); }

void TnkADManager::displayIncentivizedAd() { TNK::getInstance().incentiveAd(); }

void TnkADManager::setPoints(double value) {
  // The fraction goes first, then the floor applies: 12.9 gives 12, while -3.5 is cut to -3 and
  // raised to 0.
  points_ = std::max(cutToInt(value), 0);
}

void TnkADManager::onStatus(const std::string& code, const std::string& level) {
  using Handler = void (TnkADManager::*)(const std::string&);
  // Searched by exact code; an event that is not listed is ignored.
  static constexpr std::array<std::pair<const char*, Handler>, 5> handlers{{
      {"closed_offerwall", &TnkADManager::onOfferWallClosed},
      {"tnk_query_points_completed", &TnkADManager::onBalance},
      {"tnk_purchase_item_completed", &TnkADManager::onSpent},
      {"close_interstitial_ad", &TnkADManager::onInterstitialClosed},
      {"fail_prepare_interstitial_ad", &TnkADManager::onInterstitialNotPrepared},
  }};
  for (const auto& [name, handler] : handlers) {
    if (code == name) return (this->*handler)(level);
  }
}

bool TnkADManager::takeBalance(const std::string& code, const std::string& level) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so ends in the warning below.
  const nlohmann::json answer = nlohmann::json::parse(level, nullptr, false);
  if (!answer.is_object()) {
    platform::logWarning(TAG, code + " with a level that is not a JSON object");
    return false;
  }
  const auto acc = answer.find("acc");
  if (acc == answer.end() || *acc != "ok") return false;
  const auto point = answer.find("currentpoint");
  if (point == answer.end() || !point->is_number()) {
    platform::logWarning(TAG, code + " without a numeric currentpoint");
    return false;
  }
  // Read as a double so that fractional or very large numbers pass through the cut and clamp of
  // setPoints.
  setPoints(point->get<double>());
  return true;
}

void TnkADManager::onOfferWallClosed(const std::string&) {
  // This only sends the query. The new balance comes with a later event, so the close handler can
  // still see the old points.
  getCurrencyBalance();
  onCloseCompleted();
}

void TnkADManager::onBalance(const std::string& level) { takeBalance("tnk_query_points_completed", level); }

void TnkADManager::onSpent(const std::string& level) {
  const bool ok = takeBalance("tnk_purchase_item_completed", level);
  if (ok) onSpendCompleted();
  // Does nothing when the spend came through the overload without a callback, since no answer is
  // pending then.
  answerSpend(ok);
}

void TnkADManager::onInterstitialClosed(const std::string& level) {
  if (level == LEAVE_GAME) return platform::NativeApplication::getInstance().exit();
  // Any other way of closing readies the next exit advert for showEndingAd.
  prepareInterstitialAd(ENDING_AD);
}

void TnkADManager::onInterstitialNotPrepared(const std::string& level) {
  if (level == NOT_PREPARED_NO_FILL) IgawManager::getInstance().showEndingAd();
}

}  // namespace velku
