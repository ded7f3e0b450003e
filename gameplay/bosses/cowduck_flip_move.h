#pragma once
// CowduckFlipMove: the cowduck's flip animator relay. Clip event:
//   SetNewPos(count)     the cowduck's spot step.
#include "gameplay/bosses/boss_relay.h"
#include "gameplay/bosses/cowduck_action.h"

class CowduckFlipMove : public BossRelay<CowduckAction> {
  ENG_COMPONENT(CowduckFlipMove)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("controller", &T::controller);
    t.method("SetNewPos", &T::SetNewPos);
  }

  void SetNewPos(int count);
};
