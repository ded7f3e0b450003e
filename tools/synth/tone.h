#pragma once
// A Tone is the building block of every clip: one oscillator with a pitch
// glide, an amplitude envelope and optional vibrato and tremolo. Effects are
// short stacks of tones; the sequencer turns each note into one tone.

#include <cstdint>

#include "dsp.h"

namespace synth {

struct Tone {
  Wave wave = Wave::Square;
  double startSeconds = 0.0;     ///< where the tone begins in the clip
  double durationSeconds = 0.1;  ///< until the end of the release
  double startHz = 440.0;        ///< pitch at the start; for noise, the rate of new random values
  double endHz = 440.0;          ///< pitch at the end; the glide is exponential
  double volume = 0.5;
  double attackSeconds = 0.004;  ///< linear rise from silence
  double decayPerSecond = 0.0;   ///< exponential fall after the attack; 0 keeps the level
  double releaseSeconds = 0.02;  ///< linear fall to silence at the very end
  double duty = 0.5;             ///< square waves only
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;  ///< pitch swing as a ratio (0.02 = +-2 %)
  double tremoloHz = 0.0;
  double tremoloDepth = 0.0;  ///< share of the level that the tremolo removes, 0..1
  std::uint32_t noiseSeed = 1;
};

/// Mixes `tone` into `out`. Without `wrapAround` the buffer grows to hold the
/// whole tone. With it the buffer keeps its length and any part of the tone
/// past the end continues at the start: that is what makes loops seamless.
/// A wrap into an empty buffer, or a tone without length, adds nothing.
void AddTone(Samples& out, const Tone& tone, bool wrapAround = false);

}  // namespace synth
