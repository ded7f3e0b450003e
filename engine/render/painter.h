#pragma once
// Painter: the one way anything is drawn. Every sprite, image, filled rect and
// text block is a quad through SDL_RenderGeometry, so rotation, mirroring and
// partial fills need no special cases, and the same calls draw to the window
// and to the headless surface.
//
// Coordinates are game-screen pixels: origin at the top left, y down, the
// size given by RenderSystem::SetResolution.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

class Sprite;
class TextureCache;

// Four corners in the order bottom-left, bottom-right, top-right, top-left
// of the picture (as it would be seen unmirrored).
using Quad = std::array<Vec2, 4>;

// Texture coordinates for those corners.
struct QuadUv {
  std::array<Vec2, 4> uv{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};
  static QuadUv Full() { return {}; }
  // The sub-rectangle [u0,u1] x [v0,v1] of the picture, v measured from the
  // bottom as the quad's corners are.
  static QuadUv Sub(float u0, float v0, float u1, float v1);
  void FlipX();
  void FlipY();
};

class Painter {
 public:
  Painter(SDL_Renderer* renderer, TextureCache& cache, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // A flat quad of colour c (alpha blended).
  void Fill(const Quad& q, Color c);
  // A textured quad tinted by c (colour times texture, alpha blended). A null
  // texture draws Fill.
  void Draw(SDL_Texture* texture, const Quad& q, const QuadUv& uv, Color c);
  // The sprite's texture (made on first use by this renderer); null when the
  // sprite has no pixels. An SVG sprite gives its raster for being drawn
  // drawnPixels large on screen (its native size when not given).
  SDL_Texture* SpriteTexture(const std::shared_ptr<Sprite>& sprite);
  SDL_Texture* SpriteTexture(const std::shared_ptr<Sprite>& sprite, Vec2 drawnPixels);
  // A texture made from a surface that `make` draws, kept for `owner` while
  // `contentKey` stays the same and the owner is drawn every frame. Null when
  // make returns null. Its size is returned in w and h.
  SDL_Texture* CachedTexture(std::uint64_t owner, const std::string& contentKey,
                             const std::function<SDL_Surface*()>& make, int& w, int& h);
  // Whether a quad can touch the screen (a cheap bounding-box test).
  bool Visible(const Quad& q) const;

 private:
  SDL_Renderer* renderer_;
  TextureCache& cache_;
  int width_, height_;
};

// Textures a renderer owns, freed before the renderer goes.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of the sprite's raster for `scale` screen pixels per native
  // pixel (see Sprite::RasterFor).
  SDL_Texture* ForSprite(const std::shared_ptr<Sprite>& sprite, float scale = 1);
  // Whether SVG sprites may be rasterised at new sizes in this frame: true in
  // a frame after a scene load or a frame size change, false in play, when a
  // sprite drawn a little larger or smaller uses its nearest raster.
  void SetRasterising(bool on) { rasterising_ = on; }
  SDL_Texture* ForOwner(std::uint64_t owner, const std::string& contentKey, const std::function<SDL_Surface*()>& make,
                        int& w, int& h, long long frame);
  // Frees owner textures not used in the frame given or the one before it.
  void Sweep(long long frame);
  void Clear();
  int ownerTextureCount() const { return static_cast<int>(owned_.size()); }

 private:
  struct Owned {
    std::string key;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    long long lastFrame = 0;
  };
  SDL_Texture* FromSurface(SDL_Surface* s);
  SDL_Renderer* renderer_;
  std::map<std::pair<std::shared_ptr<Sprite>, int>, SDL_Texture*> sprites_;
  bool rasterising_ = true;
  std::map<std::uint64_t, Owned> owned_;
  long long frame_ = 0;
  friend class Painter;
};

}  // namespace eng
