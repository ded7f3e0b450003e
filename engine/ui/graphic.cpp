/*
 * Multiplies colours channel by channel, alpha included, without clamping, and maps rect corners
 * through a matrix.
 */
#include "engine/ui/graphic.h"

namespace eng {

Color Graphic::drawColor() const { return Multiply(color, tint_); }

// Image::Draw measures edges 0-1 and 0-3 as width and height, so the corner order matters.
Quad RectQuad(const Affine2& m, float x0, float y0, float x1, float y1) {
  return {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace eng
