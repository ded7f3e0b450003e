/*
 * Passes the Megadog's turn and end-of-move events from its clips to the boss, where MoveEnd
 * completes a move begun earlier.
 */
#include "gameplay/bosses/megadog_flip.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(MegadogFlip);

void MegadogFlip::Flip() {
  if (MegadogAction* boss = Controller()) boss->GoFlip();
}

void MegadogFlip::MoveEnd() {
  if (MegadogAction* boss = Controller()) boss->MoveEnd();
}
