#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

namespace platform {

using UrlVariables = std::vector<std::pair<std::string, std::string>>;

// Loads an address as text, like the runtime's URL loader: "app:/" and "app-storage:/" addresses
// are read from their files (the variables are not used), anything else is fetched by HTTP GET
// with the variables as its query. `done` runs once, on the main thread, never inside the call.
void loadUrl(const std::string& address, const UrlVariables& variables, HttpClient::Handler done);

}  // namespace platform
