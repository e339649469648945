#pragma once

#include <functional>
#include <string>

#include "platform/core/Singleton.h"
#include "util/CallbackSlot.h"

namespace velku {

// The game's facade of the offer-wall extension: the point balance, spending, the wall and the
// exit advert of the Back key. Answers arrive as status events between frames.
class TnkADManager : public platform::Singleton<TnkADManager> {
 public:
  static constexpr const char* ENDING_AD = "EndingAd";
  static constexpr const char* SHORTCUT_TITLE = "Vader Velku Bakery";
  // Settings of the home-screen shortcut; without them no shortcut is asked for.
  static constexpr const char* SHORTCUT_STORE_ID = "shortcut_store_id";
  static constexpr const char* SHORTCUT_ACTIVITY = "shortcut_activity";

  // Makes the extension's context and listens to its status events.
  void startApplication();
  void getCurrencyBalance();
  void openOfferWall(const std::string& title = "무료 충전소");
  void spendCurrency(const std::string& item = "", int amount = 0);
  // Spends and hears how it ended: true on the extension's "ok" (after the balance is taken and
  // the spend-completed slot has run), false on any other answer, without an extension, or when
  // another such spend starts before the answer. The slot stays as its owner set it.
  void spendCurrency(const std::string& item, int amount, std::function<void(bool ok)> answer);
  // An empty name is ignored.
  void setUserName(const std::string& name);
  void prepareInterstitialAd(const std::string& logicId);
  void showEndingAd();
  void addShortCut();
  void displayAd();
  void displayIncentivizedAd();

  // The last known balance: cut to an integer, never below 0.
  int points() const { return points_; }
  void setPoints(double value);

  CallbackSlot onSpendCompleted;
  CallbackSlot onCloseCompleted;

  void onStatus(const std::string& code, const std::string& level);

 private:
  friend class platform::Singleton<TnkADManager>;
  TnkADManager() = default;

  // Takes `currentpoint` from an "ok" answer; whether it did.
  bool takeBalance(const std::string& code, const std::string& level);
  void onOfferWallClosed(const std::string& level);
  void onBalance(const std::string& level);
  void onSpent(const std::string& level);
  void answerSpend(bool ok);
  void onInterstitialClosed(const std::string& level);
  void onInterstitialNotPrepared(const std::string& level);

  int points_ = 0;
  std::function<void(bool ok)> pendingSpend_;
};

}  // namespace velku
