#pragma once
// AnimationSystem: the frame step that advances animators (step 5 of the
// frame, see engine.h). Animators join when they are enabled and leave when
// they are disabled, so only active and enabled animators are ever visited.
//
// Each frame walks a snapshot of the list and re-checks every animator before
// evaluating it: a clip event may deactivate its own object, activate others
// (they join from the next frame) or destroy anything. Scaled animators get
// the scaled frame time (0 at time scale 0), unscaled ones the real one.
#include <cstddef>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace eng {

class Animator;

class AnimationSystem : public EngineSystem {
 public:
  void Animate(float scaledDelta, float unscaledDelta) override;
  void Shutdown() override { animators_.clear(); }

  // Called from Animator::OnEnable / OnDisable. Adding twice is harmless.
  void Add(Animator* animator);
  void Remove(Animator* animator);
  // Animators currently listed (for tests and diagnostics).
  std::size_t animatorCount() const { return animators_.size(); }

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace eng
