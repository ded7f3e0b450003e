#pragma once
// BossToadFlipMove: the toad's flip animator relay. Clip events:
//   SetNewPos(count)     the toad's spot step;
//   Armor(), Unarmor()   the toad's armour on and off;
//   PlayerHookOut()      the hero is thrown off its hook.
#include "gameplay/bosses/boss_relay.h"
#include "gameplay/bosses/boss_toad_action.h"

class BossToadFlipMove : public BossRelay<BossToadAction> {
  ENG_COMPONENT(BossToadFlipMove)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("controller", &T::controller);
    t.method("SetNewPos", &T::SetNewPos);
    t.method("Armor", &T::Armor);
    t.method("Unarmor", &T::Unarmor);
    t.method("PlayerHookOut", &T::PlayerHookOut);
  }

  void SetNewPos(int count);
  void Armor();
  void Unarmor();
  void PlayerHookOut();
};
