#pragma once
// BulletEnemyManager: an enemy's gun. Enemy and boss clips fire it; it
// fires one volley per call.
//
// Wiring (the enemy or boss template):
//   clip event "StartShot" on the animator's object, with no argument, or
//     with "object": "child/path" to move the muzzle reference to that
//     object from then on (a boss's hand);
//   fields:
//     "bulletList"  volley entries (see bullet_params.h);
//     "SampleBullet" {"template": ...}, a projectile with a BulletAction (and
//                   a Rigidbody2D when an entry is kinematic), or a timed
//                   bomb (a BombTimerAction and a Rigidbody2D, no
//                   BulletAction);
//     "objCharacter" the muzzle reference; unset: the gun's parent;
//     "extraObjDirection" optional: its local x scale gives the facing;
//     "objScaleX"   optional: each projectile's x scale takes the sign of its
//                   local x scale;
//     "randomOne"   fire one random entry instead of all;
//     "soundShotId" sound of a volley ("shot_3").
//
// StartShot(newObjCenter), s the sign (-1, 0, +1) of the facing object's
// local x scale: each firing entry (all in order, or one drawn with
// Random::Range(0, count)) makes a SampleBullet under "50_plane" at
// (character.x + s * offsetX, character.y + offsetY, 0); a kinematic entry
// lives lifeTime and gets one impulse (s * forceX, forceY), the others move
// by (s * forceX, forceY) per step. A timed bomb gets the impulse whatever
// its entry says and lives until its countdown blasts it (lifeTime unused).
// After the volley, the level plays soundShotId when the gun is inside the
// camera's view zone.
//
// Contracts: an empty bulletList (with randomOne too) logs one warning
// naming the gun and the volley is skipped; so is one without SampleBullet,
// "50_plane" or character. A projectile without BulletAction, or a kinematic
// one without Rigidbody2D, is left as made, with a warning. Without level
// controller or camera the volley is silent.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "gameplay/core/view_ref.h"
#include "gameplay/projectiles/bullet_params.h"
#include "gameplay/projectiles/projectile_level_link.h"

class BulletEnemyManager : public eng::Component {
  ENG_COMPONENT(BulletEnemyManager)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("bulletList", &T::bulletList);
    t.field("SampleBullet", &T::SampleBullet);
    t.field("objCharacter", &T::objCharacter);
    t.field("extraObjDirection", &T::extraObjDirection);
    t.field("objScaleX", &T::objScaleX);
    t.field("randomOne", &T::randomOne);
    t.field("soundShotId", &T::soundShotId);
    t.method("StartShot", &T::StartShot);
  }

  // objCharacter defaults to the parent; the level controller and
  // "50_plane" are found.
  void Start() override;

  void StartShot(eng::GameObject* newObjCenter);

  // --- Scene-set fields ---------------------------------------------------
  std::vector<bulletParams> bulletList;
  eng::Ref<eng::GameObject> SampleBullet;
  eng::Ref<eng::GameObject> objCharacter;
  eng::Ref<eng::GameObject> extraObjDirection;
  eng::Ref<eng::GameObject> objScaleX;
  bool randomOne = false;
  std::string soundShotId = "shot_3";

  // --- Run-time fields ----------------------------------------------------
  ViewRef<ProjectileLevelLink> levelController;
  eng::Ref<eng::GameObject> objScene;

 private:
  // False (after a warning) when the volley cannot be fired.
  bool ReadyToFire();
  float Facing() const;
  void Fire(const bulletParams& entry, float s);
  void LaunchKinematic(eng::GameObject& bullet, const bulletParams& entry, float s);
  void SoundIfVisible();
  eng::WarnOnce warned_;
};
