#pragma once
// Graphic: the common base of UI elements that draw (Image, Text).
//
// color is the element's own colour; the drawn colour is color times the
// tint a Button gives its target graphic, with the alpha of every
// CanvasGroup above multiplied in. raycastTarget elements catch the pointer
// over their whole rect, whatever their alpha.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/core/visual.h"
#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"

namespace eng {

// What a graphic is drawn with, worked out by the UI system's layout.
struct GraphicDrawContext {
  Affine2 toScreen;  // the element's own space to game-screen pixels
  Rect rect;         // the element's rect in its own space
  float alpha = 1;   // product of the CanvasGroup alphas above
};

class Graphic : public Component, public VisualTarget {
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("color", &T::color);
    t.field("raycastTarget", &T::raycastTarget);
  }

  Color color = Color::White();
  bool raycastTarget = true;

  // The colour the element draws with, before CanvasGroup alpha.
  Color drawColor() const;
  // Set by the Button driving this graphic (white when none does).
  void setTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }

  Color visualColor() const override { return color; }
  void setVisualColor(Color c) override { color = c; }
  void setVisualSprite(const std::string& spriteId) override {}

  virtual void Draw(Painter& painter, const GraphicDrawContext& ctx) = 0;

 private:
  Color tint_ = Color::White();
};

// The quad of a local rect through a matrix.
Quad RectQuad(const Affine2& m, float x0, float y0, float x1, float y1);
Color Multiply(Color a, Color b);

}  // namespace eng
