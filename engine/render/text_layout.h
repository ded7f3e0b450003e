#pragma once
// Text layout: breaking a UTF-8 text into lines at a pixel size, measuring
// it, choosing a best-fit size, and rasterising the lines into a surface.
//
// Lines break at "\n" always and, when a wrap width is given, between words
// (at spaces) and between any two CJK characters, keeping closing
// punctuation off the start of a line and opening brackets off its end. A
// word wider than the whole line is broken between characters. Spaces where a
// line wraps are dropped.
//
// Everything is measured with SDL_ttf through FontLibrary: no window or
// renderer is needed.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/fonts.h"

struct SDL_Surface;

namespace eng {

enum class HorizontalAlign { Left, Center, Right };

struct TextLayoutSettings {
  int pixelSize = 14;
  FontStyle style = FontStyle::Normal;
  // > 0: lines wrap at this width in pixels. <= 0: lines break only at "\n".
  float wrapWidth = 0;
  // Multiplies the distance between baselines.
  float lineSpacing = 1;
};

struct LaidOutGlyph {
  char32_t codePoint = 0;
  int face = 0;
  float x = 0;  // pen position from the line's left edge
  float advance = 0;
};

struct LaidOutLine {
  std::vector<LaidOutGlyph> glyphs;
  float width = 0;  // trailing spaces excluded
  std::string Utf8() const;
};

struct TextLayout {
  std::vector<LaidOutLine> lines;
  int pixelSize = 0;
  FontStyle style = FontStyle::Normal;
  float lineHeight = 0;  // distance between baselines
  float fontHeight = 0;  // height of one line of glyphs
  float ascent = 0;      // top of a line to its baseline
  // Height of the first n lines (all lines when n < 0); 0 for no lines.
  float Height(int n = -1) const;
  float Width() const;  // the widest line
  // How many whole lines fit in a box of that height (at least 0).
  int LinesFitting(float boxHeight) const;
};

TextLayout LayoutText(const std::string& utf8, const TextLayoutSettings& settings);

// Whether the text at settings.pixelSize fits a box of size box (pixels):
// every line no wider than the box (with wrapping at the box width when wrap
// is set) and all lines no taller than it.
bool TextFits(const std::string& utf8, TextLayoutSettings settings, Vec2 box, bool wrap);

// The largest pixel size in [minSize, maxSize] at which the text fits box;
// minSize when none does. A reversed range is swapped and sizes are clamped to
// 1..FontLibrary::kMaxPixelSize.
int BestFitSize(const std::string& utf8, TextLayoutSettings settings, int minSize, int maxSize, Vec2 box,
                bool wrap);

// Draws the first maxLines lines (all when < 0) in white onto a new ARGB
// surface blockWidth pixels wide and as tall as those lines, each line
// aligned inside the block. Colour comes later from a texture colour mod.
// The caller frees the surface; null when there is nothing to draw or the
// block would exceed kMaxSurfaceSide.
SDL_Surface* RasterizeText(const TextLayout& layout, int blockWidth, HorizontalAlign align, int maxLines = -1);

constexpr int kMaxSurfaceSide = 8192;

}  // namespace eng
