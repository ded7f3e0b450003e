#include "engine/ui/image_fit.h"

namespace eng {

AspectPlacement PlaceWithAspect(const Rect& rect, Vec2 pictureSize, ImageAspect aspect) {
  AspectPlacement out{rect};
  if (aspect == ImageAspect::Stretch || !(rect.width > 0) || !(rect.height > 0) || !(pictureSize.x > 0) ||
      !(pictureSize.y > 0))
    return out;
  const float rectShape = rect.width / rect.height;
  const float pictureShape = pictureSize.x / pictureSize.y;
  // Whether the picture is wider than the rect, shape for shape.
  const bool wider = pictureShape > rectShape;
  if (aspect == ImageAspect::Fit) {
    // The picture's longer side (for the rect's shape) meets the rect's.
    if (wider) {
      const float height = rect.width / pictureShape;
      out.drawn = {rect.x, rect.y + (rect.height - height) / 2, rect.width, height};
    } else {
      const float width = rect.height * pictureShape;
      out.drawn = {rect.x + (rect.width - width) / 2, rect.y, width, rect.height};
    }
    return out;
  }
  // Cover: the picture's shorter side meets the rect's; the rest is cut
  // evenly from both ends of the longer one.
  if (wider) {
    const float shown = rectShape / pictureShape;
    out.u0 = (1 - shown) / 2;
    out.u1 = 1 - out.u0;
  } else {
    const float shown = pictureShape / rectShape;
    out.v0 = (1 - shown) / 2;
    out.v1 = 1 - out.v0;
  }
  return out;
}

}  // namespace eng
