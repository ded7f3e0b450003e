#pragma once
// Turns a Score into a stereo theme at kSampleRate with a loop point.
//
// The sections before the loop point (the intro) play once; the rest is
// rendered as a ring, so notes, echoes and the room that ring past its end
// sound again at its start, exactly as when the player jumps back. The last
// few milliseconds of the intro cross into the sound the ring has just before
// its start, so entering the loop the first time is seamless as well.

#include <cstddef>

#include "dsp.h"
#include "score.h"

namespace synth {

struct RenderedTheme {
  Stereo mix;
  std::size_t loopStart = 0;   ///< first sample of the loop
  std::size_t loopLength = 0;  ///< the loop runs to the end of `mix`
};

/// Renders the score, levelled to `targetRms` and limited below 1. A score
/// that plays once rings out after its last step and ends on silence; its
/// loopLength is 0.
RenderedTheme RenderScore(const Score& score, float targetRms);

/// Samples the intro and the loop take at the score's tempo.
std::size_t PartSamples(const Score& score, std::size_t firstOrder, std::size_t endOrder);

}  // namespace synth
