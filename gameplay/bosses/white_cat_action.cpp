/*
 * Ties action numbers 0 to 2 to triggers on animatorFlip and carries out what the clips ask for in
 * between: swings, tank moves and armour.
 */
#include "gameplay/bosses/white_cat_action.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(WhiteCatAction);

void WhiteCatAction::Start() {
  BossCommon::Start();
  // Set after BossCommon::Start so that the base start cannot overwrite it; while it is -1, GoFlip
  // lands at x 4.
  faceDirection = -1;
  AddAction(0, [this] { StartGunShot(); });
  AddAction(1, [this] { StartTros(); });
  AddAction(2, [this] { StartTank(); });
}

void WhiteCatAction::StartGunShot() { SetTrigger(animatorFlip, "animatorFlip", "gun_shot"); }

void WhiteCatAction::StartTros() { SetTrigger(animatorFlip, "animatorFlip", "tros_up"); }

void WhiteCatAction::StartTank() { SetTrigger(animatorFlip, "animatorFlip", "tank_go"); }

void WhiteCatAction::GoFlip() {
  eng::Transform& t = transform();
  // Unlike a swing by an offset, both landing spots are fixed, so no error builds up. The side
  // must be read before Flip turns the cat.
  t.setLocalPosition({faceDirection == -1 ? kLeftX : kRightX, t.localPosition().y, 0});
  Flip();
}

void WhiteCatAction::SetTankWalk(bool isWalk) { SetFlag(animatorTankLegs, "animatorTankLegs", "walk", isWalk); }

void WhiteCatAction::SetTankWalkBack(bool isWalk) {
  SetFlag(animatorTankLegs, "animatorTankLegs", "walk_back", isWalk);
}

void WhiteCatAction::TankShot() { SetTrigger(animatorTankHand, "animatorTankHand", "shot"); }

void WhiteCatAction::HitArmor(bool isArmor) {
  if (!enemyAction) {
    WarnOnce("enemyAction", "no enemyAction; its armour events are skipped");
    return;
  }
  enemyAction->isArmored = isArmor;
}
