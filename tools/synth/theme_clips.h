#pragma once
// Scene themes (seamless loops) and the two jingles, written as step patterns
// for the sequencer. Each scene has its own key, tempo and instruments so
// that the player can tell the places apart by ear.

#include <vector>

#include "clip_catalog.h"

namespace synth {

std::vector<ClipRecipe> ThemeClips();

}  // namespace synth
