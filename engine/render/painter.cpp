#include "engine/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace eng {

namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

bool Finite(const Quad& q) {
  for (const Vec2& p : q)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

constexpr float kMaxPiecePixels = 192;
constexpr int kMaxPieces = 16;

// Corners bottom-left a, bottom-right b, top-right c, top-left d; s runs
// left to right and t bottom to top.
Vec2 Bilinear(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float s, float t) {
  Vec2 bottom = a + (b - a) * s, top = d + (c - d) * s;
  return bottom + (top - bottom) * t;
}

int PiecesFor(const Quad& q) {
  float side = std::max((q[1] - q[0]).Length(), (q[3] - q[0]).Length());
  return std::clamp(static_cast<int>(std::ceil(side / kMaxPiecePixels)), 1, kMaxPieces);
}

// The triangles of a grid of pieces, each piece split along its diagonal
// from corner a to corner e.
//
// SDL's software renderer takes two triangles in a row that make up an
// axis-aligned rectangle for a scaled copy of it, and rounds the copy's
// corner and size to whole pixels each on its own, so neighbouring pieces
// (and sprites laid edge to edge) drawn that way miss each other by up to a
// pixel and the background shows through as a line along the grid; whether
// it takes a pair depends on the order of the corners on screen, so on the
// sprite's mirroring, scale and position. Triangles that share their corners
// are filled edge to edge. So no two triangles in a row share an edge here:
// the lower triangles of all pieces come first, then a triangle with no area
// (it fills nothing), then the upper ones, and every piece is filled as
// triangles whatever its orientation.
std::vector<int> PieceTriangles(int pieces) {
  std::vector<int> lower, upper;
  lower.reserve(pieces * pieces * 3 + 3);
  upper.reserve(pieces * pieces * 3);
  for (int row = 0; row < pieces; ++row)
    for (int col = 0; col < pieces; ++col) {
      int a = row * (pieces + 1) + col, b = a + 1, d = a + pieces + 1, e = d + 1;
      lower.insert(lower.end(), {a, b, e});
      upper.insert(upper.end(), {a, e, d});
    }
  lower.insert(lower.end(), {0, 0, 0});
  lower.insert(lower.end(), upper.begin(), upper.end());
  return lower;
}

}  // namespace

QuadUv QuadUv::Sub(float u0, float v0, float u1, float v1) {
  // v0/v1 count from the bottom; texture rows count from the top.
  QuadUv r;
  r.uv = {Vec2{u0, 1 - v0}, Vec2{u1, 1 - v0}, Vec2{u1, 1 - v1}, Vec2{u0, 1 - v1}};
  return r;
}

void QuadUv::FlipX() {
  for (Vec2& p : uv) p.x = 1 - p.x;
}

void QuadUv::FlipY() {
  for (Vec2& p : uv) p.y = 1 - p.y;
}

Painter::Painter(SDL_Renderer* renderer, TextureCache& cache, int width, int height)
    : renderer_(renderer), cache_(cache), width_(width), height_(height) {}

void Painter::Fill(const Quad& q, Color c) { Draw(nullptr, q, QuadUv::Full(), c); }

void Painter::Draw(SDL_Texture* texture, const Quad& quad, const QuadUv& quadUv, Color c) {
  if (!renderer_ || c.a <= 0 || !Finite(quad) || !Visible(quad)) return;
  SDL_Color color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  // SDL's software triangle filler maps the texture wrongly on triangles a
  // few hundred pixels large (a full-screen picture shows its lower right
  // half shifted), so a large textured quad is drawn as a grid of pieces.
  int pieces = texture ? PiecesFor(quad) : 1;
  std::vector<SDL_Vertex> v;
  v.reserve((pieces + 1) * (pieces + 1));
  for (int row = 0; row <= pieces; ++row)
    for (int col = 0; col <= pieces; ++col) {
      float s = static_cast<float>(col) / pieces, t = static_cast<float>(row) / pieces;
      Vec2 p = Bilinear(quad[0], quad[1], quad[2], quad[3], s, t);
      Vec2 tex = Bilinear(quadUv.uv[0], quadUv.uv[1], quadUv.uv[2], quadUv.uv[3], s, t);
      v.push_back(SDL_Vertex{{p.x, p.y}, color, {tex.x, tex.y}});
    }
  std::vector<int> indices = PieceTriangles(pieces);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                         static_cast<int>(indices.size())) != 0) {
    static WarnOnce warned;
    warned(std::string("render: a quad could not be drawn: ") + SDL_GetError());
  }
}

bool Painter::Visible(const Quad& q) const {
  float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
  for (const Vec2& p : q) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return maxX >= 0 && maxY >= 0 && minX <= width_ && minY <= height_ && maxX - minX > 0 && maxY - minY > 0;
}

SDL_Texture* Painter::SpriteTexture(const std::shared_ptr<Sprite>& sprite) { return cache_.ForSprite(sprite); }

SDL_Texture* Painter::SpriteTexture(const std::shared_ptr<Sprite>& sprite, Vec2 drawnPixels) {
  if (!sprite) return nullptr;
  Vec2 native = sprite->nativeSize();
  float scale = 1;
  if (native.x > 0 && native.y > 0)
    scale = std::max(std::abs(drawnPixels.x) / native.x, std::abs(drawnPixels.y) / native.y);
  return cache_.ForSprite(sprite, scale);
}

SDL_Texture* Painter::CachedTexture(std::uint64_t owner, const std::string& contentKey,
                                    const std::function<SDL_Surface*()>& make, int& w, int& h) {
  return cache_.ForOwner(owner, contentKey, make, w, h, cache_.frame_);
}

// --- TextureCache ------------------------------------------------------------

SDL_Texture* TextureCache::FromSurface(SDL_Surface* s) {
  if (!s || !renderer_) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  if (!t) Log::Warning(std::string("render: cannot make a texture: ") + SDL_GetError());
  else SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

SDL_Texture* TextureCache::ForSprite(const std::shared_ptr<Sprite>& sprite, float scale) {
  if (!sprite) return nullptr;
  int step = 0;
  SDL_Surface* pixels = sprite->RasterFor(scale, rasterising_, step);
  auto key = std::make_pair(sprite, step);
  auto it = sprites_.find(key);
  if (it != sprites_.end()) return it->second;
  SDL_Texture* t = FromSurface(pixels);
  sprites_[key] = t;  // a failure is kept too, so it is not retried every frame
  return t;
}

SDL_Texture* TextureCache::ForOwner(std::uint64_t owner, const std::string& contentKey,
                                    const std::function<SDL_Surface*()>& make, int& w, int& h, long long frame) {
  Owned& o = owned_[owner];
  o.lastFrame = frame;
  if (o.key != contentKey || (!o.texture && o.key.empty())) {
    if (o.texture) SDL_DestroyTexture(o.texture);
    o.texture = nullptr;
    o.w = o.h = 0;
    o.key = contentKey;
    if (SDL_Surface* s = make()) {
      o.texture = FromSurface(s);
      o.w = s->w;
      o.h = s->h;
      SDL_FreeSurface(s);
    }
  }
  w = o.w;
  h = o.h;
  return o.texture;
}

void TextureCache::Sweep(long long frame) {
  for (auto it = owned_.begin(); it != owned_.end();) {
    if (it->second.lastFrame < frame - 1) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = owned_.erase(it);
    } else {
      ++it;
    }
  }
  frame_ = frame + 1;
}

void TextureCache::Clear() {
  for (auto& [sprite, t] : sprites_)
    if (t) SDL_DestroyTexture(t);
  sprites_.clear();
  for (auto& [owner, o] : owned_)
    if (o.texture) SDL_DestroyTexture(o.texture);
  owned_.clear();
}

}  // namespace eng
