#pragma once
// StepMotion: where things that move in fixed steps are drawn.
//
// The simulation moves in fixed steps (50 a second) while frames come as
// often as the display takes them (60 a second), so drawing each object at
// its last step's placement would show it, one frame in six, exactly where
// the frame before did. Whatever moves in fixed steps records here its world
// pose before and after each step (the physics world does so for every
// moving body; a camera that follows in fixed steps for itself), and a drawn
// frame places it between those two poses by the clock's drawn step fraction
// (FrameClock::drawnStepFraction). The drawn pose trails the simulated one by
// up to one step and advances evenly with time.
//
// Only drawing reads this: transforms stay the simulated truth, which game
// logic, timers and replays keep reading.
//
// A record counts only while it is from the latest fixed step and its object
// still stands at the recorded end pose. An object moved by code since the
// step (a teleport, a restart at a checkpoint, a gate scroll) is therefore
// drawn exactly where it is, and a pose set by code before a step is where
// that step's record starts from: a teleport never smears across the screen.
//
// An object without a record of its own is drawn with its nearest ancestor
// that has one: the subtree is offset by that object's drawn-minus-true
// placement, so sprites under a moving body follow it.
//
// What code places every frame from a drawn pose (a parallax background
// sliding with the drawn view) gives its drawn offset for the frame instead
// (OffsetThisFrame); it holds for that frame while the object stays put.
#include <cstdint>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace eng {

class GameObject;
class Transform;

class StepMotion : public EngineSystem {
 public:
  // A world placement without scale: what a step moves.
  struct Pose {
    Vec2 position;
    float rotation = 0;  // degrees
  };
  static Pose PoseOf(const Transform& t);

  // Records that o went from `before` to `after` in the fixed step running
  // now. Outside a fixed step (or with no engine) nothing is recorded.
  static void Record(const GameObject& o, Pose before, Pose after);
  // Where o stood before the running step, when all that moved it so far in
  // this step is the recorded motion of an ancestor (a rider on a platform
  // its mover has just moved): `now` carried back by that ancestor's step.
  // `now` itself when no ancestor has a record of this step that still
  // holds. The physics world asks this for a body's start pose, so a rider
  // is drawn moving with what carries it.
  static Pose CarriedFrom(const GameObject& o, Pose now);
  // Draws o (and what hangs under it) `offset` away from where it stands now,
  // in this frame only and unless it is moved again. Not kept with no engine.
  static void OffsetThisFrame(const GameObject& o, Vec2 offset);

  // o's world matrix as the frame draws it (its plain world matrix when no
  // record applies to it or any ancestor).
  static Affine2 DrawnWorldMatrix(const GameObject& o);
  static Vec2 DrawnPosition(const GameObject& o);

 private:
  struct Entry {
    Pose before, after;
  };
  struct FrameOffset {
    Pose at;
    Vec2 offset;
  };
  enum class Found { None, Applies, MovedSince };
  // The world-space change from o's true placement to its drawn one, from
  // o's own record: None when it has none.
  Found CorrectionOf(const GameObject& o, Affine2& out) const;
  static Found StepCorrection(const GameObject& o, const Entry& e, Affine2& out);
  static Found OffsetCorrection(const GameObject& o, const FrameOffset& f, Affine2& out);
  // The nearest record on o or above it, as a world-space change (identity
  // when none applies).
  Affine2 CorrectionFor(const GameObject& o) const;
  bool StepsCurrent() const;
  bool OffsetsCurrent() const;

  std::unordered_map<std::uint64_t, Entry> entries_;  // by object instance id
  long long step_ = -1;                                // the fixed step they are from
  std::unordered_map<std::uint64_t, FrameOffset> offsets_;  // by object instance id
  long long frame_ = -1;                                     // the frame they are for
};

}  // namespace eng
