#pragma once
// Short sound effects built from a few tones each: clicks, jumps, pickups,
// hits, explosions and the typing loop of the speaker dialog.

#include <vector>

#include "clip_catalog.h"

namespace synth {

std::vector<ClipRecipe> EffectClips();

}  // namespace synth
