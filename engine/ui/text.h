#pragma once
// Text: a UTF-8 label laid out in the element's rect.
//
// Lines break at "\n" and, with horizontalOverflow Wrap, at the rect's width
// (between words, and between CJK characters). With verticalOverflow
// Truncate, lines that do not fit the rect's height whole are not drawn.
// With resizeTextForBestFit, fontSize is ignored and the largest size in
// [resizeTextMinSize, resizeTextMaxSize] at which the text fits the rect is
// used. Sizes are in canvas units; glyphs are rasterised at the screen size
// they end up at, so scaled canvases stay sharp.
#include <string>

#include "engine/core/reflect.h"
#include "engine/render/fonts.h"
#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace eng {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

template <>
struct EnumNames<TextAnchor> {
  static constexpr std::pair<TextAnchor, const char*> values[] = {
      {TextAnchor::UpperLeft, "UpperLeft"},     {TextAnchor::UpperCenter, "UpperCenter"},
      {TextAnchor::UpperRight, "UpperRight"},   {TextAnchor::MiddleLeft, "MiddleLeft"},
      {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
      {TextAnchor::LowerLeft, "LowerLeft"},     {TextAnchor::LowerCenter, "LowerCenter"},
      {TextAnchor::LowerRight, "LowerRight"}};
};
template <>
struct EnumNames<HorizontalWrapMode> {
  static constexpr std::pair<HorizontalWrapMode, const char*> values[] = {{HorizontalWrapMode::Wrap, "Wrap"},
                                                                          {HorizontalWrapMode::Overflow, "Overflow"}};
};
template <>
struct EnumNames<VerticalWrapMode> {
  static constexpr std::pair<VerticalWrapMode, const char*> values[] = {{VerticalWrapMode::Truncate, "Truncate"},
                                                                        {VerticalWrapMode::Overflow, "Overflow"}};
};
template <>
struct EnumNames<FontStyle> {
  static constexpr std::pair<FontStyle, const char*> values[] = {{FontStyle::Normal, "Normal"},
                                                                 {FontStyle::Bold, "Bold"},
                                                                 {FontStyle::Italic, "Italic"},
                                                                 {FontStyle::BoldItalic, "BoldAndItalic"}};
};

class Text : public Graphic {
  ENG_COMPONENT(Text)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Graphic::Describe(t);
    t.field("text", &T::text);
    t.field("fontSize", &T::fontSize);
    t.field("fontStyle", &T::fontStyle);
    t.field("alignment", &T::alignment);
    t.field("lineSpacing", &T::lineSpacing);
    t.field("horizontalOverflow", &T::horizontalOverflow);
    t.field("verticalOverflow", &T::verticalOverflow);
    t.field("resizeTextForBestFit", &T::resizeTextForBestFit);
    t.field("resizeTextMinSize", &T::resizeTextMinSize);
    t.field("resizeTextMaxSize", &T::resizeTextMaxSize);
  }

  Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

  std::string text;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // Lays the text out for a rect of boxPixels screen pixels, with
  // pixelsPerUnit screen pixels per canvas unit. Returns the pixel size used;
  // visibleLines is how many lines draw.
  int Layout(Vec2 boxPixels, float pixelsPerUnit, TextLayout& out, int& visibleLines) const;

  void Draw(Painter& painter, const GraphicDrawContext& ctx) override;

 private:
  // The last layout drawn and what it was made from: layout (best fit
  // especially) is redone only when one of its inputs changes.
  struct LayoutMemo {
    std::string inputs;
    TextLayout layout;
    int pixelSize = 0;
    int visibleLines = 0;
  };
  const LayoutMemo& LayoutFor(Vec2 boxPixels, float pixelsPerUnit);
  LayoutMemo memo_;
};

}  // namespace eng
