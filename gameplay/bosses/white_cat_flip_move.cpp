/*
 * Hands clip events to the WhiteCatAction that Controller() returns. The paired start and stop
 * events share one helper that takes the flag's new value, and each call is dropped when there is
 * no controller.
 */
#include "gameplay/bosses/white_cat_flip_move.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(WhiteCatFlipMove);

void WhiteCatFlipMove::Flip() {
  if (WhiteCatAction* boss = Controller()) boss->GoFlip();
}

void WhiteCatFlipMove::Walk(bool isWalk) {
  if (WhiteCatAction* boss = Controller()) boss->SetTankWalk(isWalk);
}

void WhiteCatFlipMove::WalkBack(bool isWalk) {
  if (WhiteCatAction* boss = Controller()) boss->SetTankWalkBack(isWalk);
}

void WhiteCatFlipMove::TankShot() {
  if (WhiteCatAction* boss = Controller()) boss->TankShot();
}

void WhiteCatFlipMove::SetArmor(bool isArmor) {
  if (WhiteCatAction* boss = Controller()) boss->HitArmor(isArmor);
}
