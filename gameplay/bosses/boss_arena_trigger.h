#pragma once
// BossArenaTrigger: a stand-in that starts a boss until the boss encounters
// (the trigger, the intro dialog and the theme) exist; they replace it.
//
// It sits on a trigger zone at the arena's entry. Its start step hides
// objBoss (the boss's spawn has shown it unless the level is won) and notes
// whether it was shown. The first "player" collider that enters shows a
// boss that was shown and switches its BossCommon's scheduler on; later
// entries, and every entry on a won level, do nothing.
//
// Contracts: an unset objBoss, or one without a BossCommon, logs one warning
// naming the zone; the boss is still shown when it is there.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"

class BossArenaTrigger : public eng::Component {
  ENG_COMPONENT(BossArenaTrigger)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("objBoss", &T::objBoss);
  }

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;

  bool IsFired() const { return fired_; }

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::GameObject> objBoss;

 private:
  bool fired_ = false;
  bool bossShown_ = false;  // at the start step
};
