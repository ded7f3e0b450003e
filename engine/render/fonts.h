#pragma once
// FontLibrary: the faces text is drawn with, found through fontconfig, and
// per-glyph fallback between them.
//
// The primary faces are DejaVu Sans (Latin, Cyrillic, Greek) and WenQuanYi
// Micro Hei (Chinese, Japanese kana, Korean), so every language the game ships
// draws without a font setting. A character neither provides is looked up
// once through fontconfig by coverage; when no installed face has it, the
// first face draws its missing-glyph box.
//
// The library needs no window or renderer: layout measures with SDL_ttf
// alone, which is what makes wrapping and best fit testable headless.
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

class FontLibrary {
 public:
  // The process-wide library, made on first use (initialises SDL_ttf).
  static FontLibrary& Shared();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // False when not a single face could be opened (text then draws nothing,
  // with one warning).
  bool available() const { return !faces_.empty(); }
  int faceCount() const { return static_cast<int>(faces_.size()); }
  // The file a face was loaded from (for diagnostics and tests).
  const std::string& facePath(int face) const;
  const std::string& faceFamily(int face) const;

  // The face that draws cp: the first primary face that has the glyph, else
  // a fontconfig fallback, else face 0. Answers are cached per character.
  int FaceFor(char32_t cp);
  // The face opened at a pixel size (clamped to 1..kMaxPixelSize) and style,
  // cached. Kerning is off so that a run measures as the sum of its glyph
  // advances. Null only when the face cannot be opened.
  TTF_Font* Font(int face, int pixelSize, FontStyle style = FontStyle::Normal);

  static constexpr int kMaxPixelSize = 512;

 private:
  FontLibrary();
  struct Face {
    std::string path;
    int index = 0;  // face inside a .ttc collection
    std::string family;
  };
  bool AddFaceByFamily(const std::string& family);
  int AddFallbackFaceFor(char32_t cp);
  bool FaceHasGlyph(int face, char32_t cp);

  std::vector<Face> faces_;
  std::map<char32_t, int> faceByChar_;
  std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;
  bool ttfReady_ = false;
  bool fontconfigReady_ = false;
};

}  // namespace eng
