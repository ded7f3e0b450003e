#pragma once
// SpriteRenderer: draws a sprite in the world at its object's transform
// (as drawn: under a moving body, between its last two steps; step_motion.h).
//
// The sprite's size in world units is its pixel size / pixelsPerUnit, placed
// by the sprite's pivot. A negative scale mirrors it (the transform does
// that); flipX/flipY mirror the picture without touching the transform.
// Renderers draw in ascending sortingOrder, ties in hierarchy order.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/visual.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace eng {

class SpriteRenderer : public Component, public VisualTarget {
  ENG_COMPONENT(SpriteRenderer)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("sprite", &T::sprite);
    t.field("color", &T::color);
    t.field("flipX", &T::flipX);
    t.field("flipY", &T::flipY);
    t.field("sortingOrder", &T::sortingOrder);
  }

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;

  // The sprite's corners in world space (bottom-left, bottom-right,
  // top-right, top-left of the unmirrored picture). False without a sprite.
  bool WorldCorners(Quad& out) const;
  // World-space bounds centre and size (axis-aligned around WorldCorners).
  bool WorldBounds(Vec2& centre, Vec2& size) const;

  Color visualColor() const override { return color; }
  void setVisualColor(Color c) override { color = c; }
  void setVisualSprite(const std::string& spriteId) override;

  // The corners where the frame draws them: placed by the object's drawn
  // world matrix (StepMotion), which follows a moving body between steps.
  bool DrawnCorners(Quad& out) const;

  // Draws at the drawn corners through worldToScreen (called by RenderSystem).
  void Draw(Painter& painter, const Affine2& worldToScreen) const;

 private:
  bool CornersThrough(const Affine2& worldMatrix, Quad& out) const;
};

}  // namespace eng
