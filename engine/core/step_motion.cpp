/*
 * Keeps, by object instance id, the start and end pose of the latest fixed step and a drawn offset
 * for the current frame, and turns them into world-space corrections at draw time. Record and
 * OffsetThisFrame fill the two maps, and each empties its map once the step or frame number has
 * moved on; until then the reads ignore outdated entries. DrawnWorldMatrix climbs from the object
 * to the nearest entry and multiplies its correction onto the plain world matrix. An entry counts
 * only while its object still stands at the stored pose, as SamePose judges it.
 */
#include "engine/core/step_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace eng {

namespace {

// A pose read again without anything writing it comes out the same; a write
// by code that really moves an object (the smallest is a gate scroll's push
// of a few millimetres a frame) is far beyond these.
constexpr float kSamePosition = 1e-5f;
// Float rounding grows with distance from the origin, so the tolerance does too: at x = 100 it is
// 1e-5 + 1e-6 * 100 = 1.1e-4.
constexpr float kSamePositionPerUnit = 1e-6f;
constexpr float kSameAngleDegrees = 1e-3f;

// The signed shortest turn, within -180 to 180: from 350 to 10 the raw difference is -340, which
// becomes 20. Without the wrap a small turn across 0 would be drawn as nearly a full spin.
float AngleGapDegrees(float from, float to) { return std::remainder(to - from, 360.0f); }

bool SamePose(const StepMotion::Pose& a, const StepMotion::Pose& b) {
  float scale = std::max({1.0f, std::fabs(a.position.x), std::fabs(a.position.y)});
  float tolerance = kSamePosition + kSamePositionPerUnit * scale;
  return std::fabs(a.position.x - b.position.x) <= tolerance && std::fabs(a.position.y - b.position.y) <= tolerance &&
         std::fabs(AngleGapDegrees(a.rotation, b.rotation)) <= kSameAngleDegrees;
}

const Engine::FrameClock* Clock() {
  Engine* e = Engine::currentOrNull();
  return e ? &e->clock() : nullptr;
}

}  // namespace

StepMotion::Pose StepMotion::PoseOf(const Transform& t) {
  Vec2 position, scale;
  float rotation = 0;
  t.worldMatrix().Decompose(position, rotation, scale);
  return {position, rotation};
}

// Keeps one entry per object and step, stretched over successive records.
void StepMotion::Record(const GameObject& o, Pose before, Pose after) {
  Engine* e = Engine::currentOrNull();
  if (!e || !e->clock().inFixedStep()) return;
  StepMotion& self = e->GetSystem<StepMotion>();
  long long step = e->clock().fixedStepCount();
  if (self.step_ != step) {
    self.entries_.clear();  // the earlier step's records no longer apply
    self.step_ = step;
  }
  // A second record in one step (a kinematic body its mover placed, then the
  // physics step) continues the first: the step is drawn from where it began.
  auto [it, added] = self.entries_.try_emplace(o.instanceId(), Entry{before, after});
  // With 0 to 1 held, a record of 1 to 1.5 gives 0 to 1.5. If the new start does not match the
  // held end, something placed the object in between, and the entry restarts from the new start.
  if (!added) it->second = {SamePose(it->second.after, before) ? it->second.before : before, after};
}

StepMotion::Pose StepMotion::CarriedFrom(const GameObject& o, Pose now) {
  Engine* e = Engine::currentOrNull();
  const StepMotion* self = e ? e->FindSystem<StepMotion>() : nullptr;
  if (!self || !self->StepsCurrent()) return now;
  for (const GameObject* p = o.parent(); p; p = p->parent()) {
    auto it = self->entries_.find(p->instanceId());
    if (it == self->entries_.end()) continue;
    const Entry& step = it->second;
    // The nearest ancestor with a record decides alone: once it has left its end pose, the search
    // stops rather than trying one higher up.
    if (!SamePose(PoseOf(p->transform()), step.after)) return now;
    // Undoes the end pose, then applies the start pose, with unit scale because a step moves only
    // position and rotation. For a platform that went from x = 0 to x = 1, a rider now at 5 is
    // carried back to 4.
    Affine2 back = Affine2::FromTRS(step.before.position, step.before.rotation, {1, 1}) *
                   Affine2::FromTRS(step.after.position, step.after.rotation, {1, 1}).Inverse();
    Affine2 was = back * Affine2::FromTRS(now.position, now.rotation, {1, 1});
    Pose carried;
    Vec2 scale;
    was.Decompose(carried.position, carried.rotation, scale);
    return carried;
  }
  return now;
}

void StepMotion::OffsetThisFrame(const GameObject& o, Vec2 offset) {
  Engine* e = Engine::currentOrNull();
  if (!e) return;
  StepMotion& self = e->GetSystem<StepMotion>();
  long long frame = e->clock().frameCount();
  if (self.frame_ != frame) {
    self.offsets_.clear();
    self.frame_ = frame;
  }
  // The pose is stored with the offset so that a later move in the same frame voids it. A second
  // call in the frame replaces the first.
  self.offsets_[o.instanceId()] = {PoseOf(o.transform()), offset};
}

Affine2 StepMotion::DrawnWorldMatrix(const GameObject& o) {
  Affine2 world = o.transform().worldMatrix();
  Engine* e = Engine::currentOrNull();
  const StepMotion* self = e ? e->FindSystem<StepMotion>() : nullptr;
  if (!self || (!self->StepsCurrent() && !self->OffsetsCurrent())) return world;
  // The correction is in world space, so it goes on the left and the object's own scale stays in
  // the matrix.
  return self->CorrectionFor(o) * world;
}

Vec2 StepMotion::DrawnPosition(const GameObject& o) {
  Affine2 m = DrawnWorldMatrix(o);
  return {m.tx, m.ty};
}

bool StepMotion::StepsCurrent() const {
  const Engine::FrameClock* clock = Clock();
  // Compares step numbers, not frames, so the records keep serving each frame drawn before the
  // next step begins.
  return clock && !entries_.empty() && step_ == clock->fixedStepCount();
}

bool StepMotion::OffsetsCurrent() const {
  const Engine::FrameClock* clock = Clock();
  return clock && !offsets_.empty() && frame_ == clock->frameCount();
}

Affine2 StepMotion::CorrectionFor(const GameObject& o) const {
  for (const GameObject* p = &o; p; p = p->parent()) {
    Affine2 correction;
    switch (CorrectionOf(*p, correction)) {
      case Found::Applies: return correction;
      // An object moved since its record is drawn where it stands. Climbing on would apply an
      // ancestor's correction to it instead.
      case Found::MovedSince: return {};
      case Found::None: break;
    }
  }
  return {};
}

StepMotion::Found StepMotion::CorrectionOf(const GameObject& o, Affine2& out) const {
  // A step record takes precedence over a frame offset for the same object, even when the step
  // record turns out to be outdated.
  if (StepsCurrent())
    if (auto it = entries_.find(o.instanceId()); it != entries_.end()) return StepCorrection(o, it->second, out);
  if (OffsetsCurrent())
    if (auto it = offsets_.find(o.instanceId()); it != offsets_.end()) return OffsetCorrection(o, it->second, out);
  return Found::None;
}

StepMotion::Found StepMotion::OffsetCorrection(const GameObject& o, const FrameOffset& f, Affine2& out) {
  if (!SamePose(PoseOf(o.transform()), f.at)) return Found::MovedSince;
  out = Affine2{1, 0, 0, 1, f.offset.x, f.offset.y};
  return Found::Applies;
}

StepMotion::Found StepMotion::StepCorrection(const GameObject& o, const Entry& e, Affine2& out) {
  if (!SamePose(PoseOf(o.transform()), e.after)) return Found::MovedSince;
  // Clock() is not checked here because CorrectionOf gets this far only after StepsCurrent has
  // found a clock.
  float f = static_cast<float>(Clock()->drawnStepFraction());
  Vec2 drawn = e.before.position + (e.after.position - e.before.position) * f;
  // The turn back from the end rotation to the drawn one. From 10 to 30 degrees with f = 0.25 it
  // is -0.75 * 20 = -15, so the object is drawn at 15.
  float turn = -(1 - f) * AngleGapDegrees(e.before.rotation, e.after.rotation);
  if (turn == 0) {
    // With no turn the correction is a plain shift: from x = 2 to 4 with f = 0.25, drawn is 2.5
    // and the shift is -1.5.
    out = Affine2{1, 0, 0, 1, drawn.x - e.after.position.x, drawn.y - e.after.position.y};
    return Found::Applies;
  }
  // Turn about the end pose's origin, then carry it to the drawn position.
  out = Affine2::FromTRS(drawn, turn, {1, 1}) *
        Affine2{1, 0, 0, 1, -e.after.position.x, -e.after.position.y};
  return Found::Applies;
}

}  // namespace eng
