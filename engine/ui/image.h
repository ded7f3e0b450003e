#pragma once
// Image: a sprite (or, with no sprite, a flat rect of its colour) stretched
// over the element's rect and tinted by its colour.
//
// `aspect` says whether a sprite keeps its own shape in a rect of another
// (see ImageAspect): Stretch, the default, fills the rect; Fit and Cover keep
// the picture's shape, inside the rect or over all of it. A Filled image
// shows only fillAmount (0..1) of the picture so placed, cut horizontally
// (fillOrigin 0 keeps the left part, 1 the right) or vertically (0 bottom,
// 1 top). The hit area is always the whole rect.
#include <memory>

#include "engine/core/reflect.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_fit.h"

namespace eng {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

template <>
struct EnumNames<ImageType> {
  static constexpr std::pair<ImageType, const char*> values[] = {{ImageType::Simple, "Simple"},
                                                                 {ImageType::Filled, "Filled"}};
};
template <>
struct EnumNames<FillMethod> {
  static constexpr std::pair<FillMethod, const char*> values[] = {{FillMethod::Horizontal, "Horizontal"},
                                                                  {FillMethod::Vertical, "Vertical"}};
};

class Image : public Graphic {
  ENG_COMPONENT(Image)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Graphic::Describe(t);
    t.field("sprite", &T::sprite);
    t.field("imageType", &T::type);  // "type" names the component itself in files
    t.field("fillMethod", &T::fillMethod);
    t.field("fillOrigin", &T::fillOrigin);
    t.field("fillAmount", &T::fillAmount);
    t.field("aspect", &T::aspect);
    t.method("SetNativeSize", &T::SetNativeSize);
  }

  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  ImageAspect aspect = ImageAspect::Stretch;

  // The sprite's size in pixels; (0, 0) without a sprite.
  Vec2 nativeSize() const;
  // Makes the element's sizeDelta the sprite's native size (needs a
  // RectTransform; does nothing without a sprite).
  void SetNativeSize();

  void setVisualSprite(const std::string& spriteId) override;
  void Draw(Painter& painter, const GraphicDrawContext& ctx) override;
};

}  // namespace eng
