#pragma once
// BonusData: one entry of a level's drop table: the template of the drop
// (may be none: that band drops nothing) and its chance in percent. The
// entries share the range 0..99 in list order.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

struct BonusData {
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("sample", &T::sample);
    t.field("percent", &T::percent);
  }

  eng::Ref<eng::GameObject> sample;
  int percent = 0;
};
