/*
 * Turns UTF-8 text into positioned glyphs and then into pixels. LayoutText cuts the text into
 * paragraphs at newlines, SplitParagraph groups each into unbreakable units, and LineBuilder packs
 * those units into lines. TextFits and BestFitSize run the same layout to test sizes.
 * RasterizeText reads only the finished layout, so its pixel size, style and face indices must
 * still be those the glyphs were measured with.
 */
#include "engine/render/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/utf8.h"

namespace eng {

namespace {

bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

// One unbreakable piece of a paragraph: a word, a run of spaces, or a CJK
// character with the punctuation that must stay with it.
struct Unit {
  std::vector<LaidOutGlyph> glyphs;
  float width = 0;
  bool space = false;
};

// Keeps a reference to the settings, which must outlive it.
class Measurer {
 public:
  explicit Measurer(const TextLayoutSettings& s) : s_(s), fonts_(FontLibrary::Shared()) {}
  LaidOutGlyph Glyph(char32_t cp) {
    // A tab is stored and measured as a plain space, so it has no tab stops.
    if (cp == U'\t') cp = U' ';
    LaidOutGlyph g;
    g.codePoint = cp;
    g.face = fonts_.FaceFor(cp);
    int advance = 0;
    // Without a font or metrics the glyph stays in the line with zero advance.
    if (TTF_Font* f = fonts_.Font(g.face, s_.pixelSize, s_.style))
      if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        advance = 0;
    g.advance = static_cast<float>(advance);
    return g;
  }

 private:
  const TextLayoutSettings& s_;
  FontLibrary& fonts_;
};

// Units are the only places a line may break, apart from overlong words. For a「b」c the bracket
// starts a second unit, b joins it through joinNext, 」 attaches back, and c starts a third because
// the glyph before it is CJK.
std::vector<Unit> SplitParagraph(const std::vector<char32_t>& cps, Measurer& m) {
  std::vector<Unit> units;
  bool joinNext = false;  // the last unit ended with an opening bracket
  auto startUnit = [&](bool space) {
    units.push_back(Unit{});
    units.back().space = space;
  };
  for (char32_t cp : cps) {
    if (cp < 0x20 && cp != U'\t') continue;  // stray control characters draw nothing
    LaidOutGlyph g = m.Glyph(cp);
    bool space = IsSpace(cp);
    bool cjk = IsCjkCharacter(cp);
    // After a space nothing attaches back: closing punctuation there starts its own unit.
    bool attachBack = !units.empty() && !units.back().space && IsNoBreakBefore(cp);
    if (space) {
      if (units.empty() || !units.back().space) startUnit(true);
      joinNext = false;
    } else if (attachBack || joinNext) {
      // stays in the current unit
    } else if (cjk || units.empty() || units.back().space || IsCjkCharacter(units.back().glyphs.back().codePoint)) {
      startUnit(false);
    }
    units.back().glyphs.push_back(g);
    units.back().width += g.advance;
    if (!space) joinNext = IsNoBreakAfter(cp);
  }
  return units;
}

// Packs units greedily. Spaces wait in pending_ until a following word lands on the same line, so
// those at a wrap or a paragraph's end never reach the glyphs or the width.
class LineBuilder {
 public:
  LineBuilder(std::vector<LaidOutLine>& out, float maxWidth) : out_(out), maxWidth_(maxWidth) {}

  void Add(const Unit& u) {
    if (u.space) {
      pending_.insert(pending_.end(), u.glyphs.begin(), u.glyphs.end());
      pendingWidth_ += u.width;
      return;
    }
    bool wraps = maxWidth_ > 0;
    // The 0.01 absorbs float error in summed widths. An empty line takes this branch whatever the
    // unit's width, which is what ends the recursion below.
    if (!wraps || line_.glyphs.empty() || width_ + pendingWidth_ + u.width <= maxWidth_ + 0.01f) {
      Place(pending_);
      ClearPending();
      if (wraps && u.width > maxWidth_ && (line_.glyphs.empty() || width_ + u.width > maxWidth_ + 0.01f)) {
        PlaceBrokenWord(u);
      } else {
        Place(u.glyphs);
      }
      return;
    }
    // Wrap: the spaces before the unit are dropped.
    ClearPending();
    Finish();
    // The line is now empty, so this call places the unit and recurses no further.
    Add(u);
  }

  // Ends the paragraph (trailing spaces are kept off the measured width).
  void Finish() {
    // An empty line is pushed too, so a blank paragraph keeps its height.
    line_.width = width_;
    out_.push_back(std::move(line_));
    line_ = LaidOutLine{};
    width_ = 0;
    ClearPending();
  }

 private:
  void Place(const std::vector<LaidOutGlyph>& glyphs) {
    for (LaidOutGlyph g : glyphs) {
      g.x = width_;
      width_ += g.advance;
      line_.glyphs.push_back(g);
    }
  }
  // A word wider than a whole line: as many characters per line as fit, at
  // least one, so that the layout always ends.
  void PlaceBrokenWord(const Unit& u) {
    for (const LaidOutGlyph& g : u.glyphs) {
      // With a width of 25 and advances of 10, five glyphs split 2, 2, 1. The last piece stays
      // open for the units that follow.
      if (!line_.glyphs.empty() && width_ + g.advance > maxWidth_ + 0.01f) Finish();
      Place({g});
    }
  }
  void ClearPending() {
    pending_.clear();
    pendingWidth_ = 0;
  }

  std::vector<LaidOutLine>& out_;
  float maxWidth_;
  LaidOutLine line_;
  float width_ = 0;
  std::vector<LaidOutGlyph> pending_;
  float pendingWidth_ = 0;
};

}  // namespace

std::string LaidOutLine::Utf8() const {
  std::string s;
  for (const auto& g : glyphs) AppendUtf8(s, g.codePoint);
  return s;
}

float TextLayout::Height(int n) const {
  int count = n < 0 ? static_cast<int>(lines.size()) : std::min<int>(n, static_cast<int>(lines.size()));
  if (count <= 0) return 0;
  // The last line counts its glyph height, not a full baseline step: three lines with lineHeight
  // 20 and fontHeight 18 take 2 * 20 + 18 = 58.
  return (count - 1) * lineHeight + fontHeight;
}

float TextLayout::Width() const {
  float w = 0;
  for (const auto& l : lines) w = std::max(w, l.width);
  return w;
}

int TextLayout::LinesFitting(float boxHeight) const {
  int n = 0;
  while (n < static_cast<int>(lines.size()) && Height(n + 1) <= boxHeight + 0.01f) ++n;
  return n;
}

TextLayout LayoutText(const std::string& utf8, const TextLayoutSettings& settingsIn) {
  TextLayoutSettings settings = settingsIn;
  settings.pixelSize = std::clamp(settings.pixelSize, 1, FontLibrary::kMaxPixelSize);
  TextLayout layout;
  layout.pixelSize = settings.pixelSize;
  layout.style = settings.style;
  // Face 0 sets the metrics for every line, whichever faces its glyphs use. This runs before the
  // empty-text return, so an empty layout still reports its font's height and ascent.
  if (TTF_Font* f = FontLibrary::Shared().Font(0, settings.pixelSize, settings.style)) {
    layout.fontHeight = static_cast<float>(TTF_FontHeight(f));
    layout.ascent = static_cast<float>(TTF_FontAscent(f));
    layout.lineHeight = static_cast<float>(TTF_FontLineSkip(f)) * std::max(0.0f, settings.lineSpacing);
  }
  if (utf8.empty()) return layout;

  Measurer measurer(settings);
  std::vector<char32_t> cps = DecodeUtf8(utf8);
  LineBuilder builder(layout.lines, settings.wrapWidth);
  std::vector<char32_t> paragraph;
  auto flushParagraph = [&] {
    for (const Unit& u : SplitParagraph(paragraph, measurer)) builder.Add(u);
    builder.Finish();
    paragraph.clear();
  };
  for (char32_t cp : cps) {
    // Dropping carriage returns makes "\r\n" a single break.
    if (cp == U'\r') continue;
    if (cp == U'\n') flushParagraph();
    else paragraph.push_back(cp);
  }
  // The text after the last newline is a paragraph even when empty, so "a\n" gives two lines.
  flushParagraph();
  return layout;
}

bool TextFits(const std::string& utf8, TextLayoutSettings settings, Vec2 box, bool wrap) {
  // A wrap width of 0 would mean no wrapping, so an empty box gets a tiny positive width instead.
  settings.wrapWidth = wrap ? std::max(box.x, 0.001f) : 0;
  TextLayout layout = LayoutText(utf8, settings);
  // The width still matters when wrapping, since a single glyph can be wider than the box.
  return layout.Width() <= box.x + 0.01f && layout.Height() <= box.y + 0.01f;
}

int BestFitSize(const std::string& utf8, TextLayoutSettings settings, int minSize, int maxSize, Vec2 box,
                bool wrap) {
  if (minSize > maxSize) std::swap(minSize, maxSize);
  minSize = std::clamp(minSize, 1, FontLibrary::kMaxPixelSize);
  maxSize = std::clamp(maxSize, 1, FontLibrary::kMaxPixelSize);
  auto fits = [&](int size) {
    settings.pixelSize = size;
    return TextFits(utf8, settings, box, wrap);
  };
  if (!fits(minSize)) return minSize;
  // Fitting is monotonic in the size for all practical texts, so a binary
  // search over [known fit, maxSize] finds the largest fitting size.
  int lo = minSize, hi = maxSize;
  while (lo < hi) {
    // Rounding up guarantees progress: with lo 10 and hi 11, mid is 11, whereas rounding down
    // would give 10 and loop forever when 10 fits.
    int mid = lo + (hi - lo + 1) / 2;
    if (fits(mid)) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

SDL_Surface* RasterizeText(const TextLayout& layout, int blockWidth, HorizontalAlign align, int maxLines) {
  int count = maxLines < 0 ? static_cast<int>(layout.lines.size())
                           : std::min<int>(maxLines, static_cast<int>(layout.lines.size()));
  int height = static_cast<int>(std::ceil(layout.Height(count)));
  if (count <= 0 || blockWidth <= 0 || height <= 0) return nullptr;
  if (blockWidth > kMaxSurfaceSide || height > kMaxSurfaceSide) return nullptr;
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, blockWidth, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return nullptr;
  // Transparent white, so that blending glyphs in keeps the colour white and
  // only the alpha carries the shape.
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  FontLibrary& fonts = FontLibrary::Shared();
  const SDL_Color white{255, 255, 255, 255};
  for (int i = 0; i < count; ++i) {
    const LaidOutLine& line = layout.lines[i];
    float left = 0;
    // A line wider than the block gets a negative offset here, and the blit clips what falls
    // outside.
    if (align == HorizontalAlign::Center) left = std::floor((blockWidth - line.width) / 2);
    else if (align == HorizontalAlign::Right) left = blockWidth - line.width;
    float baseline = i * layout.lineHeight + layout.ascent;
    size_t g = 0;
    // Each pass draws one run of neighbouring glyphs that share a face, because a font can only
    // render its own face. The run starts at its first glyph's x.
    while (g < line.glyphs.size()) {
      size_t end = g;
      std::string run;
      bool visible = false;
      while (end < line.glyphs.size() && line.glyphs[end].face == line.glyphs[g].face) {
        AppendUtf8(run, line.glyphs[end].codePoint);
        visible = visible || !IsSpace(line.glyphs[end].codePoint);
        ++end;
      }
      TTF_Font* font = fonts.Font(line.glyphs[g].face, layout.pixelSize, layout.style);
      if (visible && font) {
        if (SDL_Surface* runSurface = TTF_RenderUTF8_Blended(font, run.c_str(), white)) {
          SDL_SetSurfaceBlendMode(runSurface, SDL_BLENDMODE_BLEND);
          // Subtracting this font's own ascent puts runs of different faces on one baseline:
          // baseline 30 and ascent 24 give a top of 6.
          SDL_Rect at{static_cast<int>(std::lround(left + line.glyphs[g].x)),
                      static_cast<int>(std::lround(baseline)) - TTF_FontAscent(font), 0, 0};
          SDL_BlitSurface(runSurface, nullptr, block, &at);
          SDL_FreeSurface(runSurface);
        }
      }
      g = end;
    }
  }
  return block;
}

}  // namespace eng
