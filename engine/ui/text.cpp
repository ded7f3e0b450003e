/*
 * Draws a string inside a UI element's rect as one cached texture. Draw converts the rect to
 * screen pixels, asks LayoutFor for the line layout, has the painter rasterise it under a key,
 * then maps the bitmap back to local units and through the matrix to the screen. Sizing and line
 * breaking are done in pixels, while placement is done in local units, so pixelsPerUnit links the
 * two.
 */
#include "engine/ui/text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"

namespace eng {

ENG_REGISTER_COMPONENT(Text);

namespace {

HorizontalAlign HorizontalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter:
      return HorizontalAlign::Center;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight:
      return HorizontalAlign::Right;
    default:
      return HorizontalAlign::Left;
  }
}

// 0 top, 1 middle, 2 bottom.
int VerticalOf(TextAnchor a) { return static_cast<int>(a) / 3; }

// Rounds to the nearest whole pixel, at least 1: 14 units at 1.5 pixels per unit give 21.
int ToPixels(float units, float pixelsPerUnit) {
  return std::clamp(static_cast<int>(std::lround(units * pixelsPerUnit)), 1, FontLibrary::kMaxPixelSize);
}

}  // namespace

int Text::Layout(Vec2 box, float pixelsPerUnit, TextLayout& out, int& visibleLines) const {
  bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  TextLayoutSettings settings;
  settings.style = fontStyle;
  settings.lineSpacing = lineSpacing;
  if (resizeTextForBestFit) {
    settings.pixelSize = BestFitSize(text, settings, ToPixels(resizeTextMinSize, pixelsPerUnit),
                                     ToPixels(resizeTextMaxSize, pixelsPerUnit), box, wrap);
  } else {
    settings.pixelSize = ToPixels(static_cast<float>(fontSize), pixelsPerUnit);
  }
  // A wrapWidth of 0 means no wrapping, so a zero-width box that should wrap is raised to a tiny
  // positive width.
  settings.wrapWidth = wrap ? std::max(box.x, 0.001f) : 0;
  out = LayoutText(text, settings);
  visibleLines = verticalOverflow == VerticalWrapMode::Truncate ? out.LinesFitting(box.y)
                                                                 : static_cast<int>(out.lines.size());
  return settings.pixelSize;
}

const Text::LayoutMemo& Text::LayoutFor(Vec2 box, float pixelsPerUnit) {
  // Each field that Layout reads must be part of this string, or a change to it would keep showing
  // the stale layout. The text goes last so that a "|" inside it can't be mistaken for a separator
  // between the numbers.
  std::string inputs = std::to_string(box.x) + "|" + std::to_string(box.y) + "|" + std::to_string(pixelsPerUnit) +
                       "|" + std::to_string(fontSize) + "|" + std::to_string(static_cast<int>(fontStyle)) + "|" +
                       std::to_string(lineSpacing) + "|" + std::to_string(static_cast<int>(horizontalOverflow)) +
                       std::to_string(static_cast<int>(verticalOverflow)) + std::to_string(resizeTextForBestFit) +
                       "|" + std::to_string(resizeTextMinSize) + "|" + std::to_string(resizeTextMaxSize) + "|" + text;
  if (inputs != memo_.inputs) {
    memo_.inputs = std::move(inputs);
    memo_.pixelSize = Layout(box, pixelsPerUnit, memo_.layout, memo_.visibleLines);
  }
  return memo_;
}

void Text::Draw(Painter& painter, const GraphicDrawContext& ctx) {
  const Rect& r = ctx.rect;
  // The negated comparisons also reject NaN sizes, which a plain "<= 0" would let through.
  if (!(r.width > 0) || !(r.height > 0) || text.empty()) return;
  // Screen pixels per local unit, from the area scale of the matrix.
  float pixelsPerUnit = std::sqrt(std::fabs(ctx.toScreen.Det()));
  if (!(pixelsPerUnit > 1e-4f) || !std::isfinite(pixelsPerUnit)) return;
  Vec2 box = r.size() * pixelsPerUnit;
  if (box.x > kMaxSurfaceSide || box.y > kMaxSurfaceSide) return;

  const LayoutMemo& memo = LayoutFor(box, pixelsPerUnit);
  const TextLayout& layout = memo.layout;
  int visible = memo.visibleLines, pixelSize = memo.pixelSize;
  if (visible <= 0) return;
  HorizontalAlign h = HorizontalOf(alignment);
  // An unwrapped line can be wider than the box; the bitmap then grows to hold it instead of
  // cutting it off.
  int blockWidth = static_cast<int>(std::ceil(std::max(box.x, layout.Width())));
  // Colour and alpha are left out of the key because they are applied when the texture is drawn,
  // so a fade reuses the same bitmap.
  std::string key = std::to_string(pixelSize) + "|" + std::to_string(blockWidth) + "|" +
                    std::to_string(static_cast<int>(h)) + "|" + std::to_string(visible) + "|" +
                    std::to_string(static_cast<int>(fontStyle)) + "|" + std::to_string(lineSpacing) + "|" +
                    std::to_string(static_cast<int>(box.x)) + "|" + text;
  int tw = 0, th = 0;
  SDL_Texture* texture = painter.CachedTexture(
      instanceId(), key, [&] { return RasterizeText(layout, blockWidth, h, visible); }, tw, th);
  if (!texture || tw <= 0 || th <= 0) return;

  // Place the block in the rect (pixels from the rect's top-left), then back
  // into local units.
  float left = 0;
  // Goes negative when the block is wider than the box: 100 and 140 pixels give -20, so the text
  // sticks out equally on both sides.
  if (h == HorizontalAlign::Center) left = (box.x - tw) / 2;
  else if (h == HorizontalAlign::Right) left = box.x - tw;
  float top = 0;
  int v = VerticalOf(alignment);
  if (v == 1) top = (box.y - th) / 2;
  else if (v == 2) top = box.y - th;
  float x0 = r.xMin() + left / pixelsPerUnit, x1 = x0 + tw / pixelsPerUnit;
  // Local y points up while top counts down from the upper edge, hence the subtraction from yMax.
  float y1 = r.yMax() - top / pixelsPerUnit, y0 = y1 - th / pixelsPerUnit;
  Quad q = RectQuad(ctx.toScreen, x0, y0, x1, y1);
  // Unrotated text lands on whole pixels so glyphs stay crisp.
  if (NearlyEqual(ctx.toScreen.b, 0) && NearlyEqual(ctx.toScreen.c, 0)) {
    // q[3] is the top-left corner. The whole quad shifts by that corner's rounding error (120.4
    // moves by -0.4), which keeps its size unchanged.
    Vec2 snap{std::round(q[3].x) - q[3].x, std::round(q[3].y) - q[3].y};
    for (Vec2& p : q) p += snap;
  }
  Color c = drawColor();
  c.a *= ctx.alpha;
  painter.Draw(texture, q, QuadUv::Full(), c);
}

}  // namespace eng
