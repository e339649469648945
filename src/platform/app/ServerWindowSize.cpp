/*
 * Asks the X server about the window's real size and about full-screen support, through the
 * handles that SDL gives out. Without X11 the size is unknown and full screen counts as offered.
 */
#include "platform/app/ServerWindowSize.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace platform {

namespace {

bool x11Window(SDL_Window* window, SDL_SysWMinfo& info) {
  // SDL checks this version before it fills in info, so it must be set first.
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

std::optional<WindowSize> serverWindowSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!x11Window(window, info)) return std::nullopt;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return std::nullopt;
  return WindowSize{attributes.width, attributes.height};
}

bool fullScreenOffered(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!x11Window(window, info)) return true;
  Display* display = info.info.x11.display;
  // True means "do not create": an atom that nobody has made yet comes back as None.
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (supported == None || fullScreen == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool offered = false;
  if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
                         &count, &after, &data) == Success &&
      data && format == 32) {
    // Xlib delivers format 32 items as longs, the size of Atom, so the cast reads them correctly.
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !offered; ++i) offered = atoms[i] == fullScreen;
  }
  if (data) XFree(data);
  return offered;
}

}  // namespace platform
