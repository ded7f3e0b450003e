/*
 * Finds font files through fontconfig, opens them through SDL_ttf and decides which face draws a
 * character. The constructor fills faces_ with the primary faces, and FaceFor later appends
 * fallbacks when a character needs one. A face is known by its index in faces_, which is also part
 * of the key in fonts_, so the order of faces_ must not change while cached fonts or answers
 * exist. Coverage probes open their fonts through Font as well and so share its cache.
 */
#include "engine/render/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

namespace {

// Glyph coverage does not depend on size; probe at one size.
constexpr int kProbeSize = 16;

// The order is the preference: FaceFor tries faces by rising index, so a character both families
// cover is drawn with the first one installed.
const char* const kPrimaryFamilies[] = {"DejaVu Sans", "WenQuanYi Micro Hei"};

int StyleFlags(FontStyle style) {
  switch (style) {
    case FontStyle::Bold: return TTF_STYLE_BOLD;
    case FontStyle::Italic: return TTF_STYLE_ITALIC;
    case FontStyle::BoldItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    default: return TTF_STYLE_NORMAL;
  }
}

// Runs a fontconfig match and returns the file, face index and family of the
// best face. `exactFamily` rejects the substitute fontconfig always offers.
bool MatchFont(FcPattern* pattern, const char* exactFamily, std::string& path, int& index, std::string& family) {
  // Both substitutions must run before FcFontMatch, which expects a pattern with the
  // configuration's rules and defaults filled in.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (!match) return false;
  FcChar8* file = nullptr;
  FcChar8* fam = nullptr;
  int idx = 0;
  bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  FcPatternGetInteger(match, FC_INDEX, 0, &idx);
  if (FcPatternGetString(match, FC_FAMILY, 0, &fam) != FcResultMatch) fam = nullptr;
  if (ok && exactFamily) ok = fam && std::string(reinterpret_cast<char*>(fam)) == exactFamily;
  if (ok) {
    // file and fam point into match, so they are copied out before FcPatternDestroy frees it.
    path = reinterpret_cast<char*>(file);
    index = idx;
    family = fam ? reinterpret_cast<char*>(fam) : "";
  }
  FcPatternDestroy(match);
  return ok;
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("fonts: SDL_ttf failed to start: ") + TTF_GetError());
    return;
  }
  ttfReady_ = true;
  if (!FcInit()) {
    Log::Error("fonts: fontconfig failed to start; text will not draw");
    return;
  }
  fontconfigReady_ = true;
  for (const char* family : kPrimaryFamilies)
    if (!AddFaceByFamily(family)) Log::Warning(std::string("fonts: face '") + family + "' not installed");
  if (faces_.empty()) Log::Error("fonts: no usable face found; text will not draw");
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit; entries for failed
  // opens hold null.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
  if (fontconfigReady_) FcFini();
}

bool FontLibrary::AddFaceByFamily(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  Face face;
  bool ok = MatchFont(pattern, family.c_str(), face.path, face.index, face.family);
  FcPatternDestroy(pattern);
  if (!ok) return false;
  faces_.push_back(face);
  if (!Font(static_cast<int>(faces_.size()) - 1, kProbeSize)) {
    faces_.pop_back();
    return false;
  }
  return true;
}

int FontLibrary::AddFallbackFaceFor(char32_t cp) {
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* chars = FcCharSetCreate();
  FcCharSetAddChar(chars, static_cast<FcChar32>(cp));
  FcPatternAddCharSet(pattern, FC_CHARSET, chars);
  // The pattern holds its own reference to the set, so this one can go now.
  FcCharSetDestroy(chars);
  Face face;
  bool ok = MatchFont(pattern, nullptr, face.path, face.index, face.family);
  FcPatternDestroy(pattern);
  if (!ok) return -1;
  // FaceFor has probed every listed face by now, so getting a listed one back means fontconfig has
  // nothing better; adding it again would only grow faces_.
  for (size_t i = 0; i < faces_.size(); ++i)
    if (faces_[i].path == face.path && faces_[i].index == face.index) return -1;  // already tried
  faces_.push_back(face);
  int id = static_cast<int>(faces_.size()) - 1;
  if (!FaceHasGlyph(id, cp)) return -1;  // the face stays listed so it is not matched again
  return id;
}

bool FontLibrary::FaceHasGlyph(int face, char32_t cp) {
  TTF_Font* font = Font(face, kProbeSize);
  return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
}

int FontLibrary::FaceFor(char32_t cp) {
  if (faces_.empty()) return 0;
  auto it = faceByChar_.find(cp);
  if (it != faceByChar_.end()) return it->second;
  int chosen = -1;
  for (int f = 0; f < faceCount() && chosen < 0; ++f)
    if (FaceHasGlyph(f, cp)) chosen = f;
  // Space and control characters, up to 0x20, settle for face 0 when no listed face has them and
  // start no fontconfig search.
  if (chosen < 0 && cp > 0x20) chosen = AddFallbackFaceFor(cp);
  if (chosen < 0) chosen = 0;
  // An answer of 0 for want of a glyph is stored as well, so the search is not repeated for that
  // character.
  faceByChar_[cp] = chosen;
  return chosen;
}

TTF_Font* FontLibrary::Font(int face, int pixelSize, FontStyle style) {
  if (face < 0 || face >= faceCount()) return nullptr;
  // Clamped before the key is built, so sizes 512 and 600 share one cached font.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto key = std::make_tuple(face, pixelSize, static_cast<int>(style));
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const Face& f = faces_[face];
  TTF_Font* font = TTF_OpenFontIndex(f.path.c_str(), pixelSize, f.index);
  if (!font) {
    Log::Warning("fonts: cannot open " + f.path + ": " + TTF_GetError());
  } else {
    TTF_SetFontKerning(font, 0);
    TTF_SetFontStyle(font, StyleFlags(style));
  }
  fonts_[key] = font;  // a failure is remembered too, so it warns once
  return font;
}

const std::string& FontLibrary::facePath(int face) const {
  static const std::string none;
  return face >= 0 && face < faceCount() ? faces_[face].path : none;
}

const std::string& FontLibrary::faceFamily(int face) const {
  static const std::string none;
  return face >= 0 && face < faceCount() ? faces_[face].family : none;
}

}  // namespace eng
