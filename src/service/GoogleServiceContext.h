#pragma once

#include <string>

namespace velku {

// Settings of the game-services connection.
struct GoogleServiceContext {
  static constexpr const char* CLIENT_ID_SETTING = "googlePlayClientID";
  static constexpr const char* DEBUG_CLIENT_ID_SETTING = "googlePlayClientID_DEBUG";

  static std::string googlePlayClientID();
  // The sign-in connects with it, in the sandbox.
  static std::string googlePlayClientID_DEBUG();
};

}  // namespace velku
