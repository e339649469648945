#pragma once

#include <string>

#include "platform/core/Singleton.h"

namespace platform {

// The system clipboard, set to plain text. Window runs hand the text to SDL; headless runs and
// tests only keep it.
class Clipboard : public Singleton<Clipboard> {
 public:
  void setText(const std::string& text);
  // The text last set, empty before.
  const std::string& text() const { return text_; }

 private:
  friend class Singleton<Clipboard>;
  Clipboard() = default;

  std::string text_;
};

}  // namespace platform
