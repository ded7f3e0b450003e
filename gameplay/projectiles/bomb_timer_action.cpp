/*
 * Runs a bomb from drop to removal by counting physics steps. Each active step advances the
 * countdown first, and a step that blasts skips the landing check. Landing gives back the
 * collisions with the hero's forms that the start step took away. The blast searches its box,
 * reports the result through the owner's callback, then shows the big damage zone and removes the
 * bomb after a delay.
 */
#include "gameplay/projectiles/bomb_timer_action.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"

ENG_REGISTER_COMPONENT(BombTimerAction);

void BombTimerAction::Start() {
  // Must come first: IgnoreColBoxPlayer returns without effect until ownCol and levelController
  // are set.
  FindReferences();
  isActive = true;
  // A timeTick of 1 gives 40 steps per tick, so three sprites blast on step 120. A fraction rounds
  // up in effect: 0.33 gives 13.2, and the tick ends on step 14.
  changeSprTime = timeTick * kStepsPerTick;
  IgnoreColBoxPlayer(true);
}

void BombTimerAction::FindReferences() {
  objScene = eng::Find(ObjectNames::kLevelRoot);
  levelController = SceneLookup::ComponentOn<ProjectileLevelLink>(ObjectNames::kLevelCommon, "BombTimerAction",
                                                                  "LevelController");
  soundPlay = gameObject()->GetComponent<SoundPlay>();
  ownRB = gameObject()->GetComponent<eng::Rigidbody2D>();
  ownCol = gameObject()->GetComponent<eng::BoxCollider2D>();
  if (sprList.empty()) Warn("no digit sprites: it blasts after one tick");
  if (!soundPlay) Warn("no SoundPlay: it lands and blasts silently");
  if (!ownRB) Warn("no Rigidbody2D: it never lands");
  if (!ownCol) Warn("no BoxCollider2D: the forms are not let through");
}

void BombTimerAction::FixedUpdate() {
  if (!isActive) return;
  if (CountdownStep()) return;
  LandingStep();
}

bool BombTimerAction::CountdownStep() {
  if (++changeCounter < changeSprTime) return false;
  changeCounter = 0;
  // Raised before use, so the first tick shows entry 1; entry 0 is not assigned here.
  ++changeIndex;
  if (changeIndex >= static_cast<int>(sprList.size())) {
    changeIndex = 0;
    Blast();
    return true;
  }
  if (digitalImg) digitalImg->sprite = sprList[static_cast<size_t>(changeIndex)];
  else warned_("digits", "BombTimerAction: no digitalImg on \"" + gameObject()->name() + "\"");
  return false;
}

void BombTimerAction::LandingStep() {
  if (isGround || !ownRB) return;
  // The slow steps need not follow each other: slow steps 5, 9 and 10 land the bomb on step 10.
  if (std::fabs(ownRB->velocity().y) > kRestSpeed) return;
  if (++isFallCounter >= kRestStepsToLand) Land();
}

void BombTimerAction::Land() {
  isGround = true;
  // A thrown bomb stays where it lands instead of sliding on.
  ownRB->setVelocity({0, ownRB->velocity().y});
  if (objSmallDamage) objSmallDamage->SetActive(false);
  IgnoreColBoxPlayer(false);
  PlaySound();
}

void BombTimerAction::Blast() {
  // Cleared first, so no further step counts while the object waits for its delayed removal.
  isActive = false;
  ShowBoomEffect();
  // Searched before the callback runs, so the owner's reaction cannot change the result it is
  // given.
  const bool found = BlastCaughtEnemy();
  if (deadAction) deadAction(found);
  if (objBigDamage) objBigDamage->SetActive(true);
  PlaySound();
  eng::Destroy(gameObject(), kRemoveDelay);
}

bool BombTimerAction::BlastCaughtEnemy() const {
  const eng::Vec2 p = transform().position().xy();
  const eng::Vec2 half{kBlastHalf, kBlastHalf};
  for (eng::Collider2D* c : eng::Physics2D::OverlapBoxAll(p - half, p + half)) {
    if (!c->CompareTag(ObjectTags::kEnemyDamage)) continue;
    bool own = false;
    // Climbs from the collider's object through its parents; meeting the bomb on the way marks the
    // collider as its own, which covers zones on child objects.
    for (const eng::GameObject* o = c->gameObject(); o && !own; o = o->parent()) own = o == gameObject();
    if (!own) return true;
  }
  return false;
}

void BombTimerAction::ShowBoomEffect() {
  if (!boomEffect) {
    warned_("effect", "BombTimerAction: no boomEffect on \"" + gameObject()->name() + "\"");
    return;
  }
  // Looks again in case the level root was not found at the start step or is gone since.
  if (!objScene) objScene = eng::Find(ObjectNames::kLevelRoot);
  eng::GameObject* effect = eng::Instantiate(boomEffect.get(), objScene.get());
  effect->transform().setPosition(transform().position());
}

void BombTimerAction::PlaySound() {
  if (soundPlay) soundPlay->Play(0);
}

void BombTimerAction::SetDeadAction(std::function<void(bool)> action) { deadAction = std::move(action); }

// Pausing holds the landing check too, and both counters keep their values for the resume.
void BombTimerAction::SetActive(bool active) { isActive = active; }

void BombTimerAction::SetTag(const std::string& tag) { gameObject()->setTag(tag); }

// Reads the level's forms afresh on each call and skips empty entries; without a box collider or a
// level, collisions stay as they are.
void BombTimerAction::IgnoreColBoxPlayer(bool ignore) {
  ProjectileLevelLink* level = levelController.get();
  if (!ownCol || !level) return;
  for (const eng::Ref<eng::GameObject>& form : level->GetAllPlayers()) {
    if (!form) continue;
    auto* poly = form->GetComponent<eng::PolygonCollider2D>();
    if (!poly) {
      // Keyed by the form's name, so the second call, at landing, does not repeat the warning.
      warned_("form " + form->name(), "BombTimerAction: the form \"" + form->name() + "\" has no PolygonCollider2D");
      continue;
    }
    eng::Physics2D::IgnoreCollision(ownCol.get(), poly, ignore);
  }
}

void BombTimerAction::Warn(const std::string& text) const {
  eng::Log::Warning("BombTimerAction: \"" + gameObject()->name() + "\" has " + text);
}
