/*
 * Bursts a shell when it touches ground: the trigger handler filters by tag, and Burst switches on
 * the damage object, freezes the body, spawns the effect and schedules removal.
 */
#include "gameplay/projectiles/bullet_bomb_action.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(BulletBombAction);

void BulletBombAction::OnTriggerEnter2D(eng::Collider2D* other) {
  // A substring match, so one test covers every tag that contains this part.
  if (other->tag().find(ObjectTags::kGroundPart) == std::string::npos) return;
  Burst();
}

void BulletBombAction::Burst() {
  const std::string self = "\"" + gameObject()->name() + "\"";
  if (objBigDamage) objBigDamage->SetActive(true);
  else warned_("zone", "BulletBombAction: no objBigDamage on " + self);
  if (auto* body = gameObject()->GetComponent<eng::Rigidbody2D>()) body->setBodyType(eng::RigidbodyType2D::Static);
  else warned_("body", "BulletBombAction: no Rigidbody2D on " + self);
  ShowEffect();
  // The delay leaves the damage object active for a moment before the shell goes.
  eng::Destroy(gameObject(), kRemoveDelay);
}

void BulletBombAction::ShowEffect() {
  if (!boomEffect) {
    warned_("effect", "BulletBombAction: no boomEffect on \"" + gameObject()->name() + "\"");
    return;
  }
  eng::GameObject* effect = eng::Instantiate(boomEffect.get(), gameObject()->parent());
  const eng::Vec3 p = transform().position();
  // A shell at (5, 2) puts its effect at (4.97, 1.99), with z unchanged.
  effect->transform().setPosition({p.x + kEffectShiftX, p.y + kEffectShiftY, p.z});
}
