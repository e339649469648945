#pragma once

#include <string_view>

namespace platform {

// Whether the text is an http or https address with something after the scheme (scheme case
// ignored). Only such addresses are fetched or handed to the browser.
bool isWebAddress(std::string_view url);

}  // namespace platform
