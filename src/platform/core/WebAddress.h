#pragma once

#include <string_view>

namespace platform {

// Whether the text is an http or https address with something after the scheme (scheme case
// ignored). Only such addresses are fetched.
bool isWebAddress(std::string_view url);

// Whether the text is an app-store link ("market://" with something after it, scheme case
// ignored). The browser opens these besides web addresses.
bool isStoreAddress(std::string_view url);

}  // namespace platform
