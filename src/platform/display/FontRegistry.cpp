/*
 * Resolves a font name to a file and opens that file at most once per size, starting SDL_ttf on
 * the first request that needs it. The opened fonts stay owned here, so callers must not close the
 * pointers they get.
 */
#include "platform/display/FontRegistry.h"

#include <SDL_ttf.h>

#include "platform/core/Logger.h"
#include "platform/core/Settings.h"

namespace platform {

namespace {
constexpr const char* kTag = "font";
}

FontRegistry::~FontRegistry() {
  // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit. Nulls
  // stand for files that failed to open.
  for (auto& [key, font] : open_)
    if (font != nullptr) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

void FontRegistry::registerFont(const std::string& name, std::string file) { files_[name] = std::move(file); }

std::string FontRegistry::fileOf(const std::string& name) const {
  if (auto it = files_.find(name); it != files_.end()) return it->second;
  if (name != DEFAULT_FONT) logWarning(kTag, "unknown font " + name + ", using " + DEFAULT_FONT);
  return Settings::getInstance().get("font_file", DEFAULT_FONT_FILE);
}

TTF_Font* FontRegistry::font(const std::string& name, int size) {
  // Keyed by file, not name: two names registered for one file share one opened font at each size.
  const std::string file = fileOf(name);
  const auto key = std::make_pair(file, size);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  if (!ttfReady_) {
    if (TTF_Init() != 0) {
      logError(kTag, std::string("cannot start the font renderer: ") + TTF_GetError());
      return nullptr;
    }
    ttfReady_ = true;
  }
  TTF_Font* font = size > 0 ? TTF_OpenFont(file.c_str(), size) : nullptr;
  if (font == nullptr)
    logError(kTag, "cannot open font file " + file + " at size " + std::to_string(size) + ": " + TTF_GetError());
  // A failure is stored too, so the same file and size is neither tried nor logged again. A failed
  // TTF_Init returns earlier and is tried again at the next call.
  open_[key] = font;
  return font;
}

}  // namespace platform
