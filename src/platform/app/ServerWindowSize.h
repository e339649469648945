#pragma once

#include <optional>

#include <SDL.h>

namespace platform {

struct WindowSize {
  int width;
  int height;
};

// The size the window system really gave the window, where it can say (X11); SDL takes a
// full-screen request as granted even when nobody answers it.
std::optional<WindowSize> serverWindowSize(SDL_Window* window);

// False when the window system can say that nobody would answer a full-screen request: on X11,
// no window manager that offers full screen.
bool fullScreenOffered(SDL_Window* window);

}  // namespace platform
