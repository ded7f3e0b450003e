#pragma once
// Helpers for reading back what the headless renderer drew.
#include <SDL.h>

#include <functional>

#include "engine/render/render_system.h"

namespace eng::test {

// A copy of the world drawn as it stands, with pixel access; frees itself.
// Headless frames are not drawn unless asked, so the probe asks for one.
class FrameProbe {
 public:
  explicit FrameProbe(RenderSystem& r) : s_((r.RenderNow(), r.CaptureFrame())) {}
  ~FrameProbe() {
    if (s_) SDL_FreeSurface(s_);
  }
  FrameProbe(const FrameProbe&) = delete;
  FrameProbe& operator=(const FrameProbe&) = delete;
  bool ok() const { return s_ != nullptr; }
  int width() const { return s_ ? s_->w : 0; }
  int height() const { return s_ ? s_->h : 0; }
  Pixel At(int x, int y) const {
    if (!s_ || x < 0 || y < 0 || x >= s_->w || y >= s_->h) return {};
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s_->pixels) + y * s_->pitch);
    Uint8 r, g, b, a;
    SDL_GetRGBA(row[x], s_->format, &r, &g, &b, &a);
    return {r, g, b, a};
  }
  // Pixels in [x0,x1) x [y0,y1) for which pred holds.
  int Count(int x0, int y0, int x1, int y1, const std::function<bool(Pixel)>& pred) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (pred(At(x, y))) ++n;
    return n;
  }

 private:
  SDL_Surface* s_;
};

inline bool Near(Pixel p, int r, int g, int b, int tolerance = 12) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

}  // namespace eng::test
