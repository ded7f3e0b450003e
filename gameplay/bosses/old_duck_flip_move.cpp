/*
 * Hands clip events to the OldDuckAction that Controller() returns; when it returns null, the
 * event is dropped without effect.
 */
#include "gameplay/bosses/old_duck_flip_move.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(OldDuckFlipMove);

void OldDuckFlipMove::Flip() {
  if (OldDuckAction* boss = Controller()) boss->GoFlip();
}

void OldDuckFlipMove::Legs(bool isJump) {
  if (OldDuckAction* boss = Controller()) boss->SetJumpLegs(isJump);
}

void OldDuckFlipMove::Hands(bool isJump) {
  if (OldDuckAction* boss = Controller()) boss->SetJumpHands(isJump);
}
