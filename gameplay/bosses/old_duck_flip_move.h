#pragma once
// OldDuckFlipMove: the old duck's flip animator relay. Clip events:
//   Flip()                 the swing (GoFlip);
//   JumpUp(), JumpDown()   the legs' "jump_state" flag on and off;
//   HandUp(), HandDown()   the hands' "jump" flag on and off.
#include "gameplay/bosses/boss_relay.h"
#include "gameplay/bosses/old_duck_action.h"

class OldDuckFlipMove : public BossRelay<OldDuckAction> {
  ENG_COMPONENT(OldDuckFlipMove)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("controller", &T::controller);
    t.method("Flip", &T::Flip);
    t.method("JumpUp", &T::JumpUp);
    t.method("JumpDown", &T::JumpDown);
    t.method("HandUp", &T::HandUp);
    t.method("HandDown", &T::HandDown);
  }

  void Flip();
  void JumpUp() { Legs(true); }
  void JumpDown() { Legs(false); }
  void HandUp() { Hands(true); }
  void HandDown() { Hands(false); }

 private:
  void Legs(bool isJump);
  void Hands(bool isJump);
};
