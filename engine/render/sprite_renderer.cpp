/*
 * Places a sprite as a quad: its world size and pivot give four local corners, which a matrix
 * carries into the world. Queries use the transform's world matrix, while Draw uses StepMotion's
 * matrix and then maps the corners to the screen. Both paths share CornersThrough and yield
 * nothing without a sprite.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/step_motion.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"

namespace eng {

ENG_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::setVisualSprite(const std::string& spriteId) {
  sprite = spriteId.empty() ? nullptr : Sprite::Load(spriteId);
}

bool SpriteRenderer::WorldCorners(Quad& out) const { return CornersThrough(transform().worldMatrix(), out); }

bool SpriteRenderer::DrawnCorners(Quad& out) const {
  // The object is tested here because it is dereferenced to build the argument, before
  // CornersThrough can test it.
  return gameObject() && CornersThrough(StepMotion::DrawnWorldMatrix(*gameObject()), out);
}

bool SpriteRenderer::CornersThrough(const Affine2& m, Quad& out) const {
  if (!sprite || !gameObject()) return false;
  Vec2 size = sprite->worldSize();
  Vec2 pivot = sprite->pivot();
  // A sprite 2 units wide with pivot x 0.25 spans -0.5 to 1.5.
  float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
  float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
  out = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
  return true;
}

bool SpriteRenderer::WorldBounds(Vec2& centre, Vec2& size) const {
  Quad q;
  if (!WorldCorners(q)) return false;
  Vec2 lo = q[0], hi = q[0];
  for (const Vec2& p : q) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  centre = (lo + hi) * 0.5f;
  size = hi - lo;
  return true;
}

void SpriteRenderer::Draw(Painter& painter, const Affine2& worldToScreen) const {
  Quad q;
  if (!DrawnCorners(q)) return;
  for (Vec2& p : q) p = worldToScreen.Apply(p);
  QuadUv uv = QuadUv::Full();
  if (flipX) uv.FlipX();
  if (flipY) uv.FlipY();
  // The on-screen size picks the raster of an SVG sprite.
  Vec2 drawn{(q[1] - q[0]).Length(), (q[3] - q[0]).Length()};
  // Edge lengths ignore rotation, so turning a sprite does not ask for a bigger raster.
  painter.Draw(painter.SpriteTexture(sprite, drawn), q, uv, color);
}

}  // namespace eng
