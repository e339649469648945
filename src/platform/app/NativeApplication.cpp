#include "platform/app/NativeApplication.h"

#include <SDL.h>

namespace platform {

void NativeApplication::setKeepAwake(bool keepAwake) {
  keepAwake_ = keepAwake;
  if (keepAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool NativeApplication::dispatchKeyDown(KeyCode key) {
  KeyboardEvent event(key);
  dispatchEvent(event);
  if (!event.isDefaultPrevented()) exit();
  return event.isDefaultPrevented();
}

void NativeApplication::dispatchActivation(bool active) {
  // The window reports focus and minimising separately; the game hears each change once.
  if (active == active_) return;
  active_ = active;
  dispatchEventWith(active ? ACTIVATE : DEACTIVATE);
}

}  // namespace platform
