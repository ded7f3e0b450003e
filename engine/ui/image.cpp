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
  const Rect& r = ctx.rect;
  if (!(r.width > 0) || !(r.height > 0)) return;
  float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  if (type == ImageType::Filled) {
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    bool fromFar = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
      if (fromFar) { x0 = x1 - r.width * fill; u0 = 1 - fill; }
      else { x1 = x0 + r.width * fill; u1 = fill; }
    } else {
      if (fromFar) { y0 = y1 - r.height * fill; v0 = 1 - fill; }
      else { y1 = y0 + r.height * fill; v1 = fill; }
    }
  }
  Color c = drawColor();
  c.a *= ctx.alpha;
  Quad q = RectQuad(ctx.toScreen, x0, y0, x1, y1);
  // The whole rect's on-screen size picks the raster of an SVG sprite.
  Quad whole = RectQuad(ctx.toScreen, r.xMin(), r.yMin(), r.xMax(), r.yMax());
  Vec2 drawn{(whole[1] - whole[0]).Length(), (whole[3] - whole[0]).Length()};
  SDL_Texture* texture = sprite ? painter.SpriteTexture(sprite, drawn) : nullptr;
  if (texture) painter.Draw(texture, q, QuadUv::Sub(u0, v0, u1, v1), c);
  else painter.Fill(q, c);
}

}  // namespace eng
