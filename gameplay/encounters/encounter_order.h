#pragma once
// Start order of the encounter triggers.
//
// A CameraFixBoss starts after the level controller: the controller's spawn
// check shows a boss whose spawn is not taken, and the trigger's start step
// must hide it again, not the other way round.
#include "gameplay/core/level_order.h"

namespace EncounterOrder {

inline constexpr int Trigger = LevelOrder::Controller + 10;

}  // namespace EncounterOrder
