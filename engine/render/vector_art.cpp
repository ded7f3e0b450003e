#include "engine/render/vector_art.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng {

namespace {

constexpr int kMinStep = -14;  // 1/128 of the native size
constexpr int kMaxStep = 8;    // 16 times it
constexpr int kMaxSide = 4096;

// Where attribute `name` stands in the tag text: from the blank before its
// name to its closing quote. Not found (npos) when it is absent or its value
// is not quoted to the end.
struct AttributeSpan {
  size_t begin = std::string::npos;  // the blank before the name
  size_t open = 0, close = 0;        // the value's quotes
};
AttributeSpan FindAttribute(const std::string& tag, const std::string& name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string::npos) {
    bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t eq = tag.find_first_not_of(" \t\r\n", at + name.size());
    if (startsWord && eq != std::string::npos && tag[eq] == '=') {
      size_t open = tag.find_first_of("\"'", eq + 1);
      if (open == std::string::npos) return {};
      size_t close = tag.find(tag[open], open + 1);
      if (close == std::string::npos) return {};
      return {at - 1, open, close};
    }
    at += name.size();
  }
  return {};
}

// The value of attribute `name` inside the tag text, "" when absent.
std::string Attribute(const std::string& tag, const std::string& name) {
  AttributeSpan span = FindAttribute(tag, name);
  return span.begin == std::string::npos ? "" : tag.substr(span.open + 1, span.close - span.open - 1);
}

// A length in pixels ("96", "96px"); 0 for anything else (percentages, units).
float PixelLength(const std::string& text) {
  if (text.empty()) return 0;
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  std::string unit(end);
  return (unit.empty() || unit == "px") && std::isfinite(v) ? v : 0;
}

SDL_Surface* ToArgb(SDL_Surface* loaded) {
  if (!loaded) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return converted;
}

// The tag text without attribute `name` (found as Attribute finds it).
std::string WithoutAttribute(std::string tag, const std::string& name) {
  AttributeSpan span = FindAttribute(tag, name);
  if (span.begin == std::string::npos) return tag;
  return tag.erase(span.begin, span.close + 1 - span.begin);
}

// The SVG text with its root sized w x h and its picture stretched to fill
// that exactly. The loader scales a picture by one factor, the smaller of
// the two that fit it into the size asked for; a raster's sides are whole
// pixels rounded up from the drawn size, so one side was always left with a
// last row or column only partly covered, a faint line of whatever lies
// behind along the edge of a backdrop or ground tile. Stretched, the two
// factors differ by less than a pixel over the picture.
std::string FittedText(const std::string& text, int w, int h) {
  size_t open = text.find("<svg");
  size_t close = open == std::string::npos ? open : text.find('>', open);
  Vec2 own;
  if (close == std::string::npos || !ReadSvgSize(text, own)) return text;
  std::string tag = text.substr(open, close - open);
  bool hasViewBox = !Attribute(tag, "viewBox").empty();
  for (const char* name : {"width", "height", "preserveAspectRatio"}) tag = WithoutAttribute(tag, name);
  tag += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" preserveAspectRatio=\"none\"";
  if (!hasViewBox) tag += " viewBox=\"0 0 " + std::to_string(own.x) + " " + std::to_string(own.y) + "\"";
  return text.substr(0, open) + tag + text.substr(close);
}

SDL_Surface* Rasterize(const std::string& svgText, int w, int h) {
  std::string text = FittedText(svgText, w, h);
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return ToArgb(s);
}

}  // namespace

bool ReadSvgSize(const std::string& svgText, Vec2& size) {
  size_t open = svgText.find("<svg");
  if (open == std::string::npos) return false;
  size_t close = svgText.find('>', open);
  if (close == std::string::npos) return false;
  std::string tag = svgText.substr(open, close - open);
  size = {PixelLength(Attribute(tag, "width")), PixelLength(Attribute(tag, "height"))};
  if (size.x > 0 && size.y > 0) return true;
  std::string box = Attribute(tag, "viewBox");
  float v[4] = {0, 0, 0, 0};
  const char* p = box.c_str();
  for (float& f : v) {
    char* end = nullptr;
    f = std::strtof(p, &end);
    if (end == p) return false;
    p = end;
    while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
  }
  size = {v[2], v[3]};
  return size.x > 0 && size.y > 0;
}

VectorArt::~VectorArt() {
  for (auto& [step, s] : rasters_) SDL_FreeSurface(s);
}

bool VectorArt::Parse(const std::string& svgText, Vec2 sizeOverride, std::string& why) {
  if (svgText.find("</svg>") == std::string::npos) {
    why = "no closing </svg>";
    return false;
  }
  Vec2 own;
  if (!ReadSvgSize(svgText, own)) {
    why = "no root <svg> element with a positive width and height or viewBox";
    return false;
  }
  text_ = svgText;
  size_ = sizeOverride.x > 0 && sizeOverride.y > 0 ? sizeOverride : own;
  // A tiny raster proves the loader accepts the text before anything is drawn.
  SDL_Surface* probe = Rasterize(text_, 2, 2);
  if (!probe) {
    why = std::string("the SVG loader rejects it: ") + IMG_GetError();
    return false;
  }
  SDL_FreeSurface(probe);
  return true;
}

int VectorArt::StepFor(float scale) {
  if (!(scale > 0) || !std::isfinite(scale)) return 0;
  // Slightly under a step counts as that step, so float noise at exactly a
  // step never jumps to the next one.
  int step = static_cast<int>(std::ceil(2 * std::log2(scale) - 1e-3f));
  return std::clamp(step, kMinStep, kMaxStep);
}

float VectorArt::ScaleOfStep(int step) { return std::exp2(step / 2.0f); }

SDL_Surface* VectorArt::Raster(int step) {
  step = std::clamp(step, kMinStep, kMaxStep);
  auto it = rasters_.find(step);
  if (it != rasters_.end()) return it->second;
  // A picture that would pass the largest side is made as large as fits,
  // keeping its shape, and drawn a little soft rather than cut.
  float scale = std::min({ScaleOfStep(step), kMaxSide / size_.x, kMaxSide / size_.y});
  int w = std::clamp(static_cast<int>(std::ceil(size_.x * scale)), 1, kMaxSide);
  int h = std::clamp(static_cast<int>(std::ceil(size_.y * scale)), 1, kMaxSide);
  SDL_Surface* s = Rasterize(text_, w, h);
  if (s) rasters_[step] = s;
  return s;
}

SDL_Surface* VectorArt::NearestRaster(int step, int& foundStep) const {
  auto up = rasters_.lower_bound(step);
  if (up != rasters_.end()) {
    foundStep = up->first;
    return up->second;
  }
  if (rasters_.empty()) return nullptr;
  foundStep = rasters_.rbegin()->first;
  return rasters_.rbegin()->second;
}

}  // namespace eng
