#pragma once
// The two short jingles (a new ability, a failed level), written as step
// patterns for the sequencer and rendered once.

#include <vector>

#include "clip_catalog.h"

namespace synth {

std::vector<ClipRecipe> JingleClips();

}  // namespace synth
