/*
 * Moves the camera in one of two ways: FixedUpdate eases it towards the targets and clamps it to
 * the block's range, or Update scrolls it to an edge of a new range while time stands still.
 * ChangeViewBlock sets the range and may start a scroll, which turns following off; EndGateScroll
 * turns it on again. Both ways write newPosX and newPosY and go through ApplyPosition, which keeps
 * the position factors in step with the camera.
 */
#include "gameplay/camera/camera_controller2.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/step_motion.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "gameplay/camera/level_rect.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(CameraController2);

namespace {

constexpr const char* kLogPrefix = "CameraController2: ";

// A range shorter than this is a single point: the block is as wide (or as
// high) as the view. Rounding in the block's position and size must not turn
// it into a range of a few ulps, over which the factor would jump 0 <-> 1.
constexpr float kPointRange = 1e-4f;

// The camera's relative place between min and max, or -1 for a point range.
float FactorOf(float pos, float min, float max) {
  if (std::fabs(max - min) <= kPointRange) return -1;
  // This also holds for an inverted range: with min 5 and max 3 the clamped centre sits at 5, and
  // 0 / -2 still gives factor 0.
  return std::clamp((pos - min) / (max - min), 0.0f, 1.0f);
}

// Max first, then min: in a block narrower than the view, min > max and the
// centre sits at the minimum.
float ClampMaxThenMin(float pos, float min, float max) {
  // With min 5 and max 3, a position of 6 goes to 3 and then to 5. The reverse order would leave
  // it at 3.
  if (pos > max) pos = max;
  if (pos < min) pos = min;
  return pos;
}

bool IsKnown(MainConsts::OrientationGate o) {
  return o == MainConsts::OrientationGate::Horizontal || o == MainConsts::OrientationGate::Vertical;
}

}  // namespace

void CameraController2::Start() {
  screenWatch.Changed();
  FitToScreen();
  FindLevelLink();
}

void CameraController2::FitToScreen() {
  auto half = CameraExtents::ForCurrentScreen(sizeTarget);
  sizeCameraX = half.x;
  sizeCameraY = half.y;
  if (auto* cam = gameObject()->GetComponent<eng::Camera>()) cam->orthographicSize = sizeCameraY;
  // Before the first ChangeViewBlock there is no block to work a range out from.
  if (!hasBlock) return;
  // The range comes first because the scroll's end point is read from it. scrollEndsAtMin keeps
  // the edge chosen when the scroll began, so a resize moves the end point but never switches to
  // the opposite edge.
  SetRange(currentBlockCenter, currentBlockSize);
  if (isHorizontalGateMode) targetChange.x = scrollEndsAtMin ? minPosX : maxPosX;
  if (isVerticalGateMode) targetChange.y = scrollEndsAtMin ? minPosY : maxPosY;
}

void CameraController2::FindLevelLink() {
  // Cleared first, so that either early return below leaves no link from an earlier search.
  levelController = nullptr;
  levelControllerComponent.Reset();
  eng::GameObject* common = eng::Find(ObjectNames::kLevelCommon);
  if (!common) {
    eng::Log::Warning(std::string(kLogPrefix) + "no active \"obj_common\"; the level is not told about gate scrolls");
    return;
  }
  auto* link = common->GetComponent<CameraLevelLink>();
  if (!link) {
    eng::Log::Warning(std::string(kLogPrefix) +
                      "\"obj_common\" has no level controller; the level is not told about gate scrolls");
    return;
  }
  levelController = link;
  levelControllerComponent = dynamic_cast<eng::Component*>(link);
}

CameraLevelLink* CameraController2::levelLink() const {
  // The raw pointer alone cannot tell that the level is gone, so callers ask here each time
  // instead of reading levelController.
  return levelControllerComponent ? levelController : nullptr;
}

void CameraController2::FixedUpdate() { FollowStep(); }

void CameraController2::Update() {
  // Refitting before the scroll step lets that step aim at the new end point.
  if (screenWatch.Changed()) FitToScreen();
  if (isHorizontalGateMode) HorizontalScrollStep();
  else if (isVerticalGateMode) VerticalScrollStep();
}

// --- targets ---------------------------------------------------------------

void CameraController2::AddTarget(eng::GameObject* objTarget) {
  if (!objTarget) {
    eng::Log::Warning(std::string(kLogPrefix) + "AddTarget without an object; ignored");
    return;
  }
  // Duplicates are not filtered: an object added twice weighs double in the mean, and one
  // RemoveTarget takes out just one of its entries.
  objTargets.emplace_back(objTarget);
  warnedNoTarget.Reset();
}

void CameraController2::RemoveTarget(eng::GameObject* objTarget) {
  auto it = std::find_if(objTargets.begin(), objTargets.end(),
                         [objTarget](const eng::Ref<eng::GameObject>& t) { return t.raw() == objTarget; });
  if (it != objTargets.end()) objTargets.erase(it);
}

eng::GameObject* CameraController2::FirstTarget() const {
  return objTargets.empty() ? nullptr : objTargets.front().get();
}

bool CameraController2::TargetsMean(eng::Vec2& mean) const {
  eng::Vec2 sum;
  int count = 0;
  for (const auto& t : objTargets) {
    eng::GameObject* o = t.get();
    // Dead targets count neither in the sum nor in the divisor. Live targets at x 2 and 6 with a
    // dead one between them still give 4.
    if (!o) continue;
    sum += o->transform().position().xy();
    ++count;
  }
  if (count == 0) return false;
  mean = sum / static_cast<float>(count);
  return true;
}

void CameraController2::WarnNoTarget(const std::string& step) {
  warnedNoTarget(std::string(kLogPrefix) + "no target for " + step + "; the step is skipped");
}

// --- following ---------------------------------------------------------------

void CameraController2::SetActive(bool active) {
  // Set before the target check, so following that is switched on without a target starts working
  // once one is added.
  isActive = active;
  eng::GameObject* first = FirstTarget();
  if (!first) {
    WarnNoTarget("SetActive");
    return;
  }
  eng::Vec3 cam = transform().position();
  eng::Vec3 target = first->transform().position();
  transform().setPosition({target.x, target.y, cam.z});
  // With a single target the gap is already zero, so this step, when following is on and not
  // frozen, serves to clamp the camera into the block and refresh the factors.
  FollowStep();
}

void CameraController2::Freeze(bool freeze) { isFreezed = freeze; }

void CameraController2::FollowStep() {
  if (!isActive || isFreezed) return;
  eng::Vec2 mean;
  if (!TargetsMean(mean)) {
    WarnNoTarget("following");
    return;
  }
  // Taken before the camera moves, as Record below needs both ends of the step.
  eng::StepMotion::Pose before = eng::StepMotion::PoseOf(transform());
  eng::Vec3 cam = transform().position();
  // With a fixed step of 0.02 s the ease is 0.16, so a gap of 10 units closes by 1.6 in one step
  // and the next step takes 0.16 of what is left.
  float ease = eng::Time::fixedDeltaTime() * playerVelocity;
  newPosX = cam.x + ease * (mean.x - cam.x);
  newPosY = cam.y + ease * (mean.y - cam.y);
  ClampToRange();
  ApplyPosition();
  // Drawn frames glide along this step as they do along the hero's.
  eng::StepMotion::Record(*gameObject(), before, eng::StepMotion::PoseOf(transform()));
}

void CameraController2::ClampToRange() {
  newPosX = ClampMaxThenMin(newPosX, minPosX, maxPosX);
  newPosY = ClampMaxThenMin(newPosY, minPosY, maxPosY);
}

void CameraController2::ApplyPosition() {
  float depth = transform().position().z;
  transform().setPosition({newPosX, newPosY, depth});
  // During a gate scroll the camera can still be outside the new range; the factor then stays
  // pinned at 0 or 1 until it gets inside.
  posFactorX = FactorOf(newPosX, minPosX, maxPosX);
  posFactorY = FactorOf(newPosY, minPosY, maxPosY);
}

eng::Vec2 CameraController2::DrawnFactorShift() const {
  eng::Vec2 drawn = eng::StepMotion::DrawnPosition(*gameObject());
  eng::Vec3 cam = transform().position();
  auto shift = [](float drawnPos, float pos, float min, float max) {
    float from = FactorOf(pos, min, max);
    // The exact comparison with -1 works because clamped factors lie within 0 to 1. In a range of
    // 0 to 10, a camera at 5 drawn at 4.8 gives 0.48 - 0.5 = -0.02.
    return from == -1 ? 0.0f : FactorOf(drawnPos, min, max) - from;
  };
  return {shift(drawn.x, cam.x, minPosX, maxPosX), shift(drawn.y, cam.y, minPosY, maxPosY)};
}

bool CameraController2::ObjInViewZone(eng::Vec3 objPos) const {
  eng::Vec3 cam = transform().position();
  return std::fabs(objPos.x - cam.x) < sizeCameraX + offsetActiveSound &&
         std::fabs(objPos.y - cam.y) < sizeCameraY + offsetActiveSound;
}

// --- view blocks and gate scrolls -------------------------------------------

void CameraController2::ChangeViewBlock(eng::GameObject* viewBlock, bool changeMode, OrientationGate orientation,
                                        std::function<void()> funcChangeEnd) {
  // Both checks come before any state changes, so a refused call leaves the present range, scroll
  // and waiting callback as they were.
  auto size = LevelRect::SizeOf(viewBlock, std::string(kLogPrefix) + "ChangeViewBlock");
  if (!size) return;
  if (changeMode && !IsKnown(orientation)) {
    eng::Log::Warning(std::string(kLogPrefix) + "ChangeViewBlock with an unknown orientation " +
                      std::to_string(static_cast<int>(orientation)) + "; skipped");
    return;
  }
  // Replaces a callback still waiting from an earlier change, which then never runs; EndGateScroll
  // is the one place that runs it.
  onChangeEnd = std::move(funcChangeEnd);
  eng::Vec2 center = viewBlock->transform().position().xy();
  // Must come before StartGateScroll, which picks its end point from the new range.
  SetRange(center, *size);
  if (changeMode) StartGateScroll(center, orientation);
  if (auto* level = levelLink()) level->SoundLoopStop();
}

void CameraController2::SetRange(eng::Vec2 center, eng::Vec2 size) {
  hasBlock = true;
  currentBlockCenter = center;
  currentBlockSize = size;
  float halfX = size.x / LevelRect::kHalfSizeDivisor;
  float halfY = size.y / LevelRect::kHalfSizeDivisor;
  // The range is the block shrunk by the view's half-extents. With centre 10, halfX 6 and
  // sizeCameraX 4 it is 8 to 12; with halfX 3 it inverts to 11 and 9, the case ClampMaxThenMin
  // settles at 11.
  minPosX = center.x - halfX + sizeCameraX;
  maxPosX = center.x + halfX - sizeCameraX;
  minPosY = center.y - halfY + sizeCameraY;
  maxPosY = center.y + halfY - sizeCameraY;
}

void CameraController2::StartGateScroll(eng::Vec2 blockCenter, OrientationGate orientation) {
  eng::Time::setTimeScale(0);
  if (auto* level = levelLink()) {
    level->SetInputReaction(false);
    level->SetInputActive(false);
    level->CurrentPlayerResetState();
    level->CurrentPlayerDirReset();
  }
  // The scroll ends at the edge of the new range nearest to the camera.
  eng::Vec3 cam = transform().position();
  bool horizontal = orientation == OrientationGate::Horizontal;
  if (horizontal) {
    // A block centre to the right of the camera means entering from the left, so the minimum is
    // the near edge: from x 0 into a range of 8 to 12, the scroll ends at 8.
    scrollEndsAtMin = blockCenter.x - cam.x > 0;
    targetChange = {scrollEndsAtMin ? minPosX : maxPosX, cam.y};
  } else {
    scrollEndsAtMin = blockCenter.y - cam.y > 0;
    targetChange = {cam.x, scrollEndsAtMin ? minPosY : maxPosY};
  }
  isActive = false;
  // Starts the clock here, so the first step covers only the time since the scroll began.
  beginTime = eng::Time::wallClockMilliseconds();
  // A new scroll replaces one still running.
  isHorizontalGateMode = horizontal;
  isVerticalGateMode = !horizontal;
}

float CameraController2::NextScrollStep(float remaining) {
  double now = eng::Time::wallClockMilliseconds();
  // The floor of 0 keeps a wall clock that is set back from turning the step around. A frame of 16
  // ms gives a step of 0.032 units.
  double elapsed = std::max(0.0, now - beginTime);
  beginTime = now;
  float direction = remaining >= 0 ? 1.0f : -1.0f;
  float length = static_cast<float>(elapsed) * deltaPosChangeMode;
  // A long frame would carry the camera past the end point, the next one as
  // far back, and so on for ever while time is stopped: never step further
  // than what remains.
  length = std::min(length, std::fabs(remaining));
  return direction * length;
}

void CameraController2::HorizontalScrollStep() {
  eng::Vec3 cam = transform().position();
  float remaining = targetChange.x - cam.x;
  float step = NextScrollStep(remaining);
  newPosX = cam.x + step;
  PushFirstTarget(step * heroPushShare);
  // Tests the distance from before this frame's step. The hero's push above is applied in this
  // last frame too.
  if (std::fabs(remaining) <= scrollEndDistance) {
    newPosX = targetChange.x;
    // Cleared before EndGateScroll, whose callback may start another scroll; clearing it
    // afterwards would cancel that one.
    isHorizontalGateMode = false;
    EndGateScroll();
    return;
  }
  newPosY = cam.y;
  ApplyPosition();
}

void CameraController2::VerticalScrollStep() {
  eng::Vec3 cam = transform().position();
  float remaining = targetChange.y - cam.y;
  float step = NextScrollStep(remaining);
  newPosY = cam.y + step;
  // Same order as the horizontal scroll, but the hero is not pushed along.
  if (std::fabs(remaining) <= scrollEndDistance) {
    newPosY = targetChange.y;
    isVerticalGateMode = false;
    EndGateScroll();
    return;
  }
  newPosX = cam.x;
  ApplyPosition();
}

void CameraController2::PushFirstTarget(float dx) {
  eng::GameObject* hero = FirstTarget();
  if (!hero) {
    WarnNoTarget("the gate scroll's push");
    return;
  }
  eng::Vec3 p = hero->transform().position();
  // Moved directly through the transform, as no fixed steps run while time is stopped. The hero's
  // depth is set to 0.
  hero->transform().setPosition({p.x + dx, p.y, 0});
}

void CameraController2::EndGateScroll() {
  // Time, input and following are restored before the callback runs. If it starts another scroll,
  // that scroll's stopped time and blocked input must be the last word.
  eng::Time::setTimeScale(1);
  if (auto* level = levelLink()) {
    level->SetInputReaction(true);
    level->SetInputActive(true);
    level->PlayerStateRestore();
  }
  // Following comes on whatever it was before the scroll; a Freeze still holds it.
  isActive = true;
  if (onChangeEnd) {
    // Cleared before it runs: the callback may start another change.
    auto callback = std::move(onChangeEnd);
    onChangeEnd = nullptr;
    callback();
  }
}
