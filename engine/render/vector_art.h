#pragma once
// VectorArt: one SVG picture, rasterised by SDL2_image (nanosvg inside it) at
// the sizes it is drawn at.
//
// The picture's own size (its root width/height, else its viewBox) is the
// sprite's native size; rasters are made at a scale of screen pixels per
// native pixel rounded up to a step (powers of the square root of two), so a
// sprite drawn at nearly the same size every frame shares one raster and a
// window resize makes at most one new raster per sprite. A raster's sides are
// whole pixels, and the picture is stretched to fill it to every edge (its
// two scales differ by less than a pixel), so a picture that fills its own
// frame leaves no partly covered row or column along a raster's edge.
//
// nanosvg draws paths, basic shapes, fills, strokes and linear and radial
// gradients; it ignores text, filters, masks and clip paths.
#include <map>
#include <string>

#include "engine/core/math.h"

struct SDL_Surface;

namespace eng {

class VectorArt {
 public:
  VectorArt() = default;
  ~VectorArt();
  VectorArt(const VectorArt&) = delete;
  VectorArt& operator=(const VectorArt&) = delete;

  // Takes the SVG text; false (with why) when it is not a usable SVG: no root
  // <svg> element, no closing tag, no positive size, or the loader rejects it.
  // sizeOverride, when positive, replaces the picture's own size.
  bool Parse(const std::string& svgText, Vec2 sizeOverride, std::string& why);

  Vec2 size() const { return size_; }
  // The raster step that covers `scale` screen pixels per native pixel.
  static int StepFor(float scale);
  static float ScaleOfStep(int step);
  bool HasRaster(int step) const { return rasters_.count(step) != 0; }
  // The raster of that step, made now if missing; null when it cannot be.
  SDL_Surface* Raster(int step);
  // The made raster whose step is closest to `step`, preferring larger ones;
  // null when none is made.
  SDL_Surface* NearestRaster(int step, int& foundStep) const;

 private:
  std::string text_;
  Vec2 size_;
  std::map<int, SDL_Surface*> rasters_;
};

// Root element facts of an SVG text: its width and height in pixels (or the
// viewBox's when they are missing). False when there is no root <svg> or no
// positive size.
bool ReadSvgSize(const std::string& svgText, Vec2& size);

}  // namespace eng
