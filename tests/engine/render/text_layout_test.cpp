// Text layout: faces, per-glyph fallback, wrapping (Latin and CJK) and best
// fit, all measured without a window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"

namespace eng {
namespace {

std::vector<std::string> Lines(const TextLayout& l) {
  std::vector<std::string> out;
  for (const auto& line : l.lines) out.push_back(line.Utf8());
  return out;
}

TextLayout Wrapped(const std::string& text, float width, int size = 20) {
  TextLayoutSettings s;
  s.pixelSize = size;
  s.wrapWidth = width;
  return LayoutText(text, s);
}

float Advance(char32_t cp, int size = 20) {
  std::string s;
  AppendUtf8(s, cp);
  return LayoutText(s, TextLayoutSettings{size}).lines[0].width;
}

TEST(FontLibraryTest, FindsTheLatinAndCjkFacesAndFallsBackPerGlyph) {
  FontLibrary& fonts = FontLibrary::Shared();
  ASSERT_TRUE(fonts.available());
  ASSERT_GE(fonts.faceCount(), 2);
  EXPECT_EQ(fonts.faceFamily(0), "DejaVu Sans");
  EXPECT_EQ(fonts.faceFamily(1), "WenQuanYi Micro Hei");
  // One sample per language the game ships: ru en zh fr it de es ja.
  struct Case {
    const char* text;
    int face;
  } cases[] = {{"Ж", 0}, {"W", 0}, {"猫", 1}, {"ç", 0}, {"è", 0}, {"ß", 0}, {"ñ", 0}, {"の", 1}, {"カ", 1}};
  for (const Case& c : cases) {
    auto cps = DecodeUtf8(c.text);
    ASSERT_EQ(cps.size(), 1u) << c.text;
    EXPECT_EQ(fonts.FaceFor(cps[0]), c.face) << c.text;
    EXPECT_GT(Advance(cps[0]), 0) << c.text;
  }
}

TEST(Utf8Test, BrokenSequencesBecomeReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::vector<char32_t> expected;
  } cases[] = {
      {"a\xD0\x96", {U'a', U'Ж'}},
      {"\xE7\x8C\xAB", {U'猫'}},
      {"\xF0\x9F\x90\xB1", {0x1F431}},
      {"\xFF" "a", {0xFFFD, U'a'}},          // not a lead byte
      {"\xE7\x8C", {0xFFFD, 0xFFFD}},        // cut short
      {"\xC0\xAF", {0xFFFD, 0xFFFD}},        // overlong slash
      {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
  std::string round;
  for (char32_t cp : DecodeUtf8("Кот 猫 cat")) AppendUtf8(round, cp);
  EXPECT_EQ(round, "Кот 猫 cat");
}

TEST(TextLayoutTest, WrapsLatinAtSpacesAndDropsTheSpaceAtTheBreak) {
  float wordWidth = LayoutText("island", TextLayoutSettings{20}).Width();
  // Room for one word and a bit, not two.
  TextLayout l = Wrapped("island island island", wordWidth * 1.5f);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"island", "island", "island"}));
  for (const auto& line : l.lines) EXPECT_FLOAT_EQ(line.width, wordWidth);
  // Without a wrap width only "\n" breaks.
  TextLayout unwrapped = LayoutText("island island\nisland", TextLayoutSettings{20});
  EXPECT_EQ(Lines(unwrapped), (std::vector<std::string>{"island island", "island"}));
  EXPECT_FLOAT_EQ(unwrapped.Height(), unwrapped.lineHeight + unwrapped.fontHeight);
}

TEST(TextLayoutTest, BreaksCjkBetweenCharactersButNotBeforeClosingPunctuation) {
  float w = Advance(U'猫');
  // Four ideographs per line.
  TextLayout l = Wrapped("猫の島へようこそ", w * 4 + 1);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"猫の島へ", "ようこそ"}));
  // "。" may not start a line: it goes with the character before it, which
  // moves down with it.
  TextLayout p = Wrapped("冒険が始。まる", w * 4 + 1);
  EXPECT_EQ(Lines(p), (std::vector<std::string>{"冒険が", "始。まる"}));
  // Chinese in a line with Latin words: the Latin word is kept whole.
  TextLayout mixed = Wrapped("猫岛cat猫", w * 2 + 1);
  int linesWithCat = 0;
  for (const auto& line : Lines(mixed)) {
    bool whole = line.find("cat") != std::string::npos;
    linesWithCat += whole;
    if (!whole) {
      EXPECT_EQ(line.find_first_of("cat"), std::string::npos) << "'cat' split in: " << line;
    }
  }
  EXPECT_EQ(linesWithCat, 1);
}

TEST(TextLayoutTest, AWordWiderThanTheLineIsBrokenBetweenCharacters) {
  float w = Advance(U'm');
  TextLayout l = Wrapped("mmmmmmm", w * 3 + 0.5f);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"mmm", "mmm", "m"}));
  // Even a line narrower than one glyph advances: one glyph per line.
  TextLayout tiny = Wrapped("mmm", 1);
  EXPECT_EQ(tiny.lines.size(), 3u);
}

TEST(TextLayoutTest, EmptyAndControlCharactersAreHarmless) {
  EXPECT_TRUE(LayoutText("", TextLayoutSettings{}).lines.empty());
  EXPECT_EQ(Lines(LayoutText("a\r\nb\x01", TextLayoutSettings{})), (std::vector<std::string>{"a", "b"}));
  // Absurd sizes are clamped rather than passed to the font engine.
  EXPECT_EQ(LayoutText("a", TextLayoutSettings{-5}).pixelSize, 1);
  EXPECT_EQ(LayoutText("a", TextLayoutSettings{100000}).pixelSize, FontLibrary::kMaxPixelSize);
}

TEST(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  struct Case {
    const char* text;
    Vec2 box;
    bool wrap;
  } cases[] = {
      {"Start game", {200, 40}, false},
      {"Start game", {200, 40}, true},
      {"Продолжить игру с последнего сохранения", {260, 90}, true},
      {"猫の島へようこそ。冒険が始まります！", {180, 120}, true},
      {"Two\nlines", {300, 60}, false},
  };
  for (const Case& c : cases) {
    int size = BestFitSize(c.text, TextLayoutSettings{}, 8, 80, c.box, c.wrap);
    ASSERT_GT(size, 8) << c.text;
    ASSERT_LT(size, 80) << c.text;
    TextLayoutSettings at;
    at.pixelSize = size;
    EXPECT_TRUE(TextFits(c.text, at, c.box, c.wrap)) << c.text << " at " << size;
    // No larger size in range fits (checked one by one, not assuming order).
    for (int bigger = size + 1; bigger <= 80; ++bigger) {
      at.pixelSize = bigger;
      EXPECT_FALSE(TextFits(c.text, at, c.box, c.wrap)) << c.text << " also fits at " << bigger;
    }
  }
}

TEST(TextLayoutTest, BestFitEdgeCases) {
  // Nothing fits: the minimum size.
  EXPECT_EQ(BestFitSize("a very long label indeed", TextLayoutSettings{}, 10, 40, {5, 5}, false), 10);
  // Everything fits: the maximum.
  EXPECT_EQ(BestFitSize("ok", TextLayoutSettings{}, 10, 40, {1000, 1000}, false), 40);
  // A reversed range is read the right way round.
  EXPECT_EQ(BestFitSize("ok", TextLayoutSettings{}, 40, 10, {1000, 1000}, false), 40);
}

TEST(TextLayoutTest, RasterisedLinesHaveInkWhereTheTextIs) {
  TextLayout l = LayoutText("Ж猫W", TextLayoutSettings{24});
  SDL_Surface* s = RasterizeText(l, 200, HorizontalAlign::Right);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 200);
  EXPECT_EQ(s->h, static_cast<int>(std::ceil(l.Height())));
  auto alphaAt = [&](int x, int y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    Uint8 r, g, b, a;
    SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
    return a;
  };
  int inkLeft = 0, inkRight = 0;
  int textStart = 200 - static_cast<int>(l.Width());
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < 200; ++x) (x < textStart - 2 ? inkLeft : inkRight) += alphaAt(x, y) > 128;
  EXPECT_EQ(inkLeft, 0);  // right-aligned: nothing in the empty left part
  EXPECT_GT(inkRight, 50);
  SDL_FreeSurface(s);
  EXPECT_EQ(RasterizeText(LayoutText("", TextLayoutSettings{}), 100, HorizontalAlign::Left), nullptr);
  EXPECT_EQ(RasterizeText(l, 0, HorizontalAlign::Left), nullptr);
}

}  // namespace
}  // namespace eng
