#pragma once
// BulletAction: the mover and lifetime of every projectile, and the
// self-destruct timer of other short-lived objects (a dropped ride).
//
// Every physics step:
//   1 lifeSeconds -= the fixed step;
//   2 with rotateTime >= 1, a quarter turn every rotateTime steps (the world
//     rotation cycles 90, 180, 270, 0);
//   3 with changeSprTime >= 1, the next sprite of sprList every changeSprTime
//     steps, shown on changeImg (wrapping to the first);
//   4 once lifeSeconds <= 0: onDestroy (when set), then the object is
//     destroyed; it does not move on that step;
//   5 otherwise, unless isKinematic, the world position moves by curDir
//     (z becomes 0).
// Speeds are distances per physics step, not per second; lives count scaled
// game time.
//
// Contracts: changeImg unset takes the SpriteRenderer of its own object at
// the start step (there may be none). Sprite cycling without sprites or
// without an image logs one warning naming the object and only the counters
// run on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

class BulletAction : public eng::Component {
  ENG_COMPONENT(BulletAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("rotateTime", &T::rotateTime);
    t.field("changeSprTime", &T::changeSprTime);
    t.field("changeImg", &T::changeImg);
    t.field("sprList", &T::sprList);
    t.field("curDir", &T::curDir);
    t.field("lifeSeconds", &T::lifeSeconds);
    t.field("isKinematic", &T::isKinematic);
  }

  static constexpr int kFullTurn = 360;
  static constexpr int kQuarterTurn = 90;

  void Start() override;
  void FixedUpdate() override;

  // lifeSeconds = seconds, curDir = param, moved by code, onDestroy = action.
  void SetParam(float seconds, eng::Vec2 param, std::function<void()> onDestroyAction);
  // lifeSeconds = seconds, moved by physics or a parent, onDestroy = action;
  // curDir is kept.
  void SetParamKinematic(float seconds, std::function<void()> onDestroyAction);
  void SetCommonParam(float seconds, bool isKinema, std::function<void()> onDestroyAction);

  // --- Scene-set fields ---------------------------------------------------
  int rotateTime = 0;     // steps between quarter turns; 0 or less: none
  int changeSprTime = 0;  // steps between sprite changes; 0 or less: none
  eng::Ref<eng::SpriteRenderer> changeImg;
  std::vector<std::shared_ptr<eng::Sprite>> sprList;
  eng::Vec2 curDir;         // world units per physics step
  float lifeSeconds = 1;    // remaining life, scaled seconds
  bool isKinematic = false;  // true: code does not move the object

  // --- Run-time fields ----------------------------------------------------
  std::function<void()> onDestroy;
  int rorateCounter = 0;
  int rorateAngle = 0;
  int changeCounter = 0;
  int changeIndex = 0;

 private:
  void RotateStep();
  void SpriteStep();
  // True when the life ran out and the object is gone.
  bool LifeEnded();
  eng::WarnOnce warned_;
};
