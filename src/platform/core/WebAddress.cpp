/*
 * Tells web and store links from other text by their prefix alone.
 */
#include "platform/core/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

bool hasScheme(std::string_view url, std::string_view scheme) {
  return url.size() > scheme.size() &&
         std::equal(scheme.begin(), scheme.end(), url.begin(),
                    [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

}  // namespace

bool isWebAddress(std::string_view url) { return hasScheme(url, "http://") || hasScheme(url, "https://"); }

bool isStoreAddress(std::string_view url) { return hasScheme(url, "market://"); }

}  // namespace platform
