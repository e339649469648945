/*
 * Draws a line as one rotated quad: lineTo(30, 40) makes it 50 long, rounded to whole units, and
 * turns the whole sprite, while the quad's height is the thickness.
 */
#include "view/gameobj/Line.h"

#include <cmath>

#include "platform/display/Image.h"

namespace velku {

namespace {
constexpr float DEFAULT_THICKNESS = 3;
}  // namespace

Line::Line(platform::Color color) : bar_(std::make_shared<platform::Quad>(1, DEFAULT_THICKNESS, color)) { addChild(bar_); }

void Line::lineTo(float dx, float dy) {
  bar_->setWidth(std::round(std::hypot(dx, dy)));
  setRotation(std::atan2(dy, dx));
}

float Line::thickness() const { return bar_->height(); }

void Line::setThickness(float thickness) { bar_->setHeight(thickness); }

}  // namespace velku
