#pragma once
// CameraController2: the level camera, a component on "obj_camera" (next to
// the engine's Camera).
//
// A level is cut into rectangular view blocks. The camera eases towards the
// mean of its targets (the hero being controlled) in every fixed step, but
// keeps its centre inside the current block's range, so the visible area
// stays inside the block. When the hero touches a gate between two blocks,
// play stops (time scale 0, input off) and the camera scrolls into the next
// block at 2 world units per second of WALL-CLOCK time, pushing the hero a
// tenth of each step along a horizontal passage; then play resumes.
//
// Frame placement: following runs in FixedUpdate (so it stops with time);
// the gate scroll runs in Update and measures its own time on the wall clock
// (eng::Time::wallClockMilliseconds), since no fixed steps run while time is
// stopped. Each following step is recorded with eng::StepMotion, so drawn
// frames place the view between the last two steps, as they do the hero
// (the logical position is untouched); a gate scroll is drawn as it goes.
//
// Screen shape: the half-extents come from the screen's shape at the start
// step and again whenever the screen changes size (a resize, full screen on
// or off); the current block's range, and the end point of a gate scroll
// under way, are then worked out again for the new view, and following
// brings the camera into the new range at its next step.
//
// Start order: the camera must start before the level controller, which
// calls ChangeViewBlock and SetActive(true) from its own start step (see
// CameraOrder).
//
// Broken limits log a warning and skip the step: following, SetActive or a
// hero push with no live target; a view block that is missing or has no
// RectTransform; no level link on "obj_common" (the level calls are then
// skipped).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/platform/screen_size_watch.h"
#include "gameplay/camera/camera_extents.h"
#include "gameplay/camera/camera_level_link.h"
#include "gameplay/camera/camera_order.h"
#include "services/common/main_consts.h"

class CameraController2 : public eng::Component {
  ENG_COMPONENT(CameraController2)
 public:
  using OrientationGate = MainConsts::OrientationGate;

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.executionOrder(CameraOrder::Camera);
  }

  // Easing rate of following, per second: each fixed step closes
  // fixedDeltaTime * 8 of the gap to the targets' mean.
  static constexpr float playerVelocity = 8;
  // Gate scroll speed in world units per wall-clock millisecond (2 per s).
  static constexpr float deltaPosChangeMode = 0.002f;
  // Margin around the visible area inside which ObjInViewZone is true.
  static constexpr float offsetActiveSound = 0.64f;
  // A gate scroll ends once the camera is this close to its end point.
  static constexpr float scrollEndDistance = 0.05f;
  // Share of each horizontal scroll step by which the hero is pushed along.
  static constexpr float heroPushShare = 0.1f;

  // Half-extents from the screen, the level link on "obj_common", and the
  // engine Camera's half-height when the object carries one.
  void Start() override;
  // Following (when active and not frozen).
  void FixedUpdate() override;
  // A change of the screen's shape, then the gate scroll step (when one
  // runs).
  void Update() override;

  // The followed objects. Null is refused with a warning; RemoveTarget
  // removes the first entry of that object, if any.
  void AddTarget(eng::GameObject* objTarget);
  void RemoveTarget(eng::GameObject* objTarget);

  // Makes viewBlock (a level rectangle) the current view block: its range
  // applies from the next following or scroll step on; the camera does not
  // move here. With changeMode, a gate scroll along orientation starts:
  // time scale 0, input off, following off, and the scroll ends at the
  // nearest edge of the new range; funcChangeEnd then runs once. Always ends
  // with the level's SoundLoopStop. A missing or sizeless block, or an
  // unknown orientation with changeMode, is skipped with a warning (the
  // callback is then dropped unrun).
  void ChangeViewBlock(eng::GameObject* viewBlock, bool changeMode, OrientationGate orientation,
                       std::function<void()> funcChangeEnd);
  // Sets following on or off, puts the camera's x and y on the first target
  // (its depth kept) and runs one following step at once. Without a live
  // target only the flag is set (with a warning).
  void SetActive(bool active);
  // Holds following; a gate scroll still runs.
  void Freeze(bool freeze);

  // The camera's relative place inside the range on each axis: 0 at the
  // minimum, 1 at the maximum, -1 when the range is a single point.
  float GetPosFactorX() const { return posFactorX; }
  float GetPosFactorY() const { return posFactorY; }
  // How far the drawn view's factors are from the logical ones, per axis
  // (the view is drawn between its last two following steps): 0 when it is
  // drawn where it stands, and on an axis whose range is a single point.
  eng::Vec2 DrawnFactorShift() const;

  // True when objPos lies strictly within the visible half-extents plus
  // offsetActiveSound of the camera's position on x and on y (depth ignored).
  bool ObjInViewZone(eng::Vec3 objPos) const;

  // --- state, for the level and for tests ------------------------------
  // The camera's half-width and half-height in world units.
  float halfWidth() const { return sizeCameraX; }
  float halfHeight() const { return sizeCameraY; }
  eng::Vec2 minPos() const { return {minPosX, minPosY}; }
  eng::Vec2 maxPos() const { return {maxPosX, maxPosY}; }
  bool isFollowing() const { return isActive; }
  bool isFrozen() const { return isFreezed; }
  bool isGateScrolling() const { return isHorizontalGateMode || isVerticalGateMode; }
  eng::Vec2 gateScrollEnd() const { return targetChange; }
  const std::vector<eng::Ref<eng::GameObject>>& targets() const { return objTargets; }
  // The level link found at start, or null when it is gone or was not found.
  CameraLevelLink* levelLink() const;

 private:
  // One following step: the targets' mean, the easing, the clamp, the apply.
  void FollowStep();
  void ClampToRange();
  // Moves the camera to (newPosX, newPosY), depth kept, and updates the
  // factors.
  void ApplyPosition();
  void SetRange(eng::Vec2 center, eng::Vec2 size);
  // Half-extents from the screen; the current range and scroll end again.
  void FitToScreen();
  void StartGateScroll(eng::Vec2 blockCenter, OrientationGate orientation);
  void HorizontalScrollStep();
  void VerticalScrollStep();
  // The signed step towards an end point `remaining` away, from the wall
  // clock time since the last step (and restarts that time).
  float NextScrollStep(float remaining);
  void PushFirstTarget(float dx);
  void EndGateScroll();
  void FindLevelLink();
  eng::GameObject* FirstTarget() const;
  bool TargetsMean(eng::Vec2& mean) const;
  void WarnNoTarget(const std::string& step);

  CameraLevelLink* levelController = nullptr;
  eng::Ref<eng::Component> levelControllerComponent;  // tells whether the link still lives
  std::vector<eng::Ref<eng::GameObject>> objTargets;
  float newPosX = 0, newPosY = 0;
  float minPosX = 0, minPosY = 0, maxPosX = 0, maxPosY = 0;
  // The current view block's centre and size, kept for a change of shape.
  bool hasBlock = false;
  eng::Vec2 currentBlockCenter, currentBlockSize;
  // Whether the gate scroll under way ends at the range's minimum.
  bool scrollEndsAtMin = false;
  eng::ScreenSizeWatch screenWatch;
  float sizeCameraX = CameraExtents::kSizeTarget;
  float sizeCameraY = CameraExtents::kHalfHeight;
  float sizeTarget = CameraExtents::kSizeTarget;
  bool isActive = false;
  bool isFreezed = false;
  bool isHorizontalGateMode = false;
  bool isVerticalGateMode = false;
  eng::Vec2 targetChange;
  std::function<void()> onChangeEnd;
  float posFactorX = -1, posFactorY = -1;
  double beginTime = 0;  // wall-clock milliseconds of the last scroll step
  // One warning per run of missing targets, not one per step.
  eng::WarnOnce warnedNoTarget;
};
