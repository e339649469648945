/*
 * Turns typed methods into named calls with text arguments on one shared extension context. Each
 * method goes through send(), which does nothing when there is no context.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/native/ExtensionContext.h"

namespace velku {

// Thin wrapper over the offer-wall extension's context. Without the extension on the device
// every call is skipped and no status ever arrives.
class TNK : public platform::Singleton<TNK> {
 public:
  // The script commands look the recorded context up by this same id.
  static constexpr const char* CONTEXT_ID = "com.pemvix.tnk";

  // The wrapper, its context made on first use.
  static TNK& create() { return getInstance(); }
  // Null when no context could be made, so check it before use.
  const std::shared_ptr<platform::ExtensionContext>& extension() const { return extension_; }

  void adWall(const std::string& title = "Free Bonus") { send("ad_wall", {title}); }
  void queryPoints() { send("tnk_query_points"); }
  // Arguments travel as text: an amount of 3 is sent as "3".
  void purchaseItem(const std::string& item, int amount) { send("tnk_purchase_item", {item, std::to_string(amount)}); }
  void prepareInterstitialAd(const std::string& logicId) { send("prepare_interstitial_ad", {logicId}); }
  void interstitialAd(const std::string& logicId) { send("interstitial_ad", {logicId}); }
  void setUsername(const std::string& name) { send("set_username", {name}); }
  void addShortcut(const std::string& title, const std::string& storeId, const std::string& activity) {
    send("addshortcut", {title, storeId, activity});
  }
  void nonIncentiveAd() { send("non_incentive_ad"); }
  void incentiveAd() { send("incentive_ad"); }
  void videoInit() { send("video_init"); }
  void videoPrepare() { send("video_prepare"); }
  void videoShow() { send("video_show"); }
  // The one call whose result is handed back; the others drop it. It is also false without a
  // context.
  bool videoHas() { return send("video_has"); }

 private:
  // The constructor is private, so the singleton base needs this to create the instance.
  friend class platform::Singleton<TNK>;
  TNK();
  bool send(const std::string& name, std::vector<std::string> arguments = {});

  // Set in the constructor and not replaced afterwards.
  std::shared_ptr<platform::ExtensionContext> extension_;
};

}  // namespace velku
