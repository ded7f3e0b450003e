#pragma once
// Sprite: a picture by id from the sprite table (content/sprites/sprites.json).
//
// A table entry is an SVG picture, an image file or a placeholder drawn
// procedurally (a rect, ellipse or triangle of one colour, with an optional
// short label), so every sprite id the game uses shows as something
// recognisable before its art exists:
//   {"pixelsPerUnit": 100,
//    "sprites": {
//      "hero_trunk": {"svg": "hero/standart_trunk.svg", "pivot": [0.5, 0.5]},
//      "legs_walk_0": {"svg": "hero/legs_walk_0.svg", "sheet": "legs"},
//      "icon_big": {"svg": "icons/boss.svg", "size": [128, 128]},
//      "cat_idle": {"file": "cat_idle.png", "pixelsPerUnit": 64, "pivot": [0.5, 0]},
//      "coin": {"shape": "ellipse", "color": "#f5c518", "size": [32, 32], "label": "$"}}}
// "file" and "svg" paths are relative to content/sprites/ (the house style of
// the SVG art is in content/art/README.md). An unknown id, a broken entry or a
// missing or malformed file loads (with a warning) as a magenta placeholder
// labelled with the id, so one bad id never stops a scene from loading.
//
// An SVG sprite's native size is its picture's width and height (or "size");
// it is rasterised at the size it is drawn on screen (see VectorArt and
// Painter::SpriteTexture). Sprites of one "sheet" (the frames an animator
// swaps) are rasterised together, so a swap in play never rasterises.
//
// Pixels are read lazily on first use and kept as a CPU surface; textures are
// made from it by the renderer that draws it, so loading sprites is safe
// headless and before any window exists.
#include <map>
#include <memory>
#include <string>

#include <vector>

#include "engine/core/math.h"
#include "engine/render/vector_art.h"

struct SDL_Surface;

namespace eng {

enum class PlaceholderShape { Rect, Ellipse, Triangle };

struct PlaceholderArt {
  PlaceholderShape shape = PlaceholderShape::Rect;
  Color color = Color::White();
  int width = 32;  // pixels
  int height = 32;
  std::string label;
};

class Sprite {
 public:
  // The sprite of that id from the current content folder's table; cached
  // per id. Never null (see the header comment for what stands in).
  static std::shared_ptr<Sprite> Load(const std::string& id);
  static std::shared_ptr<Sprite> MakePlaceholder(const std::string& id, const PlaceholderArt& art,
                                                 float pixelsPerUnit = 100);
  static std::shared_ptr<Sprite> MakeFromFile(const std::string& id, const std::string& path,
                                              float pixelsPerUnit = 100);
  // An SVG picture; sizeOverride, when positive, replaces its own size.
  static std::shared_ptr<Sprite> MakeFromSvg(const std::string& id, const std::string& path,
                                             float pixelsPerUnit = 100, Vec2 sizeOverride = {});
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  const std::string& id() const { return id_; }
  // A file or SVG sprite turns into the stand-in when its file is first read
  // (nativeSize, surface, RasterFor) and cannot be used.
  bool isPlaceholder() const { return isPlaceholder_; }
  bool isVector() const { return vector_ != nullptr; }
  const PlaceholderArt& placeholder() const { return art_; }
  const std::string& imagePath() const { return path_; }
  // Pixels per world unit when drawn by a SpriteRenderer.
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The point the sprite is placed by, 0..1 from its bottom left.
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p) { pivot_ = p; }
  // Size in pixels (UI native size). Reads the image on first call.
  Vec2 nativeSize();
  // Size in world units: nativeSize / pixelsPerUnit.
  Vec2 worldSize();
  // The pixels (ARGB8888), owned by the sprite; null only when even the
  // stand-in cannot be drawn (out of memory).
  // For SVG sprites that is the raster at native size.
  SDL_Surface* surface();
  // Pixels for drawing at `scale` screen pixels per native pixel, and the
  // raster step they are (0 for sprites that are not vectors: their one
  // surface). A missing step is rasterised only when mayRasterise is true or
  // the sprite has no raster yet; otherwise the nearest made one stands in.
  SDL_Surface* RasterFor(float scale, bool mayRasterise, int& step);
  // The sprites rasterised with this one at every step it is made at.
  void SetSheet(std::shared_ptr<std::vector<std::weak_ptr<Sprite>>> sheet) { sheet_ = std::move(sheet); }

 private:
  Sprite() = default;
  void LoadSurface();
  void LoadVector();
  void BecomeStandIn(const std::string& why);
  std::string id_;
  bool isPlaceholder_ = true;
  PlaceholderArt art_;
  std::string path_;
  float pixelsPerUnit_ = 100;
  Vec2 pivot_{0.5f, 0.5f};
  SDL_Surface* surface_ = nullptr;
  bool surfaceTried_ = false;
  std::unique_ptr<VectorArt> vector_;
  bool vectorTried_ = false;
  Vec2 sizeOverride_;
  std::shared_ptr<std::vector<std::weak_ptr<Sprite>>> sheet_;
};

// The parsed sprite table of one content folder.
class SpriteTable {
 public:
  // Reads table text; entries that cannot be read are skipped with a warning
  // naming them. baseDir is where file entries are looked up.
  static SpriteTable Parse(const std::string& jsonText, const std::string& baseDir);
  // The table of content/sprites/sprites.json under contentDir, read once.
  static SpriteTable& ForContent(const std::string& contentDir);

  // The sprite for id, built on first request; the missing placeholder for
  // an unknown id.
  std::shared_ptr<Sprite> Get(const std::string& id);
  bool Has(const std::string& id) const { return entries_.count(id) != 0; }
  int size() const { return static_cast<int>(entries_.size()); }

  // The stand-in for an id with no usable entry.
  static std::shared_ptr<Sprite> MissingPlaceholder(const std::string& id);

 private:
  struct Entry {
    bool file = false;
    bool svg = false;
    std::string path;
    std::string sheet;
    Vec2 size;  // SVG only: replaces the picture's own size when set
    PlaceholderArt art;
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
  };
  std::shared_ptr<Sprite> Build(const std::string& id, const Entry& e);
  std::map<std::string, Entry> entries_;
  std::map<std::string, std::shared_ptr<Sprite>> built_;
};

// Parses "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1. False on anything else.
bool ParseColorText(const std::string& text, Color& out);

}  // namespace eng
