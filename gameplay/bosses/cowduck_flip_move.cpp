/*
 * Passes the step event of the cowduck's clip to the boss, with count unchanged as the delta.
 */
#include "gameplay/bosses/cowduck_flip_move.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(CowduckFlipMove);

void CowduckFlipMove::SetNewPos(int count) {
  if (CowduckAction* boss = Controller()) boss->SetNewPos(count);
}
