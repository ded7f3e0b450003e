/*
 * Registers the toad's two actions with the base and carries out what its clips ask for. An action
 * just sets a trigger on animatorFlip; the spot step, the armour switch and the unhooking arrive
 * as separate calls from the clips.
 */
#include "gameplay/bosses/boss_toad_action.h"

#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "gameplay/bosses/boss_spots.h"
#include "gameplay/enemies/enemy_level_link.h"

ENG_REGISTER_COMPONENT(BossToadAction);

void BossToadAction::Start() {
  BossCommon::Start();
  // StepToSpot multiplies by this sign, so from spot 2 a positive delta leads inward to spot 1.
  faceDirection = -1;
  AddAction(0, [this] { StartHit(); });
  AddAction(1, [this] { StartKick(); });
}

void BossToadAction::StartHit() { SetTrigger(animatorFlip, "animatorFlip", "hit"); }

// The car replaces the kick, so one run sets one of the two triggers, not both.
void BossToadAction::StartKick() {
  if (!TryStartCar()) SetTrigger(animatorFlip, "animatorFlip", "kick");
}

bool BossToadAction::TryStartCar() {
  // At the inner spot the method returns before the draw, so the kick is certain there.
  const bool atEnd = indexPos == 0 || indexPos == static_cast<int>(allPosX.size()) - 1;
  if (!atEnd) return false;
  if (eng::Random::Range(0, 100) >= kCarChance) return false;
  SetTrigger(animatorFlip, "animatorFlip", "car");
  return true;
}

void BossToadAction::SetNewPos(int delta) { BossSpots::StepToSpot(*this, allPosX, indexPos, delta); }

void BossToadAction::PlayerHookOut() {
  if (EnemyLevelLink* level = Level()) level->PlayerJumpDown();
}

void BossToadAction::HitArmor(bool isArmor) {
  if (!enemyAction) {
    WarnOnce("enemyAction", "no enemyAction; its armour events are skipped");
    return;
  }
  enemyAction->isArmored = isArmor;
}
