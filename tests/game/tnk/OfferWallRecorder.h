#pragma once

#include <string>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/native/ExtensionContext.h"
#include "tnk/TNK.h"

namespace velku::test {

// The calls the offer-wall extension got, "name arg...", oldest first; none before it has a context.
inline std::vector<std::string> offerWallCalls() {
  std::vector<std::string> lines;
  const auto context = platform::NativeExtensions::getInstance().recorder()->context(TNK::CONTEXT_ID);
  if (!context) return lines;
  for (const auto& call : context->calls()) {
    std::string line = call.name;
    for (const auto& argument : call.arguments) line += " " + argument;
    lines.push_back(line);
  }
  return lines;
}

// The extension answers; the answer arrives between frames.
inline void offerWallAnswers(const std::string& code, const std::string& level) {
  platform::NativeExtensions::getInstance().recorder()->context(TNK::CONTEXT_ID)->sendStatus(code, level);
  platform::MainThreadQueue::instance().drain();
}

}  // namespace velku::test
