/*
 * Registers the cowduck's jump and shot as actions 0 and 1, each a single animator trigger, and
 * moves it between its spots when a clip calls SetNewPos.
 */
#include "gameplay/bosses/cowduck_action.h"

#include "engine/core/type_builder.h"
#include "gameplay/bosses/boss_spots.h"

ENG_REGISTER_COMPONENT(CowduckAction);

void CowduckAction::Start() {
  BossCommon::Start();
  AddAction(0, [this] { StartJump(); });
  AddAction(1, [this] { StartShot(); });
}

void CowduckAction::StartJump() { SetTrigger(animatorFlip, "animatorFlip", "jump"); }

void CowduckAction::StartShot() { SetTrigger(animatorFlip, "animatorFlip", "shot"); }

// indexPos goes in by reference, so the next step starts from the spot reached here.
void CowduckAction::SetNewPos(int delta) { BossSpots::StepToSpot(*this, allPosX, indexPos, delta); }
