#pragma once
// MultiBulletManager: several guns of one enemy or boss, fired by number
// from its clips.
//
// Wiring: clip event "Shot" with "int": n (from 1) on the animator's object;
// field "bmList" [{"ref": ...}, ...] the BulletEnemyManagers in that order.
//
// Shot(n): n above the list's length fires the last gun; the gun then fires
// as by StartShot without a new muzzle reference.
//
// Contracts: n below 1, an empty list and a list entry that names no gun log
// one warning naming this object; that shot is skipped.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "gameplay/projectiles/bullet_enemy_manager.h"

class MultiBulletManager : public eng::Component {
  ENG_COMPONENT(MultiBulletManager)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("bmList", &T::bmList);
    t.method("Shot", &T::Shot);
  }

  void Shot(int number);

  std::vector<eng::Ref<BulletEnemyManager>> bmList;  // scene-set

 private:
  eng::WarnOnce warned_;
};
