#pragma once
// BombTimerAction: a timed bomb a boss drops. It falls through the hero's
// forms, lands, counts down with digit sprites and blasts, telling its owner
// whether the blast caught an "enemy_damage" collider (the boss stunned by
// its own bomb).
//
// Start step: references found, isActive = true, changeSprTime = timeTick *
// 40 physics steps, IgnoreColBoxPlayer(true).
// Every physics step while isActive:
//   1 countdown: after changeSprTime steps a tick ends: the next digit of
//     sprList shows on digitalImg; the tick after the last digit blasts
//     instead (so the blast comes after sprList's count * changeSprTime
//     steps; without digits, after the first tick);
//   2 until landed: each step with |vertical velocity| <= 0.01 counts (the
//     count is never reset); the third lands it: its sideways speed gone
//     (a thrown bomb stays where it lands), objSmallDamage hidden, the
//     hero's forms collide with it again, sound 0 of its SoundPlay.
// Blast(): counting stops; a boomEffect under "50_plane" at the bomb; every
// collider in the box (x +- 0.16, y +- 0.16) is tested for the tag
// "enemy_damage", leaving out the bomb's own colliders (its falling damage
// zone is still live when it blasts in the air); deadAction(found);
// objBigDamage shown; sound 0; the bomb destroyed 0.1 s (scaled) later.
//
// Wiring (the bomb template): a Rigidbody2D, a solid BoxCollider2D, a
// SoundPlay whose first sound is the landing and blast, a child
// SpriteRenderer for digitalImg, the two damage zones as children (the big
// one hidden), "boomEffect" {"template": ...}, "timeTick" and "sprList". The
// owner sets deadAction (or calls SetDeadAction) after making it.
//
// Contracts: a bomb without digits, body, box collider or SoundPlay, and a
// form without a PolygonCollider2D, log one warning naming the object; only
// the step needing it is skipped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/core/view_ref.h"
#include "gameplay/projectiles/projectile_level_link.h"
#include "services/audio/sound_play.h"

class BombTimerAction : public eng::Component {
  ENG_COMPONENT(BombTimerAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("timeTick", &T::timeTick);
    t.field("objSmallDamage", &T::objSmallDamage);
    t.field("objBigDamage", &T::objBigDamage);
    t.field("boomEffect", &T::boomEffect);
    t.field("digitalImg", &T::digitalImg);
    t.field("sprList", &T::sprList);
    t.method("SetTag", &T::SetTag);
  }

  static constexpr float kStepsPerTick = 40;
  static constexpr float kRestSpeed = 0.01f;
  static constexpr int kRestStepsToLand = 3;
  static constexpr float kBlastHalf = 0.16f;
  static constexpr float kRemoveDelay = 0.1f;

  void Start() override;
  void FixedUpdate() override;

  void SetDeadAction(std::function<void(bool)> action);
  // Pauses (false) or resumes (true) the countdown.
  void SetActive(bool active);
  void SetTag(const std::string& tag);
  // Collisions between the bomb's box collider and each form's polygon
  // collider (the level's objAllPlayers) ignored, or no longer ignored.
  void IgnoreColBoxPlayer(bool ignore);
  void Blast();

  // --- Scene-set fields ---------------------------------------------------
  float timeTick = 1;
  eng::Ref<eng::GameObject> objSmallDamage;
  eng::Ref<eng::GameObject> objBigDamage;
  eng::Ref<eng::GameObject> boomEffect;
  eng::Ref<eng::SpriteRenderer> digitalImg;
  std::vector<std::shared_ptr<eng::Sprite>> sprList;

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::GameObject> objScene;
  ViewRef<ProjectileLevelLink> levelController;
  eng::Ref<SoundPlay> soundPlay;
  eng::Ref<eng::Rigidbody2D> ownRB;
  eng::Ref<eng::BoxCollider2D> ownCol;
  float changeSprTime = 0;
  bool isActive = false;
  int changeCounter = 0;
  int changeIndex = 0;
  std::function<void(bool)> deadAction;
  bool isGround = false;
  int isFallCounter = 0;

 private:
  void FindReferences();
  // True when this step blasted the bomb.
  bool CountdownStep();
  void LandingStep();
  void Land();
  // An "enemy_damage" collider of something else in the blast box.
  bool BlastCaughtEnemy() const;
  void ShowBoomEffect();
  void PlaySound();
  void Warn(const std::string& text) const;
  eng::WarnOnce warned_;
};
