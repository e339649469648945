/*
 * Creates the extension's context on construction and passes named calls to it; without a context,
 * send() returns false and calls nothing.
 */
#include "tnk/TNK.h"

namespace velku {

TNK::TNK() : extension_(platform::NativeExtensions::getInstance().backend().createContext(CONTEXT_ID)) {}

bool TNK::send(const std::string& name, std::vector<std::string> arguments) {
  return extension_ && extension_->call({name, std::move(arguments)});
}

}  // namespace velku
