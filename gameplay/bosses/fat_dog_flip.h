#pragma once
// FatDogFlip: the fat dog's flip animator relay. Clip events:
//   Flip()          the random turn (GoFlip);
//   GenerateBomb()  a bomb dropped;
//   StopHeadFall()  the end of the stun (HeadFallEnd).
#include "gameplay/bosses/boss_relay.h"
#include "gameplay/bosses/fat_dog_action.h"

class FatDogFlip : public BossRelay<FatDogAction> {
  ENG_COMPONENT(FatDogFlip)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("controller", &T::controller);
    t.method("Flip", &T::Flip);
    t.method("GenerateBomb", &T::GenerateBomb);
    t.method("StopHeadFall", &T::StopHeadFall);
  }

  void Flip();
  void GenerateBomb();
  void StopHeadFall();
};
