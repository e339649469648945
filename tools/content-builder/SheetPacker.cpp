/*
 * Packs frames into one picture, row by row in the order they were added, and describes their
 * places in atlas XML. A first pass fixes the positions and the size, a second copies the pixels.
 * The packer owns the surfaces from add until pack frees them and empties the list; the caller
 * gets the new picture to free.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

namespace content {

void SheetPacker::add(std::string name, SDL_Surface* frame) { frames_.push_back({std::move(name), frame}); }

SheetPacker::Sheet SheetPacker::pack(const std::string& imagePath) {
  if (frames_.empty()) throw std::runtime_error("the sheet " + imagePath + " has no frames");
  int x = 0, y = 0, rowHeight = 0, width = 0;
  for (auto& frame : frames_) {
    // A frame wider than the limit stays put at the start of a row, since wrapping there would
    // only add an empty one.
    if (x > 0 && x + frame.surface->w > MAX_WIDTH) {
      x = 0;
      y += rowHeight + PADDING;
      rowHeight = 0;
    }
    frame.x = x;
    frame.y = y;
    x += frame.surface->w + PADDING;
    rowHeight = std::max(rowHeight, frame.surface->h);
    // Measured to the frame's own edge, so the padding after the last frame does not widen the
    // picture.
    width = std::max(width, frame.x + frame.surface->w);
  }
  const int height = y + rowHeight;

  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (picture == nullptr) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(picture, nullptr, 0);
  std::string xml = "<TextureAtlas imagePath=\"" + imagePath + "\">\n";
  for (auto& frame : frames_) {
    SDL_Rect place{frame.x, frame.y, frame.surface->w, frame.surface->h};
    // Plain copying keeps colour and alpha exactly; blending onto the transparent picture would
    // darken translucent pixels.
    SDL_SetSurfaceBlendMode(frame.surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(frame.surface, nullptr, picture, &place);
    xml += "  <SubTexture name=\"" + frame.name + "\" x=\"" + std::to_string(frame.x) + "\" y=\"" +
           std::to_string(frame.y) + "\" width=\"" + std::to_string(frame.surface->w) + "\" height=\"" +
           std::to_string(frame.surface->h) + "\"/>\n";
    SDL_FreeSurface(frame.surface);
  }
  frames_.clear();
  xml += "</TextureAtlas>\n";
  return {picture, xml};
}

}  // namespace content
