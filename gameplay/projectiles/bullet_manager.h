#pragma once
// BulletManager: the hero's gun. It sits on the object of the form's trunk
// animator, whose "shot" state fires it through clip events.
//
// Wiring (the form template):
//   clip events of the trunk's "shot" clip, on the animator's own object:
//     "StartShot"   one shot (a frame where the muzzle flashes);
//     "EnergyMinus" pays the shot: PlayerController.EnergyMinus;
//     "EndShot"     the shot is over: PlayerController.ShotEnd.
//   fields:
//     "playerController" {"ref": "#root"}   the form's PlayerController;
//     "objPlayerFlip"    {"ref": "#flip"}   the form's "obj_player_flip",
//                        x scale +1 facing right, -1 facing left;
//     "SampleBullet"     {"template": "bullet_standart"} (a template with a
//                        BulletAction);
//     "offsetCount"      muzzle offset from the flip pivot, world units,
//                        x mirrored with the facing;
//     "bulletDirection"  displacement per physics step, x mirrored;
//     "bulletLifeTime"   life of a shot in seconds (0.5);
//     "audioShotId"      sound of a shot ("shot").
//
// StartShot, with s the flip pivot's local x scale: a new SampleBullet under
// "50_plane", local scale (s, 1, 1), placed at pivot + (s * offset.x,
// offset.y) keeping the pivot's z, its BulletAction moving by
// (s * direction.x, direction.y) for bulletLifeTime; then the hero plays
// audioShotId. EnergyMinus and EndShot call the hero's EnergyMinus and ShotEnd
// by name, so the hero only has to register those two methods.
//
// Contracts: a missing SampleBullet, objPlayerFlip, "50_plane" or a sample
// without BulletAction, and a hero without those methods, each log one
// warning naming this object; the step needing it is skipped.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "gameplay/player/player_controller.h"

class BulletManager : public eng::Component {
  ENG_COMPONENT(BulletManager)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("bulletLifeTime", &T::bulletLifeTime);
    t.field("offsetCount", &T::offsetCount);
    t.field("bulletDirection", &T::bulletDirection);
    t.field("playerController", &T::playerController);
    t.field("objPlayerFlip", &T::objPlayerFlip);
    t.field("SampleBullet", &T::SampleBullet);
    t.field("audioShotId", &T::audioShotId);
    t.method("StartShot", &T::StartShot);
    t.method("EnergyMinus", &T::EnergyMinus);
    t.method("EndShot", &T::EndShot);
  }

  static constexpr const char* kHeroEnergyMinus = "EnergyMinus";
  static constexpr const char* kHeroShotEnd = "ShotEnd";

  // objScene = "50_plane".
  void Start() override;

  void StartShot();
  void EnergyMinus();
  void EndShot();

  // --- Scene-set fields ---------------------------------------------------
  float bulletLifeTime = 0.5f;
  eng::Vec2 offsetCount;
  eng::Vec2 bulletDirection;
  eng::Ref<PlayerController> playerController;
  eng::Ref<eng::GameObject> objPlayerFlip;
  eng::Ref<eng::GameObject> SampleBullet;
  std::string audioShotId = "shot";

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::GameObject> objScene;

 private:
  // The shot made and placed, or null after a warning.
  eng::GameObject* MakeBullet(float s);
  void CallHero(const char* method);
  eng::WarnOnce warned_;
};
