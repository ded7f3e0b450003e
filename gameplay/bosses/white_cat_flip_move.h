#pragma once
// WhiteCatFlipMove: the white cat's flip animator relay. Clip events:
//   Flip()                                     the swing (GoFlip);
//   TankWalkStart(), TankWalkStop()            the tank legs' "walk" flag;
//   TankWalkBackStart(), TankWalkBackStop()    the tank legs' "walk_back" flag;
//   TankShot()                                 the tank's shot;
//   Armor(), Unarmor()                         the cat's armour on and off.
#include "gameplay/bosses/boss_relay.h"
#include "gameplay/bosses/white_cat_action.h"

class WhiteCatFlipMove : public BossRelay<WhiteCatAction> {
  ENG_COMPONENT(WhiteCatFlipMove)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("controller", &T::controller);
    t.method("Flip", &T::Flip);
    t.method("TankWalkStart", &T::TankWalkStart);
    t.method("TankWalkStop", &T::TankWalkStop);
    t.method("TankWalkBackStart", &T::TankWalkBackStart);
    t.method("TankWalkBackStop", &T::TankWalkBackStop);
    t.method("TankShot", &T::TankShot);
    t.method("Armor", &T::Armor);
    t.method("Unarmor", &T::Unarmor);
  }

  void Flip();
  void TankWalkStart() { Walk(true); }
  void TankWalkStop() { Walk(false); }
  void TankWalkBackStart() { WalkBack(true); }
  void TankWalkBackStop() { WalkBack(false); }
  void TankShot();
  void Armor() { SetArmor(true); }
  void Unarmor() { SetArmor(false); }

 private:
  void Walk(bool isWalk);
  void WalkBack(bool isWalk);
  void SetArmor(bool isArmor);
};
