/*
 * Fits a piece's box collider to its level rectangle once at the start step, then, for walls,
 * filters the hero's shots on contact. OnTriggerEnter2D checks the tag, asks Rejects for the
 * verdict and hands a refused shot to SetFailEffect, which destroys it. The level link and the
 * plane found in Start may both be null; the sound is then skipped, or the effect gets no parent.
 */
#include "gameplay/platforms/platform_manager.h"

#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/platform_effector2d.h"
#include "gameplay/camera/level_rect.h"
#include "gameplay/core/element_value.h"
#include "gameplay/core/platform_level_link.h"
#include "gameplay/scenery/hero_release_link.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(PlatformManager);

namespace {

constexpr const char* kSoundFail = "ground_fail";

}  // namespace

void PlatformManager::Start() {
  objPlane = eng::Find(ObjectNames::kLevelRoot);
  if (!objPlane) Warn("plane", std::string("no \"") + ObjectNames::kLevelRoot + "\"; effects go to the scene root");
  levelController = FindPlatformLevelLink("PlatformManager \"" + gameObject()->name() + "\"");
  ShapeCollider();
}

void PlatformManager::ShapeCollider() {
  auto* collider = gameObject()->GetComponent<eng::BoxCollider2D>();
  if (!collider) {
    Warn("collider", "no box collider to shape");
    return;
  }
  auto size = LevelRect::SizeOf(gameObject(), "PlatformManager \"" + gameObject()->name() + "\"");
  if (!size) return;
  if (isWall) {
    collider->setUsedByEffector(isEffectorOn);
    if (auto* effector = gameObject()->GetComponent<eng::PlatformEffector2D>()) effector->setEnabled(false);
    collider->setOffset({0, 0});
    collider->setSize({size->x + deltaSize.x, size->y + deltaSize.y});
    return;
  }
  // For height 10 and deltaSize.y 0.5 the offset is 9 * 0.5 - 0.5 = 4, so the strip covers 3.5 to
  // 4.5 while the rectangle's top edge is at 5.
  collider->setOffset({0, (size->y - kFloorHeight) * 0.5f - deltaSize.y});
  collider->setSize({size->x, kFloorHeight});
}

void PlatformManager::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!isWall || !other) return;
  eng::GameObject* shot = other->gameObject();
  // Rejects can log a warning, so it is asked only after the tag has shown this to be a player's
  // shot.
  if (!shot->CompareTag(ObjectTags::kPlayerDamage) || !Rejects(*shot)) return;
  SetFailEffect(shot);
  if (PlatformLevelLink* level = Level()) level->SoundPlay(kSoundFail);
}

bool PlatformManager::Rejects(eng::GameObject& shot) {
  if (!isDestructable) return true;
  auto* value = shot.GetComponent<ElementValue>();
  if (!value) {
    Warn("value", "a shot \"" + shot.name() + "\" without ElementValue passes");
    return false;
  }
  // With minDamage 2, a Count of 1 is turned away and a Count of 2 passes.
  return value->Count < minDamage;
}

void PlatformManager::SetFailEffect(eng::GameObject* bullet) {
  if (!bullet) return;
  // A shot the hero already hangs on must not take the hero with it.
  if (HeroReleaseLink* level = HeroReleaseLink::Find()) level->ReleasePlayerFrom(bullet);
  if (failEffectSample)
    eng::Instantiate(failEffectSample.get(), bullet->transform().position(), 0, objPlane.get());
  // Destroyed last, since the hero's release and the effect's position both need the shot.
  eng::Destroy(bullet);
}

PlatformLevelLink* PlatformManager::Level() const { return PlatformLevelLinkOf(levelController.get()); }

void PlatformManager::Warn(const std::string& key, const std::string& text) {
  warned_(key, "PlatformManager \"" + gameObject()->name() + "\": " + text);
}
