#pragma once
// The scripted player's moves in the caves toad's fight. The toad hops
// between three spots, licks ahead of itself and rolls across the whole
// arena; the pilot keeps out of its tongue's reach and off the spot it hops
// to next, gets behind it (jumping over it) while it sits on the middle
// spot, jumps over it as it rolls or hops past, and shoots it whenever it
// stands facing it. big_island's toad refight, in an arena of the same
// shape, is played with it too.
#include "fight_pilot.h"

namespace level_runs {

std::unique_ptr<FightPilot> MakeCavesToadPilot();

}  // namespace level_runs
