/*
 * Starts the batch that brings up the native services and reads from recording backends what each
 * one was asked to do. Settings and backends have to be in place before the batch starts, since
 * its steps run inside `startBatch`. The tests cover the full set of calls, the state after each
 * step, a device where every service is a null version, and the number of permission prompts for
 * each status.
 */
#include "batch/startup/InitANEMacro.h"

#include <gtest/gtest.h>

#include "ad/AdmobContext.h"
#include "batch/BatchEvent.h"
#include "platform/core/Settings.h"
#include "platform/native/AdBanner.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/GameServices.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/Permissions.h"
#include "platform/native/RecordingGameServices.h"
#include "platform/native/RewardedVideoClient.h"
#include "service/GoogleServiceContext.h"
#include "support/TestSupport.h"
#include "tnk/TNK.h"
#include "tnk/TnkADManager.h"

namespace velku::test {
namespace {

using platform::PermissionStatus;

// A device whose permissions stay at one status; counts the prompts.
struct FixedPermissions : platform::Permissions {
  // Stays the same whatever is requested, so a later step that looks at it meets the same status
  // again.
  PermissionStatus fixed;
  // Points at a counter of the test, because the object itself is handed over to the permission
  // service and the test keeps no access to it.
  int* requests;
  FixedPermissions(PermissionStatus status, int& count) : fixed(status), requests(&count) {}
  void initialize() override {}
  bool isSupported() const override { return true; }
  void declare(const std::vector<std::string>&) override {}
  PermissionStatus status() const override { return fixed; }
  void request() override { ++*requests; }
  // The listener is dropped, so a step that waited for a change of status would never go on and
  // the batch would not complete.
  void addChangeListener(ChangeListener) override {}
};

class InitANEMacroTest : public CleanStateTest {
 protected:
  // Starts the batch; whether it completed inside the call.
  static bool run(const BatchParamPtr& param = std::make_shared<BatchParam>()) {
    // Captured by reference and returned at once, so only a completion within the call counts; a
    // batch that waited for a later frame would give false.
    bool completed = false;
    auto batch = std::make_shared<InitANEMacro>();
    EXPECT_EQ(batch->numBatchLen(), 9);
    batch->startBatch(param, [&](const BatchParamPtr&) { completed = true; });
    return completed;
  }
};

TEST_F(InitANEMacroTest, BringsUpEveryServiceInOrderAndAsksThePlayerNothing) {
  platform::Settings& settings = platform::Settings::getInstance();
  settings.set(GoogleServiceContext::CLIENT_ID_SETTING, "client");
  settings.set(AdmobContext::STORE_APPLICATION_ID_SETTING, "ca-app");
  // Both shortcut settings are given here, which is what brings "addshortcut" into the list of
  // calls below.
  settings.set(TnkADManager::SHORTCUT_STORE_ID, "store.id");
  settings.set(TnkADManager::SHORTCUT_ACTIVITY, "Main");
  const auto param = std::make_shared<BatchParam>();
  ASSERT_TRUE(run(param));
  // The parameter comes out as empty as it went in: no step leaves data in it.
  EXPECT_EQ(param->size(), 0u);

  // A cast to a reference throws when another backend is installed, so the test fails here instead
  // of reading a wrong object.
  const auto& services = dynamic_cast<platform::RecordingGameServicesBackend&>(platform::GameServices::getInstance().backend());
  EXPECT_TRUE(services.extensionStarted());
  const auto& permissions = *platform::PermissionService::getInstance().recorder();
  EXPECT_EQ(permissions.declared(), std::vector<std::string>{"android.permission.ACCESS_NETWORK_STATE"});
  EXPECT_EQ(permissions.requests(), 0);
  const auto& notifications = *platform::LocalNotificationService::getInstance().recorder();
  EXPECT_TRUE(notifications.initialized());
  EXPECT_TRUE(notifications.registered());
  EXPECT_TRUE(platform::AdBannerService::getInstance().recorder()->initialized());
  EXPECT_FALSE(platform::AdBannerService::getInstance().recorder()->exists()) << "no banner at start-up";
  // An empty optional means that no user was ever started, which differs from a user with an empty
  // name.
  EXPECT_EQ(platform::RewardedVideo::getInstance().recorder()->startedUser(), std::nullopt) << "started by the sign-in";

  std::vector<std::string> calls;
  for (const auto& call : platform::NativeExtensions::getInstance().recorder()->context(TNK::CONTEXT_ID)->calls())
    calls.push_back(call.name);
  // Compared as a whole list, so the order counts and an additional call would fail too.
  EXPECT_EQ(calls, (std::vector<std::string>{"tnk_query_points", "addshortcut", "prepare_interstitial_ad"}));
}

// What the services have seen, read after each step: game-services extension, permission
// prompts, notifications, advertising platform, offer-wall calls.
std::string servicesSoFar(int prompts) {
  const auto& services = dynamic_cast<platform::RecordingGameServicesBackend&>(platform::GameServices::getInstance().backend());
  const auto context = platform::NativeExtensions::getInstance().recorder()->context(TNK::CONTEXT_ID);
  // Gives one digit for each item. "11112" reads as extension started, one prompt, notifications
  // up, advertising up and two offer-wall calls. Flags print as 0 or 1, and the digits stay
  // readable while the counts are below ten.
  return std::to_string(services.extensionStarted()) + std::to_string(prompts) +
         std::to_string(platform::LocalNotificationService::getInstance().recorder()->initialized()) +
         std::to_string(platform::AdBannerService::getInstance().recorder()->initialized()) +
         std::to_string(context ? context->calls().size() : 0);
}

TEST_F(InitANEMacroTest, TheStepsRunInTheirOrder) {
  platform::Settings& settings = platform::Settings::getInstance();
  settings.set(GoogleServiceContext::CLIENT_ID_SETTING, "client");
  settings.set(AdmobContext::STORE_APPLICATION_ID_SETTING, "ca-app");
  int prompts = 0;
  // Denied is a status that prompts, which makes both permission steps visible in the second
  // digit.
  platform::PermissionService::getInstance().setBackend(std::make_unique<FixedPermissions>(PermissionStatus::Denied, prompts));
  auto batch = std::make_shared<InitANEMacro>();
  std::vector<std::string> seen;
  batch->addEventListener(BatchEvent::BATCH_PROGRESSED, [&](platform::Event&) { seen.push_back(servicesSoFar(prompts)); });
  // The last step raises no progress event, so its state is taken in the completion callback;
  // eight progress entries and this one make nine.
  batch->startBatch({}, [&](const BatchParamPtr&) { seen.push_back(servicesSoFar(prompts)); });
  // Progress follows every step but the last, after which the batch completes. Without the
  // shortcut settings the extension gets the balance query and the advert only.
  EXPECT_EQ(seen, (std::vector<std::string>{"10000", "11000", "11100", "11110", "11110", "11110", "11112", "11112",
                                            "12112"}));
}

TEST_F(InitANEMacroTest, ADeviceWithoutExtensionsCompletesAtOnce) {
  // All six services are replaced before the batch starts. Every step must then finish by itself,
  // with no reply from a device, or `run` would give false.
  platform::NativeExtensions::getInstance().setBackend(std::make_unique<platform::NullExtensionHost>());
  platform::PermissionService::getInstance().setBackend(std::make_unique<platform::NullPermissions>());
  platform::LocalNotificationService::getInstance().setBackend(std::make_unique<platform::NullLocalNotifications>());
  platform::AdBannerService::getInstance().setBackend(std::make_unique<platform::NullAdBanner>());
  platform::RewardedVideo::getInstance().setBackend(std::make_unique<platform::NullRewardedVideoClient>());
  platform::GameServices::getInstance().setBackend(std::make_unique<platform::NullGameServicesBackend>());
  EXPECT_TRUE(run());
  // Without an extension host there is no context to hold, so the pointer stays null.
  EXPECT_EQ(TNK::getInstance().extension(), nullptr);
}

TEST_F(InitANEMacroTest, EveryStatusButAuthorisedPromptsOnceInEachOfTheTwoRuns) {
  // The second number is the total for one batch, which asks in two of its steps: one prompt in
  // each makes 2. Restricted and Unknown are asked like the rest, and only Authorised gives 0.
  const std::pair<PermissionStatus, int> cases[] = {
      {PermissionStatus::NotDetermined, 2}, {PermissionStatus::ShouldExplain, 2}, {PermissionStatus::Denied, 2},
      {PermissionStatus::Unknown, 2},       {PermissionStatus::Restricted, 2},    {PermissionStatus::Authorised, 0},
  };
  for (const auto& [status, prompts] : cases) {
    // A new counter and a new backend for each status, so no count carries over from the case
    // before.
    int requests = 0;
    platform::PermissionService::getInstance().setBackend(std::make_unique<FixedPermissions>(status, requests));
    EXPECT_TRUE(run());
    // Prints the status as a number, which tells the failing case apart within the loop.
    EXPECT_EQ(requests, prompts) << static_cast<int>(status);
  }
}

}  // namespace
}  // namespace velku::test
