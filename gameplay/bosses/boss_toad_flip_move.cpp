/*
 * Forwards the toad's clip events to the boss in controller, folding the two armour events into
 * one HitArmor call with true or false. Without a controller an event ends after the relay's
 * warning.
 */
#include "gameplay/bosses/boss_toad_flip_move.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(BossToadFlipMove);

void BossToadFlipMove::SetNewPos(int count) {
  if (BossToadAction* boss = Controller()) boss->SetNewPos(count);
}

void BossToadFlipMove::Armor() {
  if (BossToadAction* boss = Controller()) boss->HitArmor(true);
}

void BossToadFlipMove::Unarmor() {
  if (BossToadAction* boss = Controller()) boss->HitArmor(false);
}

void BossToadFlipMove::PlayerHookOut() {
  if (BossToadAction* boss = Controller()) boss->PlayerHookOut();
}
