/*
 * Registers Legoman's single action, which sets the "start" trigger on its animator; turns come
 * back from the clips.
 */
#include "gameplay/bosses/legoman_action.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(LegomanAction);

void LegomanAction::Start() {
  BossCommon::Start();
  AddAction(0, [this] { StartForward(); });
}

void LegomanAction::StartForward() { SetTrigger(animatorFlip, "animatorFlip", "start"); }
