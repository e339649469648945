/*
 * Checks which user id the sign-in step ends with, and that the user data, the offer-wall
 * extension and FyberManager agree on it. A scripted backend queues its answers in the fixture's
 * list instead of giving them at once, and signIn plays that list back until it is used up. There
 * are three outcomes: the player's own id, "test" when signing in is not possible or fails, and
 * the default id when signing in works but yields no player. The backend and client id have to be
 * in place before the step starts.
 */
#include <gtest/gtest.h>

#include "batch/startup/InitializeGooglePlayTask.h"
#include "data/UserDataManager.h"
#include "game/startup/StepRunner.h"
#include "platform/native/ExtensionContext.h"
#include "platform/core/Settings.h"
#include "platform/native/GameServices.h"
#include "platform/native/RecordingGameServices.h"
#include "service/FyberManager.h"
#include "service/GoogleServiceContext.h"
#include "support/TestSupport.h"
#include "tnk/TNK.h"

namespace velku::test {
namespace {

using platform::GameServiceKind;

// Game services that answer as told; the answers come later, as on a device.
struct ScriptedGameServices : platform::GameServicesBackend {
  bool supported = true;
  bool googlePlay = true;
  bool signsIn = true;
  std::optional<platform::GameServicesPlayer> signedInPlayer;
  // Points to the fixture's queue, which the backend does not own; the queue has to outlive it.
  std::vector<std::function<void()>>* later;
  bool signedIn = false;

  explicit ScriptedGameServices(std::vector<std::function<void()>>& queue) : later(&queue) {}
  bool isSupported() const override { return supported; }
  // Both conditions must hold: with googlePlay off, even the Google Play kind is reported as
  // unsupported.
  bool isServiceSupported(GameServiceKind kind) const override { return googlePlay && kind == GameServiceKind::GooglePlayGames; }
  void initializeService(const platform::GameServiceDescription&, std::function<void()> initialized) override {
    later->push_back(std::move(initialized));
  }
  bool isSignedIn() const override { return signedIn; }
  void signIn(std::function<void(bool)> done) override {
    // The signed-in state changes when the queued answer runs, not when signIn is called, and it
    // changes before done is told, so the step can ask for the player from within its callback.
    later->push_back([this, done = std::move(done)] {
      signedIn = signsIn;
      done(signsIn);
    });
  }
  // Signed in with no player set also gives nullopt, the case of a sign-in that succeeds without
  // naming anyone.
  std::optional<platform::GameServicesPlayer> player() const override { return signedIn ? signedInPlayer : std::nullopt; }
};

// The name the offer-wall extension was last given; empty when it was given none.
std::string tnkUserName() {
  // The context may not exist when the extension was not used; that gives an empty name. The loop
  // below runs to the end, so the last call wins.
  const auto context = platform::NativeExtensions::getInstance().recorder()->context(TNK::CONTEXT_ID);
  std::string name;
  if (!context) return name;
  for (const auto& call : context->calls())
    if (call.name == "set_username") name = call.arguments.at(0);
  return name;
}

// An installation's client id; without it there is no sign-in.
void setClientId() { platform::Settings::getInstance().set(GoogleServiceContext::DEBUG_CLIENT_ID_SETTING, "client"); }

class SignInTest : public CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    setClientId();
  }

  // Runs the sign-in step, answering the services' calls until it finishes.
  bool signIn(std::unique_ptr<platform::GameServicesBackend> backend = nullptr) {
    // Without an argument the backend already in place stays, which lets the first two tests run
    // on the desktop's own services.
    if (backend) platform::GameServices::getInstance().setBackend(std::move(backend));
    StepRun run(std::make_shared<InitializeGooglePlayTask>());
    // The size is read anew on each turn because an answer can queue the next call: finishing the
    // initialisation leads on to signing in.
    for (std::size_t i = 0; i < later.size(); ++i) later[i]();
    return run.finished();
  }
  std::unique_ptr<ScriptedGameServices> scripted() { return std::make_unique<ScriptedGameServices>(later); }
  static const UserVO& user() { return *UserDataManager::getInstance().user(); }

  std::vector<std::function<void()>> later;
};

// The fallback id is passed on to the other services as well, not just kept in the user data.
TEST_F(SignInTest, WithoutGameServicesThePlayerIsTest) {
  ASSERT_TRUE(signIn()) << "the desktop's null services";
  EXPECT_EQ(user().uid(), "test");
  EXPECT_EQ(user().code(), "test");
  EXPECT_EQ(tnkUserName(), "test");
  EXPECT_EQ(FyberManager::getInstance().userId(), "test");
}

TEST_F(SignInTest, TheDesktopServicesSignInThePlayerTheSettingNames) {
  // The setting must be there before the step runs; it turns the desktop services from having no
  // player into signing in g77.
  platform::Settings::getInstance().set(platform::RecordingGameServicesBackend::PLAYER_SETTING, "g77");
  ASSERT_TRUE(signIn());
  EXPECT_EQ(user().uid(), "g77");
  EXPECT_EQ(tnkUserName(), "g77");
  EXPECT_EQ(FyberManager::getInstance().userId(), "g77");
}

// Each entry spoils one condition and leaves the others good, so every failure is seen by itself.
TEST_F(SignInTest, EveryWayTheSignInCanFailEndsTheStepWithTest) {
  const std::function<void(ScriptedGameServices&)> failures[] = {
      [](ScriptedGameServices& s) { s.signsIn = false; },
      [](ScriptedGameServices& s) { s.supported = false; },
      [](ScriptedGameServices& s) { s.googlePlay = false; },
      [](ScriptedGameServices&) { platform::Settings::getInstance().set(GoogleServiceContext::DEBUG_CLIENT_ID_SETTING, ""); },
  };
  for (const auto& fail : failures) {
    // The reset clears the settings, so the client id is set again before fail runs. Setting it
    // afterwards would undo the last case, which blanks it.
    platform::resetAllSingletonsForTests();
    setClientId();
    // Answers left from the previous pass belong to that pass's backend and would be played back
    // first by signIn.
    later.clear();
    auto services = scripted();
    // A player is on offer in every case, so an uid of "test" cannot come from there being nobody
    // to sign in.
    services->signedInPlayer = platform::GameServicesPlayer{"g0123", "빵순이", "baker"};
    fail(*services);
    ASSERT_TRUE(signIn(std::move(services)));
    EXPECT_EQ(user().uid(), "test");
  }
}

TEST_F(SignInTest, ASignedInPlayerGivesTheUserId) {
  auto services = scripted();
  services->signedInPlayer = platform::GameServicesPlayer{"g0123", "빵순이", "baker"};
  ASSERT_TRUE(signIn(std::move(services)));
  EXPECT_EQ(user().uid(), "g0123");
  EXPECT_EQ(tnkUserName(), "g0123");
  EXPECT_EQ(FyberManager::getInstance().userId(), "g0123");
}

// scripted() leaves signedInPlayer unset. This is not treated as a failure: "test" is not used,
// and neither outside service is given a name.
TEST_F(SignInTest, ASignInWithoutAPlayerLeavesTheDefaultUserId) {
  ASSERT_TRUE(signIn(scripted()));
  EXPECT_EQ(user().uid(), UserVO::DEFAULT_UID);
  EXPECT_EQ(tnkUserName(), "");
  EXPECT_EQ(FyberManager::getInstance().userId(), "");
}

}  // namespace
}  // namespace velku::test
