#include "engine/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/placeholder_art.h"

namespace eng {

namespace {

const Color kMissingColor{1, 0, 1, 1};

// The running engine's directory wins, then the build-time one, then a relative "content". It is
// worked out again on each Sprite::Load, so a load made before the engine exists can use a
// different table from later ones.
std::string CurrentContentDir() {
  if (Engine::exists() && !Engine::current().contentDir().empty()) return Engine::current().contentDir();
#ifdef CAT_CONTENT_DIR
  return CAT_CONTENT_DIR;
#else
  return "content";
#endif
}

bool ParseShape(const std::string& name, PlaceholderShape& out) {
  if (name == "rect") out = PlaceholderShape::Rect;
  else if (name == "ellipse") out = PlaceholderShape::Ellipse;
  else if (name == "triangle") out = PlaceholderShape::Triangle;
  else return false;
  return true;
}

// Writes out only on success, so a failed or skipped read leaves the caller's default in place.
bool ReadVec2(const nlohmann::json& j, Vec2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}

// Takes hex text or an array of three or four numbers. Array values are used as they are, neither
// scaled from 0..255 nor clamped, and a missing fourth gives alpha 1.
bool ParseColorJson(const nlohmann::json& j, Color& out) {
  if (j.is_string()) return ParseColorText(j.get<std::string>(), out);
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
  float v[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    v[i] = j[i].get<float>();
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

// Takes ownership of the loaded surface and frees it even when the conversion fails. Null passes
// through, so the result of IMG_Load can be handed straight in; the caller owns what is returned.
SDL_Surface* ToArgb(SDL_Surface* loaded) {
  if (!loaded) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return converted;
}

}  // namespace

bool ParseColorText(const std::string& text, Color& out) {
  // The length check comes first because it keeps every text[i + k] below in range.
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  unsigned v[4] = {0, 0, 0, 255};
  // Each pass reads the two digits after position i. For "#ff8000", i = 0, 2, 4 give 255, 8 * 16 +
  // 0 = 128 and 0, and alpha stays 255, so the colour is about (1, 0.502, 0, 1).
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    unsigned byte = 0;
    for (int k = 1; k <= 2; ++k) {
      char c = text[i + k];
      int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (digit < 0) return false;
      byte = byte * 16 + static_cast<unsigned>(digit);
    }
    v[i / 2] = byte;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

// --- Sprite ----------------------------------------------------------------

std::shared_ptr<Sprite> Sprite::Load(const std::string& id) {
  return SpriteTable::ForContent(CurrentContentDir()).Get(id);
}

std::shared_ptr<Sprite> Sprite::MakePlaceholder(const std::string& id, const PlaceholderArt& art,
                                                float pixelsPerUnit) {
  std::shared_ptr<Sprite> s(new Sprite());
  s->id_ = id;
  s->isPlaceholder_ = true;
  s->art_ = art;
  // The same limits the drawing applies, so the size never changes on first draw.
  s->art_.width = std::clamp(art.width, 1, 2048);
  s->art_.height = std::clamp(art.height, 1, 2048);
  // Zero or a negative value would break the division in worldSize, so it falls back to 100.
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return s;
}

std::shared_ptr<Sprite> Sprite::MakeFromFile(const std::string& id, const std::string& path, float pixelsPerUnit) {
  std::shared_ptr<Sprite> s(new Sprite());
  s->id_ = id;
  s->isPlaceholder_ = false;
  s->path_ = path;
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return s;
}

std::shared_ptr<Sprite> Sprite::MakeFromSvg(const std::string& id, const std::string& path, float pixelsPerUnit,
                                            Vec2 sizeOverride) {
  std::shared_ptr<Sprite> s = MakeFromFile(id, path, pixelsPerUnit);
  // A non-null vector_ is what marks a sprite as SVG; it stays unparsed until LoadVector runs.
  s->vector_ = std::make_unique<VectorArt>();
  s->sizeOverride_ = sizeOverride;
  return s;
}

Sprite::~Sprite() {
  if (surface_) SDL_FreeSurface(surface_);
}

// Switches the sprite to placeholder art in place, so pointers already handed out stay good.
// Dropping vector_ sends later calls down the placeholder path; surface_ is left for LoadSurface
// to draw.
void Sprite::BecomeStandIn(const std::string& why) {
  Log::Warning("sprite '" + id_ + "': cannot read " + path_ + " (" + why + "); drawing a stand-in");
  isPlaceholder_ = true;
  art_ = PlaceholderArt{PlaceholderShape::Rect, kMissingColor, 32, 32, id_};
  vector_.reset();
}

void Sprite::LoadVector() {
  if (vectorTried_ || !vector_) return;
  // Set before the work, so a file that fails is read and warned about once, not on every draw.
  vectorTried_ = true;
  std::string text, why;
  if (!Files::ReadText(path_, text)) why = "no such file";
  else if (vector_->Parse(text, sizeOverride_, why)) return;
  BecomeStandIn(why);
}

// Tries each source in turn, SVG, then image file, then placeholder. A failure calls
// BecomeStandIn, which sets isPlaceholder_, so a failed SVG skips the IMG_Load step and falls
// through to the drawing at the end.
void Sprite::LoadSurface() {
  if (surfaceTried_) return;
  surfaceTried_ = true;
  LoadVector();
  if (vector_) {
    surface_ = vector_->Raster(0);
    if (surface_) surface_ = SDL_DuplicateSurface(surface_);  // the sprite owns its own copy
    if (surface_) return;
    BecomeStandIn(std::string("the SVG cannot be rasterised: ") + IMG_GetError());
  }
  if (!isPlaceholder_) {
    surface_ = ToArgb(IMG_Load(path_.c_str()));
    if (surface_) return;
    BecomeStandIn(IMG_GetError());
  }
  surface_ = DrawPlaceholder(art_);
}

SDL_Surface* Sprite::surface() {
  LoadSurface();
  return surface_;
}

// Picks the raster for a drawing scale and reports its step. Sprites without vector art have just
// one surface, reported as step 0.
SDL_Surface* Sprite::RasterFor(float scale, bool mayRasterise, int& step) {
  step = 0;
  LoadVector();
  if (!vector_) return surface();
  step = VectorArt::StepFor(scale);
  if (vector_->HasRaster(step)) return vector_->Raster(step);
  int nearest = 0;
  // When rasterising is not allowed, the nearest existing raster stands in and step is changed to
  // match it. If there is none at all, the code goes on to rasterise anyway, so a sprite first
  // seen during play still has something to draw.
  if (!mayRasterise) {
    if (SDL_Surface* s = vector_->NearestRaster(step, nearest)) {
      step = nearest;
      return s;
    }
  }
  SDL_Surface* s = vector_->Raster(step);
  if (!s) return surface();
  if (sheet_)  // the frames an animator may swap to are ready before the swap
    for (auto& weak : *sheet_)
      if (auto other = weak.lock(); other && other.get() != this) {
        other->LoadVector();
        if (other->vector_) other->vector_->Raster(step);
      }
  return s;
}

// Avoids making pixels where it can: an SVG answers from its parsed size and an undrawn
// placeholder from its art. An image file has to be decoded to learn its size.
Vec2 Sprite::nativeSize() {
  LoadVector();
  if (vector_) return vector_->size();
  if (isPlaceholder_ && !surfaceTried_) return {static_cast<float>(art_.width), static_cast<float>(art_.height)};
  SDL_Surface* s = surface();
  if (!s) return {static_cast<float>(art_.width), static_cast<float>(art_.height)};
  return {static_cast<float>(s->w), static_cast<float>(s->h)};
}

// With 100 pixels per unit, a 64 x 32 sprite measures 0.64 x 0.32 units.
Vec2 Sprite::worldSize() { return nativeSize() / pixelsPerUnit_; }

// --- SpriteTable -----------------------------------------------------------

SpriteTable SpriteTable::Parse(const std::string& jsonText, const std::string& baseDir) {
  SpriteTable table;
  // The last argument turns exceptions off; malformed text comes back as a discarded value, which
  // the next check catches.
  nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Warning("sprite table: not a JSON object; every sprite draws as a stand-in");
    return table;
  }
  float defaultPpu = 100;
  if (root.contains("pixelsPerUnit") && root["pixelsPerUnit"].is_number() && root["pixelsPerUnit"].get<float>() > 0)
    defaultPpu = root["pixelsPerUnit"].get<float>();
  // One branch is a temporary, so the expression yields a copy whose life the const reference
  // extends through the loop.
  const auto& sprites = root.contains("sprites") ? root["sprites"] : nlohmann::json::object();
  if (!sprites.is_object()) {
    Log::Warning("sprite table: 'sprites' must be an object");
    return table;
  }
  for (auto it = sprites.begin(); it != sprites.end(); ++it) {
    const std::string& id = it.key();
    const auto& j = it.value();
    auto fail = [&](const std::string& why) { Log::Warning("sprite table: entry '" + id + "' skipped: " + why); };
    if (!j.is_object()) {
      fail("not an object");
      continue;
    }
    Entry e;
    e.pixelsPerUnit = defaultPpu;
    if (j.contains("pixelsPerUnit")) {
      if (!j["pixelsPerUnit"].is_number() || j["pixelsPerUnit"].get<float>() <= 0) {
        fail("pixelsPerUnit must be a positive number");
        continue;
      }
      e.pixelsPerUnit = j["pixelsPerUnit"].get<float>();
    }
    if (j.contains("pivot") && !ReadVec2(j["pivot"], e.pivot)) {
      fail("pivot must be [x, y]");
      continue;
    }
    if (j.contains("sheet")) {
      if (!j["sheet"].is_string()) {
        fail("sheet must be a string");
        continue;
      }
      e.sheet = j["sheet"].get<std::string>();
    }
    // The first key present decides the kind: svg, then file, then a placeholder shape. An entry
    // with both svg and file is an SVG, and a size beside file is not read.
    if (j.contains("svg")) {
      if (!j["svg"].is_string()) {
        fail("svg must be a string");
        continue;
      }
      if (j.contains("size") && (!ReadVec2(j["size"], e.size) || e.size.x <= 0 || e.size.y <= 0)) {
        fail("size must be [width, height] in pixels");
        continue;
      }
      e.svg = true;
      e.path = baseDir + "/" + j["svg"].get<std::string>();
    } else if (j.contains("file")) {
      if (!j["file"].is_string()) {
        fail("file must be a string");
        continue;
      }
      e.file = true;
      e.path = baseDir + "/" + j["file"].get<std::string>();
    } else {
      // j.value throws when the key holds another type, so the type is tested before it is called.
      if (j.contains("shape") && !j["shape"].is_string()) {
        fail("shape must be a text (rect, ellipse or triangle)");
        continue;
      }
      std::string shape = j.value("shape", std::string("rect"));
      if (!ParseShape(shape, e.art.shape)) {
        fail("unknown shape '" + shape + "' (rect, ellipse or triangle)");
        continue;
      }
      if (j.contains("color") && !ParseColorJson(j["color"], e.art.color)) {
        fail("color must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
        continue;
      }
      Vec2 size{32, 32};
      if (j.contains("size") && (!ReadVec2(j["size"], size) || size.x < 1 || size.y < 1 || size.x > 2048 ||
                                 size.y > 2048)) {
        fail("size must be [width, height] in 1..2048 pixels");
        continue;
      }
      // The range was checked before the cast, which drops fractions: 40.7 becomes 40.
      e.art.width = static_cast<int>(size.x);
      e.art.height = static_cast<int>(size.y);
      if (j.contains("label")) {
        if (!j["label"].is_string()) {
          fail("label must be a string");
          continue;
        }
        e.art.label = j["label"].get<std::string>();
      }
    }
    table.entries_[id] = e;
  }
  return table;
}

// Tables are read once per directory and kept for the life of the process, including the empty one
// left by an unreadable file. Map nodes do not move, so returned references stay valid as other
// directories are added.
SpriteTable& SpriteTable::ForContent(const std::string& contentDir) {
  static std::map<std::string, SpriteTable> tables;
  auto it = tables.find(contentDir);
  if (it != tables.end()) return it->second;
  std::string dir = contentDir + "/sprites";
  std::string text;
  SpriteTable table;
  if (Files::ReadText(dir + "/sprites.json", text)) table = Parse(text, dir);
  else Log::Warning("sprite table: cannot read " + dir + "/sprites.json; every sprite draws as a stand-in");
  return tables.emplace(contentDir, std::move(table)).first->second;
}

std::shared_ptr<Sprite> SpriteTable::Build(const std::string& id, const Entry& e) {
  std::shared_ptr<Sprite> sprite;
  if (e.svg) sprite = Sprite::MakeFromSvg(id, e.path, e.pixelsPerUnit, e.size);
  else if (e.file) sprite = Sprite::MakeFromFile(id, e.path, e.pixelsPerUnit);
  else sprite = Sprite::MakePlaceholder(id, e.art, e.pixelsPerUnit);
  sprite->setPivot(e.pivot);
  // built_ holds a shared pointer, so the sprite and its loaded pixels outlive the objects that
  // use it.
  built_[id] = sprite;
  return sprite;
}

std::shared_ptr<Sprite> SpriteTable::Get(const std::string& id) {
  auto built = built_.find(id);
  if (built != built_.end()) return built->second;
  auto it = entries_.find(id);
  if (it == entries_.end()) {
    Log::Warning("sprite '" + id + "' is not in the sprite table; drawing a stand-in");
    return built_[id] = MissingPlaceholder(id);
  }
  // Build records the sprite in built_ before the sheet loop runs, so the loop finds this same
  // object and does not make a second one for id.
  std::shared_ptr<Sprite> sprite = Build(id, it->second);
  if (it->second.sheet.empty()) return sprite;
  // The whole sheet is built and linked at once, so its frames share rasters.
  auto sheet = std::make_shared<std::vector<std::weak_ptr<Sprite>>>();
  for (auto& [otherId, other] : entries_) {
    if (other.sheet != it->second.sheet) continue;
    auto b = built_.find(otherId);
    std::shared_ptr<Sprite> member = b != built_.end() ? b->second : Build(otherId, other);
    member->SetSheet(sheet);
    // Entries are weak, so sprites sharing the list do not keep one another alive.
    sheet->push_back(member);
  }
  return sprite;
}

std::shared_ptr<Sprite> SpriteTable::MissingPlaceholder(const std::string& id) {
  return Sprite::MakePlaceholder(id, PlaceholderArt{PlaceholderShape::Rect, kMissingColor, 32, 32, id});
}

}  // namespace eng
