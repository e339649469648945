#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct SDL_Surface;
struct _TTF_Font;

namespace content {

// Draws placeholder pictures from their text description:
//   {"width": 200, "height": 80, "fill": "#f4b860", "shape": "round", "border": "#8a5a2b",
//    "shapes": [{"shape": "circle", "x": 10, "y": 10, "width": 20, "height": 20, "fill": "#ffffff"}],
//    "label": "상점", "labelSize": 28, "labelColour": "#3b2412"}
// Shapes are "box", "round" (rounded box), "circle", "diamond" (the rhombus inscribed in the area:
// a floor cell of 160 x 80) and "isobox" (a shaded box on a footprint of "cellsX" by "cellsY"
// cells, the top corner of its floor at (width * cellsX / (cellsX + cellsY), height - width / 2));
// every key but the size is optional.
class Painter {
 public:
  explicit Painter(std::string fontFile);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // A new ARGB surface with the drawing; the caller frees it. Throws on a bad description.
  SDL_Surface* draw(const nlohmann::json& picture);

 private:
  _TTF_Font* font(int size);
  void drawLabel(SDL_Surface* surface, const nlohmann::json& picture);

  std::string fontFile_;
  std::map<int, _TTF_Font*> fonts_;
};

// The surface as PNG bytes.
std::vector<std::uint8_t> encodePng(SDL_Surface* surface);
// The surface as JPEG bytes: for the opaque pictures named "*.jpg".
std::vector<std::uint8_t> encodeJpeg(SDL_Surface* surface);

}  // namespace content
