#pragma once
// FrameData: one frame of a frame cut scene: its picture and the icon of the
// speaker of its phrase ("empty" for narration).
#include <memory>
#include <string>

#include "engine/core/reflect.h"
#include "engine/render/sprite.h"

struct FrameData {
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("iconId", &T::iconId);
    t.field("sprFrame", &T::sprFrame);
  }

  std::string iconId;
  std::shared_ptr<eng::Sprite> sprFrame;
};
