#pragma once

#include <string>

#include "platform/core/Singleton.h"

namespace velku {

// Facade of the offer-wall and rewarded-video network. No such network runs on this platform, so
// it keeps the player it was given and starts nothing.
class FyberManager : public platform::Singleton<FyberManager> {
 public:
  // Makes `id` the network's user; the network would start with the application id and security
  // token settings ("fyber_app_id", "fyber_security_token") and this user.
  void setUserId(const std::string& id);
  const std::string& userId() const { return userId_; }

 private:
  friend class platform::Singleton<FyberManager>;
  FyberManager() = default;

  std::string userId_;
};

}  // namespace velku
