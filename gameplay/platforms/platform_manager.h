#pragma once
// PlatformManager: a level's ground or wall piece. It shapes its own box
// collider from its level rectangle at the start step; a wall swallows the
// hero's shots that are too weak for it.
//
// Start step (w, h: the own rectangle's size in rectangle units):
//   wall   the collider is used by a platform effector exactly when
//          isEffectorOn is set, an effector on the object is switched off,
//          offset (0, 0), size (w + deltaSize.x, h + deltaSize.y);
//   floor  offset (0, (h - 1) * 0.5 - deltaSize.y), size (w, 1): a strip one
//          unit high whose top is the rectangle's top edge, lowered by
//          deltaSize.y.
//
// A wall touched by a hero's shot ("player_damage"): when it is not
// destructable, or the shot's ElementValue.Count is below minDamage, the shot
// is removed by SetFailEffect and "ground_fail" plays; a strong enough shot
// is left alone. Floors ignore contacts.
//
// Contracts: a missing rectangle or box collider logs one warning naming the
// piece and the collider keeps its scene shape; a shot without ElementValue
// at a destructable wall is one warning and is left alone; without
// "50_plane" the fail effect goes to the scene root, and an empty
// failEffectSample shows none.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"

class PlatformLevelLink;

class PlatformManager : public eng::Component {
  ENG_COMPONENT(PlatformManager)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("isWall", &T::isWall);
    t.field("deltaSize", &T::deltaSize);
    t.field("failEffectSample", &T::failEffectSample);
    t.field("isDestructable", &T::isDestructable);
    t.field("minDamage", &T::minDamage);
    t.field("isEffectorOn", &T::isEffectorOn);
    t.method("SetFailEffect", &T::SetFailEffect);
  }

  static constexpr float kFloorHeight = 1;  // rectangle units

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;

  // A copy of failEffectSample under "50_plane" at the shot, and the shot
  // destroyed.
  void SetFailEffect(eng::GameObject* bullet);
  // True when this wall turns that shot away.
  bool Rejects(eng::GameObject& shot);

  // --- Scene-set fields ---------------------------------------------------
  bool isWall = false;
  eng::Vec2 deltaSize;  // rectangle units
  eng::Ref<eng::GameObject> failEffectSample;
  bool isDestructable = false;
  int minDamage = 2;
  bool isEffectorOn = false;

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::GameObject> objPlane;
  eng::Ref<eng::Component> levelController;  // the PlatformLevelLink on "obj_common"

 private:
  void ShapeCollider();
  PlatformLevelLink* Level() const;
  void Warn(const std::string& key, const std::string& text);
  eng::WarnOnce warned_;
};
