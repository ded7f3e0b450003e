/*
 * Drops a waiting object and shatters it on its first ground contact. Activate must come first: it
 * looks up the level references, makes the body dynamic and sets isActive, without which contacts
 * are ignored. Solid and trigger contacts meet in Touched, where isCollision lets a single one
 * through to the end sound and SetFailEffect, which destroys the object.
 */
#include "gameplay/hazards/fall_obj.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/core/hazard_level_link.h"
#include "gameplay/scenery/hero_release_link.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(FallObj);

void FallObj::Activate() {
  // Looked up on release and not in a start step, so PlaySound and SetFailEffect have these
  // references only after Activate.
  objPlane = eng::Find(ObjectNames::kLevelRoot);
  if (!objPlane) Warn("plane", std::string("no \"") + ObjectNames::kLevelRoot + "\"; the shatter goes to the scene root");
  levelController = FindHazardLevelLink("FallObj \"" + gameObject()->name() + "\"");
  if (auto* body = gameObject()->GetComponent<eng::Rigidbody2D>()) {
    body->setBodyType(eng::RigidbodyType2D::Dynamic);
    body->setGravityScale(kFallGravityScale);
  } else {
    Warn("body", "no physics body to fall with");
  }
  isActive = true;
  PlaySound(soundActiveId);
}

void FallObj::OnCollisionEnter2D(const eng::Collision2D& collision) { Touched(collision.gameObject); }

void FallObj::OnTriggerEnter2D(eng::Collider2D* other) {
  if (other) Touched(other->gameObject());
}

void FallObj::Touched(eng::GameObject* other) {
  if (!isActive || isCollision || !other) return;
  if (!other->CompareTag(ObjectTags::kGroundPlatform) && !other->CompareTag(ObjectTags::kGroundDamage)) return;
  // Set before the effect, since the object can touch a second ground piece before its destruction
  // takes hold; that contact then returns early.
  isCollision = true;
  PlaySound(soundEndId);
  SetFailEffect();
}

void FallObj::SetFailEffect() {
  if (failEffectSample)
    eng::Instantiate(failEffectSample.get(), transform().position(), 0, objPlane.get());
  else
    Warn("effect", "no failEffectSample to shatter into");
  if (HeroReleaseLink* level = HeroReleaseLink::Find()) level->ReleasePlayerFrom(gameObject());
  eng::Destroy(gameObject());
}

void FallObj::PlaySound(const std::string& id) {
  if (id.empty()) return;
  if (HazardLevelLink* level = HazardLevelLinkOf(levelController.get())) level->SoundPlay(id);
}

void FallObj::Warn(const std::string& key, const std::string& text) {
  warned_(key, "FallObj \"" + gameObject()->name() + "\": " + text);
}
