#pragma once

#include <string>
#include <vector>

struct SDL_Surface;

namespace content {

// Packs frames row by row into one sheet picture and writes its sub-texture atlas XML.
class SheetPacker {
 public:
  static constexpr int MAX_WIDTH = 1024;
  static constexpr int PADDING = 2;

  // Takes ownership of the frame surface.
  void add(std::string name, SDL_Surface* frame);

  struct Sheet {
    SDL_Surface* picture;  // owned by the caller
    std::string atlasXml;
  };
  // Frees the frames; throws when there are none.
  Sheet pack(const std::string& imagePath);

 private:
  struct Frame {
    std::string name;
    SDL_Surface* surface;
    int x = 0, y = 0;
  };
  std::vector<Frame> frames_;
};

}  // namespace content
