/*
 * Hands out the effect recipes and turns one into finished samples, reporting a missing body or an
 * empty result as a warning.
 */
#include "clip_catalog.h"

#include "effect_clips.h"

namespace synth {

std::vector<ClipRecipe> AllClips() {
  return EffectClips();
}

Samples RenderClip(const ClipRecipe& recipe, std::vector<std::string>& warnings) {
  if (!recipe.render) {
    warnings.push_back("no recipe body");
    return {};
  }
  Samples samples = recipe.render(warnings);
  if (samples.empty()) {
    warnings.push_back("renders as an empty clip");
    return samples;
  }
  Normalise(samples, recipe.peak);
  // A loop must skip this, or every repeat would dip to silence.
  if (!recipe.loops) FadeEdges(samples, 0.002, 0.01);
  return samples;
}

}  // namespace synth
