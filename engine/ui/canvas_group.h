#pragma once
// CanvasGroup: settings over a whole UI subtree. alpha multiplies the colour
// alpha of every graphic below; blocksRaycasts false makes every graphic
// below transparent to the pointer (hits go to what is underneath);
// interactable false disables every Button below. Nested groups combine
// (alphas multiply; any false wins). A disabled group has no effect.
//
// As a VisualTarget, an animation clip's alpha curve on the group's object
// fades the whole subtree (its colour reads white; red, green and blue
// writes and sprites are ignored). An object with an Image or a sprite
// renderer as well offers the animator whichever of them comes first.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/visual.h"

namespace eng {

class CanvasGroup : public Component, public VisualTarget {
  ENG_COMPONENT(CanvasGroup)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("alpha", &T::alpha);
    t.field("interactable", &T::interactable);
    t.field("blocksRaycasts", &T::blocksRaycasts);
  }

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  Color visualColor() const override { return {1, 1, 1, alpha}; }
  void setVisualColor(Color c) override { alpha = c.a; }
  void setVisualSprite(const std::string&) override {}
};

}  // namespace eng
