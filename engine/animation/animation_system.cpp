/*
 * Keeps the list of animators and evaluates the active ones on each Animate call. The list holds
 * Refs that can go empty, and Animate drops the empty ones before it starts.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace eng {

// Null and already listed animators are ignored, so adding one twice does not advance it twice per
// frame.
void AnimationSystem::Add(Animator* animator) {
  if (!animator) return;
  for (const auto& r : animators_)
    if (r.raw() == animator) return;
  animators_.emplace_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
  std::erase_if(animators_, [animator](const Ref<Animator>& r) { return r.raw() == animator; });
}

void AnimationSystem::Animate(float scaledDelta, float unscaledDelta) {
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
  // An event fired during Evaluate may add or remove animators, which would break a loop over
  // animators_ itself. One added meanwhile waits for the next call.
  const std::vector<Ref<Animator>> snapshot = animators_;
  for (const auto& ref : snapshot) {
    Animator* animator = ref.get();
    if (!animator || !animator->isActiveAndEnabled()) continue;
    // Keep the animator and its object in memory for the whole evaluation,
    // whatever its clip events unload or destroy.
    std::shared_ptr<const Object> holdAnimator = animator->weak_from_this().lock();
    std::shared_ptr<const Object> holdObject = animator->gameObject()->weak_from_this().lock();
    float delta = animator->updateMode == AnimatorUpdateMode::Unscaled ? unscaledDelta : scaledDelta;
    Engine::current().SafeCall(*animator, "Animate", [animator, delta] { animator->Evaluate(delta); });
  }
}

}  // namespace eng
