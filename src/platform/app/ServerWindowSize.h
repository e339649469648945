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

}  // namespace platform
