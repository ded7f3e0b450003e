#pragma once
// IslandOptions: an island of the map; shows its done mark while its level is
// won in the current slot.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

class IslandOptions : public eng::Component {
  ENG_COMPONENT(IslandOptions)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("indDone", &T::indDone);
  }

  void SetDone(bool isActive) {
    if (indDone) indDone->SetActive(isActive);
  }

  eng::Ref<eng::GameObject> indDone;
};
