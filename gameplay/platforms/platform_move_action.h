#pragma once
// PlatformMoveAction: the level's generic mover. It carries objActive back
// and forth inside its own level rectangle, a fixed distance per physics step
// and no time factor, reversing at the range's ends. Platforms, trolleys and
// walking enemies ride on it.
//
// Start step: sizeDeltaX = |own width / 200 - objActive width / 200| (heights
// likewise for sizeDeltaY), so objActive's edge meets the mover rectangle's
// edge at each end; isActive = beginActive; the start directions are kept.
//
// Every physics step while isActive:
//   1 the new place is objActive's world position + deltaPos * (dirX, dirY);
//   2 an axis that moves (dir != 0) and reaches or passes own +- sizeDelta
//     stops exactly there and turns round; every turn raises OnMoveEndHor
//     when needMoveEnd is set (a step turning both axes raises it twice);
//   3 objActive goes to the new place at depth 0;
//   4 trFlipHor, when set, is mirrored whenever its facing differs from the
//     horizontal direction (the facing starts left, so a mover that starts
//     to the right flips in its first step);
//   5 with isAnimActive, every speedAnim steps each image of imgChangeList
//     shows the next frame of sprChange, cycling.
// The handlers of OnMoveEndHor run inside the step: one that stops the mover
// takes effect from the next step, and the turning step's place is written.
//
// Contracts: dirX and dirY are -1, 0 or 1; objActive lies inside the mover's
// rectangle, whose position is the range's centre; speedAnim >= 1. Missing
// rectangles or objActive, and frame animation without frames, log one
// warning naming the mover and skip the step that needs them.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

class PlatformMoveAction : public eng::Component {
  ENG_COMPONENT(PlatformMoveAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("beginActive", &T::beginActive);
    t.field("deltaPos", &T::deltaPos);
    t.field("dirX", &T::dirX);
    t.field("dirY", &T::dirY);
    t.field("objActive", &T::objActive);
    t.field("needMoveEnd", &T::needMoveEnd);
    t.field("isAnimActive", &T::isAnimActive);
    t.field("speedAnim", &T::speedAnim);
    t.field("imgChangeList", &T::imgChangeList);
    t.field("sprChange", &T::sprChange);
    t.field("trFlipHor", &T::trFlipHor);
    t.method("SetDefaultDir", &T::SetDefaultDir);
    t.method("Flip", &T::Flip);
  }

  void Start() override;
  void FixedUpdate() override;

  void SetActive(bool active) { isActive = active; }
  // dirX, dirY back to their values at the start step.
  void SetDefaultDir();
  // Toggles isFaceRight and mirrors trFlipHor's horizontal scale.
  void Flip();

  // --- Scene-set fields ---------------------------------------------------
  bool beginActive = true;
  eng::Vec2 deltaPos;  // world units per physics step on each axis
  int dirX = 1;
  int dirY = 1;
  eng::Ref<eng::GameObject> objActive;  // a level rectangle
  bool needMoveEnd = false;
  bool isAnimActive = false;
  int speedAnim = 1;  // physics steps per animation frame
  std::vector<eng::Ref<eng::SpriteRenderer>> imgChangeList;
  std::vector<std::shared_ptr<eng::Sprite>> sprChange;
  eng::Ref<eng::GameObject> trFlipHor;  // optional

  // --- Run-time fields ----------------------------------------------------
  float sizeDeltaX = 0;
  float sizeDeltaY = 0;
  bool isActive = true;
  int animTimer = 0;
  int indexSprite = 0;
  bool isFaceRight = false;
  int beginDirX = 1;
  int beginDirY = 1;
  eng::Event<> OnMoveEndHor;

 private:
  // True when both rectangles were readable at the start step.
  bool ReadRange();
  // The new coordinate on one axis, turning dir round at the range's end.
  float StepAxis(float pos, float centre, float delta, float halfRange, int& dir);
  void FlipStep();
  void AnimStep();
  void Warn(const std::string& key, const std::string& text);

  bool hasRange_ = false;
  eng::WarnOnce warned_;
};
