#pragma once
// The timbres of the score renderer: one note or one drum hit as a mono
// buffer, ready to be placed in a voice's track. A buffer includes the
// release and ring-out after the note's own length.

#include <cstdint>
#include <string>

#include "dsp.h"

namespace synth {

struct NoteRequest {
  std::string timbre;      ///< one of TimbreNames() except "kit"
  double hz = 440.0;
  double seconds = 0.25;   ///< how long the note is held
  double velocity = 1.0;
  double attack = -1.0;    ///< negative: the timbre's own
  double release = -1.0;   ///< negative: the timbre's own
  std::uint32_t seed = 1;  ///< for the timbres that start from noise
};

/// A pitched note. An unknown timbre gives silence of the note's length.
Samples RenderNote(const NoteRequest& note);

/// One drum of the kit: k kick, s snare, h closed hat, o open hat, c crash,
/// t tom, r rim. Other letters give an empty buffer.
Samples RenderDrum(char hit, double velocity, std::uint32_t seed);

/// Filters shared with the effects: a one-pole low-pass and its high-pass
/// complement, cutoff in Hz, applied in place.
void LowPass(Samples& samples, double cutoffHz);
void HighPass(Samples& samples, double cutoffHz);

}  // namespace synth
