#pragma once
// ImageAspect: how an Image's picture meets a rect of another shape.
//
//  - Stretch: the picture fills the rect, its shape changed with the rect's.
//  - Fit: the picture keeps its shape and is as large as fits inside the
//    rect, centred; the rect's rest shows what lies behind it.
//  - Cover: the picture keeps its shape and is as small as covers the rect,
//    centred; what runs past the rect's edges is cut off.
// A rect or a picture with no area draws as Stretch would.
#include <utility>

#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/ui/rect_transform.h"

namespace eng {

enum class ImageAspect { Stretch, Fit, Cover };

template <>
struct EnumNames<ImageAspect> {
  static constexpr std::pair<ImageAspect, const char*> values[] = {
      {ImageAspect::Stretch, "Stretch"}, {ImageAspect::Fit, "Fit"}, {ImageAspect::Cover, "Cover"}};
};

// Where the picture lands: the part of the rect it is drawn over and the
// part of the picture ([u0, u1] x [v0, v1], 0..1 each) drawn there.
struct AspectPlacement {
  Rect drawn;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

AspectPlacement PlaceWithAspect(const Rect& rect, Vec2 pictureSize, ImageAspect aspect);

}  // namespace eng
