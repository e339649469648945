/*
 * Turns a JSON description into an SDL surface, and a surface into PNG or JPEG bytes. A picture is
 * itself a shape that covers the whole surface; its nested shapes follow in array order and the
 * label comes last, so later parts cover earlier ones. Shapes overwrite pixels directly in 32-bit
 * surface memory, while the label is blended over them. The encoders let SDL_image write into a
 * stream whose callbacks append to a byte vector.
 */
#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace content {

namespace {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Accepts "#rrggbb" and "#rrggbbaa", opaque when alpha is left out: "#f4b860" gives 244, 184, 96
// and 255. A pair without a leading hex digit makes stoul throw.
Colour parseColour(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) throw std::runtime_error("bad colour " + text);
  if (text[0] != '#') throw std::runtime_error("bad colour " + text);
  const auto channel = [&](std::size_t at) { return static_cast<std::uint8_t>(std::stoul(text.substr(at, 2), nullptr, 16)); };
  return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : std::uint8_t{255}};
}

// Scales the colour in integer steps and keeps alpha: 3 fifths of 244 is 146, rounded down. The
// count has to stay between 0 and 5 for the result to fit a byte.
Colour shaded(Colour colour, int fifths) {
  const auto shade = [fifths](std::uint8_t value) { return static_cast<std::uint8_t>(value * fifths / 5); };
  return {shade(colour.r), shade(colour.g), shade(colour.b), colour.a};
}

Colour darker(Colour colour) { return shaded(colour, 3); }

struct Area {
  int x, y, width, height;
};

// Whether the pixel centre (px, py) lies inside the shape drawn over the area.
bool covers(const std::string& shape, const Area& area, int px, int py) {
  const double x = px + 0.5 - area.x;
  const double y = py + 0.5 - area.y;
  if (x < 0 || y < 0 || x > area.width || y > area.height) return false;
  if (shape == "box") return true;
  if (shape == "circle") {
    const double rx = area.width / 2.0, ry = area.height / 2.0;
    const double dx = (x - rx) / rx, dy = (y - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
  }
  if (shape == "round") {
    const double radius = std::min(area.width, area.height) / 5.0;
    // Clamping finds the nearest point of the rectangle inset by the radius, so only the corners
    // are cut round. In a 200 x 80 area the radius is 16: the first pixel's centre (0.5, 0.5) is
    // about 21.9 from (16, 16) and stays out, while (0.5, 40) is 15.5 from (16, 40) and is in.
    const double cx = std::clamp(x, radius, area.width - radius);
    const double cy = std::clamp(y, radius, area.height - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  }
  throw std::runtime_error("unknown shape " + shape);
}

struct Corner {
  double x, y;
};
using Polygon = std::vector<Corner>;

// For a convex polygon given clockwise on screen: how far the point lies inside it (negative
// outside), the least distance to the lines of its edges.
double depthInside(const Polygon& polygon, double x, double y) {
  double depth = 1e9;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner& a = polygon[i];
    const Corner& b = polygon[(i + 1) % polygon.size()];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Two equal corners form an edge without direction, which would divide by zero below.
    if (length == 0) continue;
    // The cross product over the edge's length is the signed distance to its line. For the edge
    // (0, 0) to (10, 0) and the point (5, 3) it is 30 / 10 = 3, positive because y grows downwards
    // and the corners run clockwise.
    depth = std::min(depth, ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / length);
  }
  return depth;
}

void fillPolygon(SDL_Surface* surface, const Polygon& polygon, Colour fill, Colour border, double borderWidth) {
  const Uint32 inner = SDL_MapRGBA(surface->format, fill.r, fill.g, fill.b, fill.a);
  const Uint32 outline = SDL_MapRGBA(surface->format, border.r, border.g, border.b, border.a);
  for (int py = 0; py < surface->h; ++py) {
    // The pitch counts bytes and may exceed the pixels of a row, so the offset is added before the
    // cast to 32-bit pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) + py * surface->pitch);
    for (int px = 0; px < surface->w; ++px) {
      const double depth = depthInside(polygon, px + 0.5, py + 0.5);
      // The outline lies within the polygon: pixels less deep than the border width take its
      // colour, deeper ones the fill, and those outside keep what they had.
      if (depth >= 0) row[px] = depth < borderWidth ? outline : inner;
    }
  }
}

// The floor diamond of a footprint of cellsX by cellsY cells standing in the area: its top
// corner on the top edge, its left corner on the left edge; what the area has below the diamond's
// height is the box's lift.
struct IsoFloor {
  Corner top, right, bottom, left;
  double lift;
};

// One cell edge spans `unit` pixels across and half of that down. For 2 by 1 cells in a 240 x 150
// area at the origin the unit is 80 and the lift 150 - 120 = 30, which puts the top at (160, 30),
// the right at (240, 70), the bottom at (80, 150) and the left at (0, 110).
IsoFloor isoFloor(const nlohmann::json& node, const Area& area) {
  const double cellsX = node.value("cellsX", 1.0), cellsY = node.value("cellsY", 1.0);
  const double unit = area.width / (cellsX + cellsY);
  const double lift = area.height - unit / 2 * (cellsX + cellsY);
  if (unit <= 0 || lift < 0) throw std::runtime_error("an isometric box needs its width and at least half of it as height");
  const Corner top{area.x + unit * cellsX, area.y + lift};
  return {top,
          {top.x + unit * cellsY, top.y + unit / 2 * cellsY},
          {top.x + unit * (cellsY - cellsX), top.y + unit / 2 * (cellsX + cellsY)},
          {top.x - unit * cellsX, top.y + unit / 2 * cellsX},
          lift};
}

Corner raised(Corner corner, double lift) { return {corner.x, corner.y - lift}; }

// A box on an isometric footprint: its top face in the fill colour, the left side darkest, the
// right side a little darker.
void drawIsoBox(SDL_Surface* surface, const nlohmann::json& node, const Area& area, Colour fill, Colour border,
                double borderWidth) {
  const IsoFloor floor = isoFloor(node, area);
  const double lift = floor.lift;
  // Each face lists its corners clockwise on screen, as depthInside needs; the other direction
  // would turn inside into outside.
  fillPolygon(surface, {raised(floor.left, lift), raised(floor.bottom, lift), floor.bottom, floor.left}, shaded(fill, 3),
              border, borderWidth);
  fillPolygon(surface, {raised(floor.bottom, lift), raised(floor.right, lift), floor.right, floor.bottom},
              shaded(fill, 4), border, borderWidth);
  // The top face comes last, so its outline wins along the edges it shares with the sides.
  fillPolygon(surface, {raised(floor.top, lift), raised(floor.right, lift), raised(floor.bottom, lift), raised(floor.left, lift)},
              fill, border, borderWidth);
}

// Only the loop bounds are clipped to the surface; covers still measures against the full area, so
// a shape hanging over the edge is cut off, not squeezed. Pixels are replaced without blending, so
// a translucent colour also replaces the alpha below it.
void fillShape(SDL_Surface* surface, const std::string& shape, const Area& area, Colour colour) {
  const Uint32 pixel = SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a);
  const int top = std::max(area.y, 0), bottom = std::min(area.y + area.height, surface->h);
  const int left = std::max(area.x, 0), right = std::min(area.x + area.width, surface->w);
  for (int py = top; py < bottom; ++py) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) + py * surface->pitch);
    for (int px = left; px < right; ++px)
      if (covers(shape, area, px, py)) row[px] = pixel;
  }
}

// A filled shape with an outline of `borderWidth` pixels.
void drawShape(SDL_Surface* surface, const nlohmann::json& node, const Area& area) {
  const std::string shape = node.value("shape", "box");
  // Without a fill nothing is drawn, even if a border is given; a picture that has none keeps a
  // transparent background.
  if (!node.contains("fill")) return;
  const Colour fill = parseColour(node["fill"].get<std::string>());
  const Colour border = node.contains("border") ? parseColour(node["border"].get<std::string>()) : darker(fill);
  // Half of each side is the limit, so the inset area cannot get a negative size: an area 4 pixels
  // high takes a border of 2 and leaves an inner height of 0.
  const int borderWidth = std::min({node.value("borderWidth", 3), area.width / 2, area.height / 2});
  if (shape == "diamond") {
    const double x = area.x, y = area.y, w = area.width, h = area.height;
    return fillPolygon(surface, {{x + w / 2, y}, {x + w, y + h / 2}, {x + w / 2, y + h}, {x, y + h / 2}}, fill, border,
                       borderWidth);
  }
  if (shape == "isobox") return drawIsoBox(surface, node, area, fill, border, borderWidth);
  // The outline is what the smaller second shape leaves visible of the first. The inner shape
  // works out its own proportions: a round 200 x 80 area with a border of 3 has an inner radius of
  // 14.8 instead of 16.
  fillShape(surface, shape, area, border);
  fillShape(surface, shape,
            {area.x + borderWidth, area.y + borderWidth, area.width - 2 * borderWidth, area.height - 2 * borderWidth},
            fill);
}

Sint64 vectorSize(SDL_RWops* stream) {
  return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1)->size());
}
// Answers only the question for the current position, which SDL asks as a seek by 0 from where it
// stands. Bytes are only ever appended, so that position is the size; every real move is refused
// with -1.
Sint64 vectorSeek(SDL_RWops* stream, Sint64 offset, int whence) {
  return whence == RW_SEEK_CUR && offset == 0 ? vectorSize(stream) : -1;
}
size_t vectorWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  // SDL 2 expects the number of items written here, not the number of bytes.
  return count;
}
int vectorClose(SDL_RWops* stream) {
  // Frees the stream alone; the vector belongs to the caller, who still reads it.
  SDL_FreeRW(stream);
  return 0;
}

}  // namespace

// When this throws, the destructor does not run, so TTF_Quit is called only after a successful
// TTF_Init.
Painter::Painter(std::string fontFile) : fontFile_(std::move(fontFile)) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

Painter::~Painter() {
  // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

// Opens a font on the first use of its size and keeps it for the painter's lifetime. A failed open
// leaves a null entry, so the next call for that size tries again.
TTF_Font* Painter::font(int size) {
  auto& font = fonts_[size];
  if (font == nullptr) font = TTF_OpenFont(fontFile_.c_str(), size);
  if (font == nullptr) throw std::runtime_error("cannot open the font " + fontFile_ + ": " + TTF_GetError());
  return font;
}

SDL_Surface* Painter::draw(const nlohmann::json& picture) {
  const int width = picture.at("width").get<int>();
  const int height = picture.at("height").get<int>();
  if (width <= 0 || height <= 0) throw std::runtime_error("a picture needs a size");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(surface, nullptr, 0);
  drawShape(surface, picture, {0, 0, width, height});
  for (const auto& shape : picture.value("shapes", nlohmann::json::array()))
    drawShape(surface, shape,
              {shape.at("x").get<int>(), shape.at("y").get<int>(), shape.at("width").get<int>(),
               shape.at("height").get<int>()});
  drawLabel(surface, picture);
  return surface;
}

void Painter::drawLabel(SDL_Surface* surface, const nlohmann::json& picture) {
  const std::string text = picture.value("label", "");
  if (text.empty()) return;
  // The default is a third of the height, held between 10 and 48: a height of 80 gives 26, 200
  // gives 48 and 24 gives 10.
  const int size = picture.value("labelSize", std::max(10, std::min(surface->h / 3, 48)));
  const Colour colour = parseColour(picture.value("labelColour", "#3b2412"));
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font(size), text.c_str(), {colour.r, colour.g, colour.b, colour.a},
                                                         static_cast<Uint32>(surface->w));
  if (rendered == nullptr) throw std::runtime_error(std::string("cannot draw a label: ") + TTF_GetError());
  // The text block is centred as a whole, then shifted by labelX and labelY.
  SDL_Rect place{(surface->w - rendered->w) / 2 + picture.value("labelX", 0),
                 (surface->h - rendered->h) / 2 + picture.value("labelY", 0), rendered->w, rendered->h};
  // Without blending, the transparent pixels around the letters would replace the shapes below.
  SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(rendered, nullptr, surface, &place);
  SDL_FreeSurface(rendered);
}

namespace {

// The stream keeps only a pointer to the vector, which therefore has to stay in place until the
// stream is closed.
SDL_RWops* vectorStream(std::vector<std::uint8_t>& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  stream->size = vectorSize;
  stream->seek = vectorSeek;
  stream->write = vectorWrite;
  stream->read = nullptr;
  stream->close = vectorClose;
  stream->hidden.unknown.data1 = &bytes;
  return stream;
}

}  // namespace

std::vector<std::uint8_t> encodePng(SDL_Surface* surface) {
  std::vector<std::uint8_t> bytes;
  // The 1 hands the stream over: SDL_image closes it when done, and vectorClose then frees it.
  if (IMG_SavePNG_RW(surface, vectorStream(bytes), 1) != 0)
    throw std::runtime_error(std::string("cannot write PNG: ") + IMG_GetError());
  return bytes;
}

std::vector<std::uint8_t> encodeJpeg(SDL_Surface* surface) {
  constexpr int QUALITY = 90;
  std::vector<std::uint8_t> bytes;
  if (IMG_SaveJPG_RW(surface, vectorStream(bytes), 1, QUALITY) != 0)
    throw std::runtime_error(std::string("cannot write JPEG: ") + IMG_GetError());
  return bytes;
}

}  // namespace content
