/*
 * Turns an arrow into a temporary hook when it meets a platform, or breaks it when it starts
 * inside one. Start handles the second case with an overlap count, OnTriggerEnter2D the first
 * through StickTo. Both set isPlatform, which closes the trigger path afterwards. The sibling
 * BulletAction serves as the countdown that finally calls Dead.
 */
#include "gameplay/projectiles/bullet_arrow.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "gameplay/projectiles/bullet_action.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"

ENG_REGISTER_COMPONENT(BulletArrow);

void BulletArrow::Start() {
  levelController = SceneLookup::ComponentOn<ProjectileLevelLink>(ObjectNames::kLevelCommon, "BulletArrow",
                                                                  "LevelController");
  ownAnimator = gameObject()->GetComponent<eng::Animator>();
  // The overlap answer is only good until the next destroy, so it is
  // counted first and the hits are handled after.
  const int platforms = PlatformsAtStart();
  for (int i = 0; i < platforms; ++i) {
    isPlatform = true;
    Dead();
  }
  if (platforms > 0) eng::Destroy(gameObject());
}

int BulletArrow::PlatformsAtStart() const {
  const eng::Vec3 p = transform().position();
  const eng::Vec2 half{kSpawnCheckHalf, kSpawnCheckHalf};
  int count = 0;
  // An arrow at (2, 1) tests the box from (1.95, 0.95) to (2.05, 1.05).
  for (eng::Collider2D* c : eng::Physics2D::OverlapBoxAll(p.xy() - half, p.xy() + half))
    if (c->CompareTag(ObjectTags::kGroundPlatform)) ++count;
  return count;
}

void BulletArrow::OnTriggerEnter2D(eng::Collider2D* other) {
  if (isPlatform || !other->CompareTag(ObjectTags::kGroundPlatform)) return;
  StickTo(other->gameObject());
}

void BulletArrow::StickTo(eng::GameObject* platform) {
  // Set before anything else, so a further platform entry cannot reparent the arrow or restart its
  // timers.
  isPlatform = true;
  transform().SetParent(platform, true);
  gameObject()->setTag(ObjectTags::kHook);
  if (auto* action = gameObject()->GetComponent<BulletAction>()) {
    // The callback holds a Ref rather than the bare this pointer and tests it before use, since it
    // runs seconds later from another component.
    eng::Ref<BulletArrow> self = this;
    // The zero direction stops the flight, and the new life replaces what was left of the old one.
    // Counted from sticking, the shake starts at 3 s and Dead runs at 4 s, leaving about one
    // second of shaking.
    action->SetParam(lifeTime, {0, 0}, [self] {
      if (self) self->Dead();
    });
  } else {
    warned_("action", "BulletArrow: no BulletAction on \"" + gameObject()->name() + "\"");
  }
  Invoke(&BulletArrow::StartShake, shakeTime);
}

// Reports to the level before making the effect, and leaves destroying the arrow to the caller.
void BulletArrow::Dead() {
  if (ProjectileLevelLink* level = levelController.get()) level->HookDestroyed(gameObject());
  ShowHitEffect();
}

void BulletArrow::ShowHitEffect() {
  if (!hitEffectSample) {
    warned_("effect", "BulletArrow: no hitEffectSample on \"" + gameObject()->name() + "\"");
    return;
  }
  eng::GameObject* plane = eng::Find(ObjectNames::kLevelRoot);
  if (!plane) {
    warned_("scene", "BulletArrow: no \"" + std::string(ObjectNames::kLevelRoot) + "\" for the hit effect of \"" +
                         gameObject()->name() + "\"");
    return;
  }
  // Parented to the level root, not to the arrow, because the arrow is about to be destroyed.
  eng::GameObject* effect = eng::Instantiate(hitEffectSample.get(), plane);
  effect->transform().setPosition(transform().position());
}

void BulletArrow::StartShake() {
  if (ownAnimator) ownAnimator->setEnabled(true);
}
