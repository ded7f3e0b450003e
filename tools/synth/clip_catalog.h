#pragma once
// The clips written from C++ recipes: one recipe per WAV effect under
// content/audio, named like the file without its extension. Themes and
// jingles come from scores instead (theme_scores.h).

#include <functional>
#include <string>
#include <vector>

#include "dsp.h"

namespace synth {

struct ClipRecipe {
  std::string name;  ///< file name without ".wav"
  bool loops = false;  ///< true: rendered as a seamless loop, left untouched at its ends
  float peak = 0.8f;   ///< loudest sample after normalising; effects sit above the themes
  /// Renders the raw clip; problems go to `warnings` and never stop the run.
  std::function<Samples(std::vector<std::string>& warnings)> render;
};

/// The effects, in the order they are written. Names are unique.
std::vector<ClipRecipe> AllClips();

/// Renders one recipe ready to write: normalised, and for one-shot clips
/// faded at the edges so they never start or stop with a click.
Samples RenderClip(const ClipRecipe& recipe, std::vector<std::string>& warnings);

}  // namespace synth
