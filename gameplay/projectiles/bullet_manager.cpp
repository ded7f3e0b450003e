/*
 * Fires the hero's shots and passes shot events on to the hero. StartShot reads the facing, has
 * MakeBullet create and place the projectile, sets it moving through its BulletAction and then
 * plays the sound. EnergyMinus and EndShot share CallHero, which reaches the hero by method name.
 */
#include "gameplay/projectiles/bullet_manager.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "gameplay/projectiles/bullet_action.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(BulletManager);

void BulletManager::Start() { objScene = eng::Find(ObjectNames::kLevelRoot); }

void BulletManager::StartShot() {
  if (!objPlayerFlip) {
    warned_("flip", "BulletManager: no objPlayerFlip on \"" + gameObject()->name() + "\"");
    return;
  }
  // The scale is used as it is, not reduced to a sign, so its size also multiplies the offset, the
  // direction and the bullet's own x scale. At -1, a direction of (0.2, 0) becomes (-0.2, 0).
  const float s = objPlayerFlip->transform().localScale().x;
  eng::GameObject* bullet = MakeBullet(s);
  if (!bullet) return;
  auto* action = bullet->GetComponent<BulletAction>();
  if (!action) {
    warned_("action", "BulletManager: the shot of \"" + gameObject()->name() + "\" has no BulletAction");
  } else {
    action->SetParam(bulletLifeTime, {s * bulletDirection.x, bulletDirection.y}, nullptr);
  }
  // Reached even when the bullet has no BulletAction, but not when no bullet was made.
  if (playerController) playerController->SoundPlay(audioShotId);
}

eng::GameObject* BulletManager::MakeBullet(float s) {
  if (!SampleBullet) {
    warned_("sample", "BulletManager: no SampleBullet on \"" + gameObject()->name() + "\"");
    return nullptr;
  }
  if (!objScene) objScene = eng::Find(ObjectNames::kLevelRoot);
  if (!objScene) {
    warned_("scene", "BulletManager: no \"" + std::string(ObjectNames::kLevelRoot) + "\" for the shots of \"" +
                         gameObject()->name() + "\"");
    return nullptr;
  }
  eng::GameObject* bullet = eng::Instantiate(SampleBullet.get(), objScene.get());
  bullet->transform().setLocalScale({s, 1, 1});
  // Relies on StartShot having checked objPlayerFlip.
  const eng::Vec3 pivot = objPlayerFlip->transform().position();
  bullet->transform().setPosition({pivot.x + s * offsetCount.x, pivot.y + offsetCount.y, pivot.z});
  return bullet;
}

void BulletManager::EnergyMinus() { CallHero(kHeroEnergyMinus); }

void BulletManager::EndShot() { CallHero(kHeroShotEnd); }

void BulletManager::CallHero(const char* method) {
  if (!playerController) {
    warned_("hero", "BulletManager: no playerController on \"" + gameObject()->name() + "\"");
    return;
  }
  // The method name is the warning key, so a missing EnergyMinus does not silence the warning for
  // a missing ShotEnd.
  if (!playerController->CallMethod(method))
    warned_(method, "BulletManager: the hero of \"" + gameObject()->name() + "\" has no " + method);
}
