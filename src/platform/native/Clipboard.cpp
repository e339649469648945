/*
 * Remembers the last text and passes it to SDL only when its video subsystem is running; a failure
 * there is logged and the remembered text stays.
 */
#include "platform/native/Clipboard.h"

#include <SDL.h>

#include "platform/core/Logger.h"

namespace platform {

void Clipboard::setText(const std::string& text) {
  text_ = text;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (SDL_SetClipboardText(text.c_str()) != 0) logWarning("clipboard", std::string("not set: ") + SDL_GetError());
}

}  // namespace platform
