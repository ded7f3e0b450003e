/*
 * Draws a sprite or a flat colour into the element's rect. Draw places the picture by its aspect,
 * cuts the drawn rect and the picture range to the fill amount, then maps the result to the
 * screen. Without a texture it fills the quad with the colour.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"

namespace eng {

ENG_REGISTER_COMPONENT(Image);

Vec2 Image::nativeSize() const { return sprite ? sprite->nativeSize() : Vec2{}; }

void Image::SetNativeSize() {
  if (!sprite || !gameObject()) return;
  if (auto* rt = gameObject()->GetComponent<RectTransform>()) rt->sizeDelta = sprite->nativeSize();
}

void Image::setVisualSprite(const std::string& spriteId) {
  sprite = spriteId.empty() ? nullptr : Sprite::Load(spriteId);
}

void Image::Draw(Painter& painter, const GraphicDrawContext& ctx) {
  // Written as negations so that a NaN side is rejected too.
  if (!(ctx.rect.width > 0) || !(ctx.rect.height > 0)) return;
  // A flat colour has no shape of its own to keep.
  const AspectPlacement placed = PlaceWithAspect(ctx.rect, sprite ? sprite->nativeSize() : Vec2{}, aspect);
  const Rect& r = placed.drawn;
  float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
  float u0 = placed.u0, u1 = placed.u1, v0 = placed.v0, v1 = placed.v1;
  if (type == ImageType::Filled) {
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    // Any origin other than 1 acts as 0.
    bool fromFar = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
      // Rect and picture range shrink by the same fraction, so the picture is cut, not squeezed:
      // width 200 with fill 0.25 from the far side draws the last 50 units with u from 0.75 to 1.
      float du = (u1 - u0) * fill;
      if (fromFar) { x0 = x1 - r.width * fill; u0 = u1 - du; }
      else { x1 = x0 + r.width * fill; u1 = u0 + du; }
    } else {
      float dv = (v1 - v0) * fill;
      if (fromFar) { y0 = y1 - r.height * fill; v0 = v1 - dv; }
      else { y1 = y0 + r.height * fill; v1 = v0 + dv; }
    }
  }
  Color c = drawColor();
  c.a *= ctx.alpha;
  Quad q = RectQuad(ctx.toScreen, x0, y0, x1, y1);
  // The whole picture's on-screen size picks the raster of an SVG sprite
  // (under Cover, larger than the rect it is cut to).
  Quad whole = RectQuad(ctx.toScreen, r.xMin(), r.yMin(), r.xMax(), r.yMax());
  // Dividing by the shown fraction recovers the uncut size: a 200x100 picture covering a 100x100
  // pixel square shows u 0.25 to 0.75, so 100 / 0.5 gives 200. Edge lengths keep this right under
  // rotation.
  Vec2 drawn{(whole[1] - whole[0]).Length() / (placed.u1 - placed.u0),
             (whole[3] - whole[0]).Length() / (placed.v1 - placed.v0)};
  SDL_Texture* texture = sprite ? painter.SpriteTexture(sprite, drawn) : nullptr;
  if (texture) painter.Draw(texture, q, QuadUv::Sub(u0, v0, u1, v1), c);
  else painter.Fill(q, c);
}

}  // namespace eng
