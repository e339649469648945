#include "platform/core/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool isWebAddress(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (url.size() > scheme.size() &&
        std::equal(scheme.begin(), scheme.end(), url.begin(),
                   [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; }))
      return true;
  }
  return false;
}

}  // namespace platform
