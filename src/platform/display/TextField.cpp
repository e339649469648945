/*
 * Breaks text into lines that fit a box, draws them once into a texture and paints that texture
 * each frame. Setters store their value and call invalidate(), leaving the work for later.
 * layout() computes line positions on first request and keeps them in layout_, where textBounds()
 * and redraw() both read them, so reported bounds and drawn pixels agree. render() calls redraw()
 * only while texture_ is null.
 */
#include "platform/display/TextField.h"

#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/Logger.h"
#include "platform/display/Painter.h"

namespace platform {

namespace {

int measure(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  // Empty text and a failed measurement both give width 0.
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Byte length of the UTF-8 sequence starting with `lead`.
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  // ASCII, but also a stray continuation byte (0x80 to 0xBF), so malformed text still advances by
  // one byte.
  return 1;
}

// Greedy line breaking of one paragraph: at spaces, and inside a word that is wider than a line.
class LineBreaker {
 public:
  LineBreaker(TTF_Font* font, int maxWidth) : font_(font), maxWidth_(maxWidth) {}

  void paragraph(const std::string& text, std::vector<std::pair<std::string, int>>& out) {
    std::string line;
    std::size_t start = 0;
    // An empty paragraph still gets one pass with an empty word, so a blank line is emitted and
    // keeps its height.
    while (start <= text.size()) {
      const std::size_t space = text.find(' ', start);
      const std::string word = text.substr(start, space == std::string::npos ? std::string::npos : space - start);
      const std::string joined = line.empty() ? word : line + " " + word;
      if (measure(font_, joined) <= maxWidth_) {
        line = joined;
      } else {
        if (!line.empty()) out.emplace_back(line, measure(font_, line));
        // A word that would fit a line alone comes back whole and starts the next line; the space
        // at the break is dropped.
        line = splitLongWord(word, out);
      }
      if (space == std::string::npos) break;
      start = space + 1;
    }
    out.emplace_back(line, measure(font_, line));
  }

 private:
  // Emits full lines of a word too wide for one; returns the rest.
  std::string splitLongWord(const std::string& word, std::vector<std::pair<std::string, int>>& out) {
    std::string line;
    for (std::size_t i = 0; i < word.size();) {
      // Capped at the bytes left, for a sequence cut off at the end of the word.
      const std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(word[i])), word.size() - i);
      const std::string longer = line + word.substr(i, n);
      // A line takes at least one character even if that is wider than maxWidth_, so narrow boxes
      // still make progress.
      if (!line.empty() && measure(font_, longer) > maxWidth_) {
        out.emplace_back(line, measure(font_, line));
        line = word.substr(i, n);
      } else {
        line = longer;
      }
      i += n;
    }
    return line;
  }

  TTF_Font* font_;
  int maxWidth_;
};

// The part of the free room that goes before aligned text.
float share(HAlign align) { return align == HAlign::Left ? 0.0f : (align == HAlign::Center ? 0.5f : 1.0f); }
float share(VAlign align) { return align == VAlign::Top ? 0.0f : (align == VAlign::Center ? 0.5f : 1.0f); }

}  // namespace

TextField::TextField(float width, float height, std::string text, std::string fontName, int fontSize, Color color)
    : box_{0, 0, width, height},
      text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      color_(color) {}

void TextField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  invalidate();
}

void TextField::setFontName(std::string name) {
  fontName_ = std::move(name);
  invalidate();
}

void TextField::setFontSize(int size) {
  fontSize_ = size;
  invalidate();
}

void TextField::setColor(Color color) {
  color_ = color;
  invalidate();
}

void TextField::setHAlign(HAlign align) {
  hAlign_ = align;
  invalidate();
}

void TextField::setVAlign(VAlign align) {
  vAlign_ = align;
  invalidate();
}

void TextField::setGlow(std::optional<GlowFilter> glow) {
  glow_ = glow;
  invalidate();
  // The glow's reach is part of drawnBounds(), so the drawn area changes along with the pixels.
  drawnAreaChanged();
}

void TextField::setSize(float width, float height) {
  box_ = {0, 0, std::max(width, 0.0f), std::max(height, 0.0f)};
  invalidate();
  drawnAreaChanged();
}

// Matches the canvas redraw() makes: a 100.5 by 20 box with reach 3 gives {-3, -3, 107, 26}.
Rectangle TextField::drawnBounds() const {
  const float reach = glow_ ? static_cast<float>(glow_->reach()) : 0;
  return {-reach, -reach, std::ceil(box_.width) + 2 * reach, std::ceil(box_.height) + 2 * reach};
}

Rectangle TextField::textBounds() { return layout().bounds; }

const TextField::Layout& TextField::layout() {
  if (layout_) return *layout_;
  // Set before the early return, so a missing font or empty text is remembered as an empty layout
  // too.
  layout_ = Layout{};
  TTF_Font* font = FontRegistry::getInstance().font(fontName_, fontSize_);
  if (font == nullptr || text_.empty()) return *layout_;

  std::vector<std::pair<std::string, int>> broken;
  LineBreaker breaker(font, static_cast<int>(box_.width));
  std::size_t start = 0;
  while (true) {
    const std::size_t newline = text_.find('\n', start);
    breaker.paragraph(text_.substr(start, newline == std::string::npos ? std::string::npos : newline - start), broken);
    if (newline == std::string::npos) break;
    start = newline + 1;
  }

  Layout& result = *layout_;
  result.lineSkip = TTF_FontLineSkip(font);
  const float height = static_cast<float>(result.lineSkip * static_cast<int>(broken.size()));
  // Negative when the text is taller than the box: 60 of text centred in 50 starts at -5, and
  // redraw() clips the overflow.
  const float top = std::round((box_.height - height) * share(vAlign_));
  // Starts inverted so that the lines set both ends: widths 60 and 40 centred in 100 begin at 20
  // and 30, giving left 20 and right 80.
  float left = box_.width, right = 0;
  for (auto& [text, width] : broken) {
    const float x = std::round((box_.width - static_cast<float>(width)) * share(hAlign_));
    left = std::min(left, x);
    right = std::max(right, x + static_cast<float>(width));
    result.lines.push_back({std::move(text), x});
  }
  result.bounds = {left, top, std::max(right - left, 0.0f), height};
  return result;
}

void TextField::redraw() {
  const Layout& lines = layout();
  TTF_Font* font = FontRegistry::getInstance().font(fontName_, fontSize_);
  // Kept in a field because render() must shift the texture by the same amount.
  padding_ = glow_ ? glow_->reach() : 0;
  const int w = static_cast<int>(std::ceil(box_.width)), h = static_cast<int>(std::ceil(box_.height));
  if (font == nullptr || lines.lines.empty() || w <= 0 || h <= 0) {
    // A zero-sized texture instead of null keeps render() from calling redraw() again every frame.
    texture_ = Texture::empty(0, 0);
    return;
  }

  auto canvas = Texture::empty(w + 2 * padding_, h + 2 * padding_);
  SDL_Surface* target = canvas->surface();
  const SDL_Rect inBox{padding_, padding_, w, h};
  // Confines overlong text to the box, out of the glow's margin; the clip is lifted before the
  // glow is applied.
  SDL_SetClipRect(target, &inBox);
  const SDL_Color ink{static_cast<Uint8>(color_ >> 16), static_cast<Uint8>(color_ >> 8), static_cast<Uint8>(color_),
                      255};
  float y = lines.bounds.y;
  for (const Line& line : lines.lines) {
    if (SDL_Surface* rendered = line.text.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.text.c_str(), ink)) {
      SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);  // straight copy onto the transparent canvas
      SDL_Rect at{padding_ + static_cast<int>(line.x), padding_ + static_cast<int>(std::round(y)), rendered->w,
                  rendered->h};
      SDL_BlitSurface(rendered, nullptr, target, &at);
      SDL_FreeSurface(rendered);
    }
    // Advances for blank lines too, which are laid out but not rendered.
    y += static_cast<float>(lines.lineSkip);
  }
  SDL_SetClipRect(target, nullptr);
  if (glow_) glow_->applyTo(target);
  texture_ = canvas;
}

void TextField::render(Painter& painter) {
  if (!texture_) redraw();
  if (!texture_->valid()) return;
  const Rectangle& region = texture_->region();
  const float pad = static_cast<float>(padding_);
  // Moves the padding outside the origin: with padding 3, texture pixel (3, 3) lands on the box's
  // corner (0, 0).
  painter.drawTexture(*texture_, region, {-pad, -pad, region.width, region.height});
}

void TextField::dispose() {
  texture_.reset();
  DisplayObject::dispose();
}

}  // namespace platform
