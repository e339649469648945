#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/core/Singleton.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// Font names to TTF files, and the opened fonts by file and size. "JejuGothic", the game's bold
// font, is the file of the setting "font_file" (Debian's Nanum Gothic Bold by default); other
// names are registered. A file that cannot be opened is logged once and gives no font.
class FontRegistry : public Singleton<FontRegistry> {
 public:
  static constexpr const char* DEFAULT_FONT = "JejuGothic";
  static constexpr const char* DEFAULT_FONT_FILE = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";

  ~FontRegistry();

  void registerFont(const std::string& name, std::string file);
  std::string fileOf(const std::string& name) const;
  // The font of that name at that pixel size, or null.
  TTF_Font* font(const std::string& name, int size);

 private:
  friend class Singleton<FontRegistry>;
  FontRegistry() = default;

  std::map<std::string, std::string> files_;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  bool ttfReady_ = false;
};

}  // namespace platform
