#pragma once
// The clips written as scores: tools/synth/scores/<clip>.score becomes
// content/audio/<clip>.ogg (a looping theme) or <clip>.wav (a jingle), and
// the levels every score is mastered to.

#include <string>
#include <vector>

namespace synth {

/// RMS every theme and jingle is levelled to (about -21 dBFS): the effects
/// sit well above it, so they stay clear over the music at equal volume
/// settings, and no theme is louder than another.
inline constexpr float kThemeRms = 0.09f;

/// libvorbis quality of the shipped themes: small files, clean enough for
/// soft synthesised music.
inline constexpr float kThemeQuality = 0.3f;

/// Clip names of the score files in `folder`, sorted.
std::vector<std::string> ScoreNames(const std::string& folder);

}  // namespace synth
