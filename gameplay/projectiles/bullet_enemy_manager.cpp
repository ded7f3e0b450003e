/*
 * Fires an enemy's volley when StartShot is called. ReadyToFire first checks everything the shot
 * needs, Facing then reduces the direction to a sign, and Fire makes and places one projectile per
 * chosen entry. From there a projectile is driven either by its BulletAction or by a physics
 * impulse from LaunchKinematic. The sound comes last, once for the whole volley.
 */
#include "gameplay/projectiles/bullet_enemy_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/projectiles/bomb_timer_action.h"
#include "gameplay/projectiles/bullet_action.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"

ENG_REGISTER_COMPONENT(BulletEnemyManager);

namespace {

// Drops the size of a scale and keeps its direction: -2.5 gives -1. Zero stays 0, which cancels
// the horizontal offset and force.
float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

}  // namespace

void BulletEnemyManager::Start() {
  if (!objCharacter) objCharacter = gameObject()->parent();
  levelController = SceneLookup::ComponentOn<ProjectileLevelLink>(ObjectNames::kLevelCommon, "BulletEnemyManager",
                                                                  "LevelController");
  objScene = eng::Find(ObjectNames::kLevelRoot);
}

void BulletEnemyManager::StartShot(eng::GameObject* newObjCenter) {
  // The new reference is stored, so later calls without an argument keep using it.
  if (newObjCenter) objCharacter = newObjCenter;
  if (!ReadyToFire()) return;
  const float s = Facing();
  if (randomOne) {
    // The result is used directly as an index, so the upper bound has to be exclusive: three
    // entries need 0 to 2. ReadyToFire has already refused an empty list.
    const int r = eng::Random::Range(0, static_cast<int>(bulletList.size()));
    Fire(bulletList[static_cast<size_t>(r)], s);
  } else {
    // A copy: a projectile's own start could not touch the list, but a
    // volley never depends on that.
    const std::vector<bulletParams> volley = bulletList;
    for (const bulletParams& entry : volley) Fire(entry, s);
  }
  SoundIfVisible();
}

// Has to pass before Facing and Fire run, as they use objCharacter, SampleBullet and objScene
// without testing them.
bool BulletEnemyManager::ReadyToFire() {
  const std::string self = "\"" + gameObject()->name() + "\"";
  if (bulletList.empty()) {
    warned_("list", "BulletEnemyManager: no bullets in the volley of " + self);
    return false;
  }
  if (!SampleBullet) {
    warned_("sample", "BulletEnemyManager: no SampleBullet on " + self);
    return false;
  }
  if (!objCharacter) {
    warned_("character", "BulletEnemyManager: no objCharacter for " + self);
    return false;
  }
  // Looks again when Start found no level root or the reference has since become empty.
  if (!objScene) objScene = eng::Find(ObjectNames::kLevelRoot);
  if (!objScene) {
    warned_("scene", "BulletEnemyManager: no \"" + std::string(ObjectNames::kLevelRoot) + "\" for " + self);
    return false;
  }
  return true;
}

float BulletEnemyManager::Facing() const {
  const eng::GameObject* facing = extraObjDirection ? extraObjDirection.get() : objCharacter.get();
  return Sign(facing->transform().localScale().x);
}

void BulletEnemyManager::Fire(const bulletParams& entry, float s) {
  eng::GameObject* bullet = eng::Instantiate(SampleBullet.get(), objScene.get());
  if (objScaleX) {
    eng::Vec3 scale = bullet->transform().localScale();
    // Only the sign of x is taken over; y becomes 1 and z keeps the sample's value.
    bullet->transform().setLocalScale({Sign(objScaleX->transform().localScale().x), 1, scale.z});
  }
  const eng::Vec3 c = objCharacter->transform().position();
  // With the character at x 10, facing left (s = -1) and offsetX 0.5, the projectile starts at x
  // 9.5.
  bullet->transform().setPosition({c.x + s * entry.offsetX, c.y + entry.offsetY, 0});
  auto* action = bullet->GetComponent<BulletAction>();
  // Tested before the missing-action warning below, because a timed bomb rightly has no
  // BulletAction.
  if (!action && bullet->GetComponent<BombTimerAction>()) {
    // A timed bomb ends by its own countdown and is thrown, never carried.
    LaunchKinematic(*bullet, entry, s);
    return;
  }
  if (!action) {
    warned_("action", "BulletEnemyManager: the bullet of \"" + gameObject()->name() + "\" has no BulletAction");
    return;
  }
  if (entry.isKinematic) {
    // Hands over only the lifetime; the motion comes from the impulse that follows.
    action->SetParamKinematic(entry.lifeTime, nullptr);
    LaunchKinematic(*bullet, entry, s);
  } else {
    action->SetParam(entry.lifeTime, {s * entry.forceX, entry.forceY}, nullptr);
  }
}

void BulletEnemyManager::LaunchKinematic(eng::GameObject& bullet, const bulletParams& entry, float s) {
  auto* body = bullet.GetComponent<eng::Rigidbody2D>();
  if (!body) {
    warned_("body", "BulletEnemyManager: the bullet of \"" + gameObject()->name() + "\" has no Rigidbody2D");
    return;
  }
  body->AddForce({s * entry.forceX, entry.forceY}, eng::ForceMode2D::Impulse);
}

void BulletEnemyManager::SoundIfVisible() {
  ProjectileLevelLink* level = levelController.get();
  if (!level) return;
  CameraController2* camera = level->GetCamera();
  // Visibility is judged at the gun's own position, not at the muzzle or the projectiles.
  if (!camera || !camera->ObjInViewZone(transform().position())) return;
  level->SoundPlay(soundShotId);
}
