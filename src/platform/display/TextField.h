#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Texture.h"

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Text in a box: broken at "\n", wrapped at spaces (or anywhere in a word too long for a line),
// aligned in the box and cut to it. The text is drawn into one texture that is made again only
// when the text or its format changes. The box is the field's size for bounds and touches.
class TextField : public DisplayObject {
 public:
  TextField(float width, float height, std::string text = "", std::string fontName = FontRegistry::DEFAULT_FONT,
            int fontSize = 12, Color color = 0x000000);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::string& fontName() const { return fontName_; }
  void setFontName(std::string name);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);
  Color color() const { return color_; }
  void setColor(Color color);
  HAlign hAlign() const { return hAlign_; }
  void setHAlign(HAlign align);
  VAlign vAlign() const { return vAlign_; }
  void setVAlign(VAlign align);
  const std::optional<GlowFilter>& glow() const { return glow_; }
  void setGlow(std::optional<GlowFilter> glow);

  // Width and height are the box, not a scale.
  void setSize(float width, float height);
  void setWidth(float value) override { setSize(value, box_.height); }
  void setHeight(float value) override { setSize(box_.width, value); }

  // Where the laid-out text lies in the box.
  Rectangle textBounds();

  void render(Painter& painter) override;
  // The box and the glow's reach around it.
  Rectangle drawnBounds() const override;
  void dispose() override;

 protected:
  Rectangle localBounds() const override { return box_; }

 private:
  struct Line {
    std::string text;
    float x = 0;  // left edge in the box
  };
  struct Layout {
    std::vector<Line> lines;
    int lineSkip = 0;
    Rectangle bounds;
  };

  void invalidate() {
    texture_.reset();
    layout_.reset();
  }
  const Layout& layout();
  void redraw();

  Rectangle box_;
  std::string text_, fontName_;
  int fontSize_;
  Color color_;
  HAlign hAlign_ = HAlign::Center;
  VAlign vAlign_ = VAlign::Center;
  std::optional<GlowFilter> glow_;
  std::optional<Layout> layout_;
  std::shared_ptr<Texture> texture_;
  int padding_ = 0;  // room around the box for the glow
};

}  // namespace platform
