#pragma once
// MegadogFlip: the Megadog's flip animator relay. Clip events:
//   Flip()     the Megadog turns (GoFlip, legs included);
//   MoveEnd()  the end of a move between its heights.
#include "gameplay/bosses/boss_relay.h"
#include "gameplay/bosses/megadog_action.h"

class MegadogFlip : public BossRelay<MegadogAction> {
  ENG_COMPONENT(MegadogFlip)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("controller", &T::controller);
    t.method("Flip", &T::Flip);
    t.method("MoveEnd", &T::MoveEnd);
  }

  void Flip();
  void MoveEnd();
};
