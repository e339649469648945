#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

enum class GameServiceKind { GooglePlayGames, GameCenter };

struct GameServiceDescription {
  GameServiceKind kind = GameServiceKind::GooglePlayGames;
  std::string clientId;
  bool sandbox = false;
};

struct GameServicesPlayer {
  std::string id;
  std::string displayName;
  std::string alias;
};

// What a game-services extension does; the desktop has none, see NullGameServicesBackend.
class GameServicesBackend {
 public:
  virtual ~GameServicesBackend() = default;
  virtual bool isSupported() const = 0;
  virtual bool isServiceSupported(GameServiceKind kind) const = 0;
  // Calls `initialized` once the service is ready (at once or later, on the main thread).
  virtual void initializeService(const GameServiceDescription& description, std::function<void()> initialized) = 0;
  virtual bool isSignedIn() const = 0;
  // Calls `done` with whether the player is now signed in.
  virtual void signIn(std::function<void(bool signedIn)> done) = 0;
  virtual std::optional<GameServicesPlayer> player() const = 0;
  // Starts the extension itself, before any service is initialised.
  virtual void initializeExtension() {}
  // Whether both saved games and achievements are there.
  virtual bool supportsAchievements() const { return false; }
  virtual void unlockAchievement(const std::string& /*id*/) {}
};

// The backend of a device without working game services: the Android service is there, but every
// sign-in fails at once, so the game goes on as a player who is not signed in; no achievements.
class NullGameServicesBackend : public GameServicesBackend {
 public:
  bool isSupported() const override { return true; }
  bool isServiceSupported(GameServiceKind kind) const override { return kind == GameServiceKind::GooglePlayGames; }
  void initializeService(const GameServiceDescription&, std::function<void()> initialized) override { initialized(); }
  bool isSignedIn() const override { return false; }
  void signIn(std::function<void(bool)> done) override { done(false); }
  std::optional<GameServicesPlayer> player() const override { return std::nullopt; }
};

// The game-services platform: sign-in and the signed-in player. Its notices are plain events of
// the types below.
class GameServices : public Singleton<GameServices>, public EventDispatcher {
 public:
  static constexpr const char* INITIALIZED = "gameServicesInitialized";
  static constexpr const char* SIGN_IN_SUCCESS = "gameServicesSignInSuccess";
  static constexpr const char* SIGN_IN_FAIL = "gameServicesSignInFail";

  bool isSupported() const { return backend_->isSupported(); }
  bool isServiceSupported(GameServiceKind kind) const { return backend_->isServiceSupported(kind); }
  // Sends INITIALIZED when the service is ready.
  void initializeService(const GameServiceDescription& description);
  bool isSignedIn() const { return backend_->isSignedIn(); }
  // Sends SIGN_IN_SUCCESS or SIGN_IN_FAIL.
  void signIn();
  std::optional<GameServicesPlayer> player() const { return backend_->player(); }
  void initializeExtension() { backend_->initializeExtension(); }
  bool supportsAchievements() const { return backend_->supportsAchievements(); }
  void unlockAchievement(const std::string& id) { backend_->unlockAchievement(id); }

  void setBackend(std::unique_ptr<GameServicesBackend> backend) { backend_ = std::move(backend); }
  GameServicesBackend& backend() { return *backend_; }

 private:
  friend class Singleton<GameServices>;
  GameServices();

  std::unique_ptr<GameServicesBackend> backend_;
};

}  // namespace platform
