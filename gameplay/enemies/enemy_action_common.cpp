#include "gameplay/enemies/enemy_action_common.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/core/element_value.h"
#include "gameplay/enemies/enemy_level_link.h"
#include "services/common/main_consts.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(EnemyActionCommon);

namespace {

constexpr const char* kBossIconPrefix = "boss_";
constexpr const char* kSoundFailHit = "fail_hit";
constexpr const char* kSoundDamage = "enemy_damage";
constexpr const char* kSoundDead = "enemy_dead";

}  // namespace

// --- Start -----------------------------------------------------------------------

// The level link from "obj_common"; a boss shows its panel and hides
// objGateInactive; "50_plane"; an empty bossCommon takes the BossCommon of
// the own object.
void EnemyActionCommon::Start() {
  levelController = FindEnemyLevelLink("EnemyActionCommon \"" + gameObject()->name() + "\"");
  if (isBoss) ShowBossPanel();
  objPlane = eng::Find(ObjectNames::kLevelRoot);
  if (!objPlane) WarnOnce("plane", std::string("no \"") + ObjectNames::kLevelRoot + "\"; what it makes stays at the scene root");
  if (!bossCommon) bossCommon = gameObject()->GetComponent<BossCommon>();
  if (isBoss && !bossCommon) WarnOnce("boss", "a boss without BossCommon; it dies with no scheduler to stop");
}

void EnemyActionCommon::ShowBossPanel() {
  if (EnemyLevelLink* level = Level()) {
    level->SetBossLifeCount(currentLifeCount);
    level->SetBossIcon(kBossIconPrefix + bossIcon);
    level->BossPanelLifeActive(true);
  }
  if (objGateInactive) objGateInactive->SetActive(false);
}

EnemyLevelLink* EnemyActionCommon::Level() const { return EnemyLevelLinkOf(levelController.get()); }

// --- Hits ------------------------------------------------------------------------

void EnemyActionCommon::OnTriggerEnter2D(eng::Collider2D* other) {
  // A dead enemy takes nothing more: a second lethal shot in the same step,
  // or a "destroy" border reached while falling, would run the death again.
  if (isDead || !other) return;
  eng::GameObject* shot = other->gameObject();
  if (shot->CompareTag(ObjectTags::kDestroy)) {
    Dead();
    return;
  }
  if (shot->CompareTag(ObjectTags::kPlayerDamage)) HitByShot(*shot);
}

void EnemyActionCommon::HitByShot(eng::GameObject& shot) {
  const eng::Vec3 pos = shot.transform().position();
  if (isArmored) {
    StartFailEffect(pos);
    eng::Destroy(&shot);
    Sound(kSoundFailHit);
    return;
  }
  if (!allowDamage) return;
  auto* value = shot.GetComponent<ElementValue>();
  if (!value) {
    WarnOnce("value", "a shot \"" + shot.name() + "\" without ElementValue does no damage");
    return;
  }
  StartHitEffect(pos);
  SetDamage(value->Count);
  eng::Destroy(&shot);
}

void EnemyActionCommon::SetDamage(int delta) {
  currentLifeCount = std::max(0, currentLifeCount - delta);
  if (currentLifeCount > 0) {
    if (EnemyLevelLink* level = isBoss ? Level() : nullptr) level->SetBossLifeCount(currentLifeCount);
    Sound(kSoundDamage);
    return;
  }
  if (isBoss) KilledByDamage();
  Dead();
  Sound(kSoundDead);
}

void EnemyActionCommon::KilledByDamage() {
  if (EnemyLevelLink* level = Level()) level->BossPanelLifeActive(false);
  if (bossCommon) bossCommon->SetActive(false);
  if (objGateActive) objGateActive->SetActive(true);
}

void EnemyActionCommon::StartHitEffect(eng::Vec3 pos) {
  if (!hitEffectSample) {
    WarnOnce("hit", "no hitEffectSample; hits show no effect");
    return;
  }
  eng::Instantiate(hitEffectSample.get(), pos, 0, objPlane.get());
}

void EnemyActionCommon::StartFailEffect(eng::Vec3 pos) {
  if (!failEffectSample) return;
  eng::GameObject* effect = eng::Instantiate(failEffectSample.get(), objPlane.get());
  effect->transform().setPosition(pos);
}

// --- Death -----------------------------------------------------------------------

// The drop (bonusSpecial, or the level's GetBonusObj) is made under
// "50_plane" at the enemy; onStopAction is raised; the body (deadObj, or the
// enemy's own object) moves under "50_plane" keeping its world placement,
// its colliders and then its animators (active children included) are
// switched off; the boss id goes to the achievements; the body becomes a
// dynamic body (gravity 0.7, still) pushed for one step up and away from the
// hero's "obj_player_flip"; it is destroyed 2 s later.
void EnemyActionCommon::Dead() {
  if (isDead) return;
  isDead = true;
  MakeDrop();
  eng::GameObject* body = deadObj ? deadObj.get() : gameObject();
  onStopAction.Raise();
  body->transform().SetParent(objPlane.get(), true);
  SwitchOffBody(*body);
  if (EnemyLevelLink* level = Level()) level->SetBossAchievements(bossIcon);
  PushAway(*body);
  eng::Destroy(body, kDeadBodySeconds);
}

void EnemyActionCommon::MakeDrop() {
  eng::GameObject* sample = bonusSpecial.get();
  if (!sample)
    if (EnemyLevelLink* level = Level()) sample = level->GetBonusObj();
  if (!sample) return;
  eng::GameObject* drop = eng::Instantiate(sample, objPlane.get());
  drop->transform().setPosition(transform().position());
}

void EnemyActionCommon::SwitchOffBody(eng::GameObject& body) {
  for (eng::Collider2D* c : body.GetComponentsInChildren<eng::Collider2D>()) c->setEnabled(false);
  for (eng::Animator* a : body.GetComponentsInChildren<eng::Animator>()) a->setEnabled(false);
}

void EnemyActionCommon::PushAway(eng::GameObject& body) {
  auto* rigidbody = body.GetComponent<eng::Rigidbody2D>();
  if (!rigidbody) rigidbody = body.AddComponent<eng::Rigidbody2D>();
  rigidbody->setBodyType(eng::RigidbodyType2D::Dynamic);
  rigidbody->setGravityScale(kDeadGravityScale);
  rigidbody->setVelocity({0, 0});
  float px = 0;
  if (!PlayerX(px)) return;
  const float bx = body.transform().position().x;
  const float fx = px < bx ? MainConsts::Consts::EnemyDeadForceX : -MainConsts::Consts::EnemyDeadForceX;
  rigidbody->AddForce({fx, MainConsts::Consts::EnemyDeadForceY});
}

bool EnemyActionCommon::PlayerX(float& x) {
  EnemyLevelLink* level = Level();
  eng::GameObject* hero = level ? level->GetActivePlayer() : nullptr;
  if (!hero) {
    WarnOnce("hero", "no current hero; the body falls without a push");
    return false;
  }
  eng::GameObject* flip = hero->transform().Find(ObjectNames::kPlayerFlip);
  if (!flip) {
    WarnOnce("flip", "the hero \"" + hero->name() + "\" has no \"" + ObjectNames::kPlayerFlip + "\"; its own x is used");
    flip = hero;
  }
  x = flip->transform().position().x;
  return true;
}

// --- Helpers ---------------------------------------------------------------------

void EnemyActionCommon::Sound(const std::string& id) {
  if (EnemyLevelLink* level = Level()) level->SoundPlay(id);
}

void EnemyActionCommon::WarnOnce(const std::string& key, const std::string& text) {
  warned_(key, "EnemyActionCommon \"" + gameObject()->name() + "\": " + text);
}
