#pragma once
// CanvasGroup: settings over a whole UI subtree. alpha multiplies the colour
// alpha of every graphic below; blocksRaycasts false makes every graphic
// below transparent to the pointer (hits go to what is underneath);
// interactable false disables every Button below. Nested groups combine
// (alphas multiply; any false wins). A disabled group has no effect.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace eng {

class CanvasGroup : public Component {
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
};

}  // namespace eng
