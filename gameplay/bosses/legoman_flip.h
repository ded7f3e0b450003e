#pragma once
// LegomanFlip: Legoman's flip animator relay. Clip events:
//   Flip()             Legoman turns;
//   SibUp(index)       allBrick[index] to the front of its siblings;
//   SibDefault(index)  allBrick[index] back to its own place.
//
// Contract: an index outside allBrick, or an unset entry, logs one warning
// naming the object; that event is skipped.
#include <vector>

#include "gameplay/bosses/boss_relay.h"
#include "gameplay/bosses/legoman_action.h"
#include "gameplay/bosses/legoman_brick.h"

class LegomanFlip : public BossRelay<LegomanAction> {
  ENG_COMPONENT(LegomanFlip)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("allBrick", &T::allBrick);
    t.field("controller", &T::controller);
    t.method("Flip", &T::Flip);
    t.method("SibUp", &T::SibUp);
    t.method("SibDefault", &T::SibDefault);
  }

  void Flip();
  void SibUp(int index);
  void SibDefault(int index);

  std::vector<eng::Ref<LegomanBrick>> allBrick;

 private:
  // allBrick[index], or null after one warning.
  LegomanBrick* Brick(int index);
  eng::WarnOnce brickWarned_;
};
