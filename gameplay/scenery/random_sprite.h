#pragma once
// RandomSprite: gives a scenery picture (a bush, a stone) one sprite of
// sprList at random and, with randomScaleX, a random mirror image; then
// removes itself.
//
// The picture is a SpriteRenderer: level scenery draws in the world, where a
// renderer always shows its sprite at its native size.
//
// Random draws, in this order (tests force them): the sprite index, then,
// with randomScaleX, one of {0, 1}: 0 negates the picture's x scale, 1 keeps
// it. No sprite or no picture is a warning naming this object; nothing
// changes and the component still removes itself.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

class RandomSprite : public eng::Component {
  ENG_COMPONENT(RandomSprite)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("ownImage", &T::ownImage);
    t.field("sprList", &T::sprList);
    t.field("randomScaleX", &T::randomScaleX);
  }

  void Start() override;

  eng::Ref<eng::SpriteRenderer> ownImage;
  std::vector<std::shared_ptr<eng::Sprite>> sprList;
  bool randomScaleX = false;

 private:
  void Pick();
};
