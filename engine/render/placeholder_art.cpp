/*
 * Paints a labelled shape into a fresh surface. DrawPlaceholder measures for each pixel how deep
 * it lies inside the shape and picks clear, border or fill from that one number, then DrawLabel
 * fits the text into the box and blends it on top. Shapes other than ellipse and triangle are
 * treated as rectangles.
 */
#include "engine/render/placeholder_art.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/text_layout.h"

namespace eng {

namespace {

constexpr int kMaxSide = 2048;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// How far inside the shape a pixel centre lies, in pixels (negative outside).
float InsideDistance(PlaceholderShape shape, float x, float y, float w, float h) {
  switch (shape) {
    case PlaceholderShape::Ellipse: {
      float rx = w / 2, ry = h / 2;
      float nx = (x - rx) / rx, ny = (y - ry) / ry;
      // Scaled by the smaller radius, so the depth is exact only along the short axis: in a 100x50
      // ellipse the point (75, 25) has nx 0.5 and gets 12.5, though the edge is 25 pixels away.
      // The border is therefore wider at the long ends.
      return (1 - std::sqrt(nx * nx + ny * ny)) * std::min(rx, ry);
    }
    case PlaceholderShape::Triangle: {
      // Apex at the top middle, base along the bottom edge.
      float base = h - y;
      // Length of a slanted side; dividing by it turns the products below into pixels. For 60x40
      // it is 50, and at (30, 20) both sides give (1200 - 600) / 50 = 12.
      float slope = std::sqrt(h * h + (w / 2) * (w / 2));
      float left = (h * (x - 0) - (w / 2) * (h - y)) / slope;      // distance from the left edge
      float right = (h * (w - x) - (w / 2) * (h - y)) / slope;     // and the right one
      return std::min({base, left, right});
    }
    default:
      return std::min({x, w - x, y, h - y});
  }
}

void DrawLabel(SDL_Surface* target, const PlaceholderArt& art) {
  if (art.label.empty()) return;
  Vec2 box{art.width - 6.0f, art.height - 6.0f};
  if (box.x < 4 || box.y < 4) return;
  TextLayoutSettings settings;
  settings.style = FontStyle::Bold;
  settings.pixelSize = BestFitSize(art.label, settings, 6, std::max(6, art.height / 2), box, true);
  settings.wrapWidth = box.x;
  TextLayout layout = LayoutText(art.label, settings);
  SDL_Surface* label = RasterizeText(layout, static_cast<int>(box.x), HorizontalAlign::Center,
                                     layout.LinesFitting(box.y));
  if (!label) return;
  float luminance = 0.299f * art.color.r + 0.587f * art.color.g + 0.114f * art.color.b;
  Uint8 ink = luminance > 0.55f ? 0 : 255;
  // The modulation multiplies the label's colour by ink / 255: 0 makes it black, 255 leaves it as
  // rasterised. Yellow (1, 1, 0) has luminance 0.886 and gets black.
  SDL_SetSurfaceColorMod(label, ink, ink, ink);
  SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
  SDL_Rect at{3, (art.height - label->h) / 2, 0, 0};
  SDL_BlitSurface(label, nullptr, target, &at);
  SDL_FreeSurface(label);
}

}  // namespace

SDL_Surface* DrawPlaceholder(const PlaceholderArt& artIn) {
  PlaceholderArt art = artIn;
  art.width = std::clamp(art.width, 1, kMaxSide);
  art.height = std::clamp(art.height, 1, kMaxSide);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, art.width, art.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  const Uint32 fill = SDL_MapRGBA(s->format, ToByte(art.color.r), ToByte(art.color.g), ToByte(art.color.b),
                                  ToByte(art.color.a));
  const Uint32 border = SDL_MapRGBA(s->format, ToByte(art.color.r * 0.55f), ToByte(art.color.g * 0.55f),
                                    ToByte(art.color.b * 0.55f), ToByte(art.color.a));
  const Uint32 clear = SDL_MapRGBA(s->format, 0, 0, 0, 0);
  const float borderWidth = std::max(1.0f, std::min(art.width, art.height) / 16.0f);
  SDL_LockSurface(s);
  for (int y = 0; y < art.height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < art.width; ++x) {
      float d = InsideDistance(art.shape, x + 0.5f, y + 0.5f, static_cast<float>(art.width),
                               static_cast<float>(art.height));
      row[x] = d < 0 ? clear : (d < borderWidth ? border : fill);
    }
  }
  SDL_UnlockSurface(s);
  // Blitting needs an unlocked surface, so the label waits until the pixels are written.
  DrawLabel(s, art);
  return s;
}

}  // namespace eng
