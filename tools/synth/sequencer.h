#pragma once
// A tiny step sequencer for the theme loops and jingles.
//
// A pattern is a line of whitespace-separated steps, one per step of the grid:
//   "C5" "F#4" "Bb3"  start a note (name, optional # or b, octave)
//   "-"               hold the previous note one more step
//   "."               silence
//   "|"               a bar line for the reader; it is not a step
// A drum pattern uses "k" (kick), "s" (snare), "h" (closed hat), "o" (open
// hat) and "." per step.

#include <cstdint>
#include <string>
#include <vector>

#include "dsp.h"
#include "tone.h"

namespace synth {

struct Instrument {
  Wave wave = Wave::Square;
  double volume = 0.3;
  double attackSeconds = 0.005;
  double decayPerSecond = 0.0;
  double releaseSeconds = 0.05;
  double duty = 0.5;
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;
};

struct Track {
  Instrument instrument;
  std::string pattern;
};

struct Song {
  double bpm = 120.0;
  int stepsPerBeat = 4;  ///< 4 = the grid is in sixteenth notes
  std::vector<Track> tracks;
  std::string drums;  ///< may be empty
  double drumVolume = 1.0;
  std::uint32_t seed = 1;  ///< drives the drum noise
};

/// Renders the song as a loop whose length is exactly its steps: notes that
/// ring past the end continue at the start, so the clip repeats without a
/// seam. Problems (unknown tokens, patterns of unequal length) are appended
/// to `warnings` and the offending steps are treated as silence.
Samples RenderLoop(const Song& song, std::vector<std::string>& warnings);

/// Renders the song once; the clip ends when the last note has died away.
Samples RenderOnce(const Song& song, std::vector<std::string>& warnings);

/// Seconds covered by the song's steps (the loop length).
double SongSeconds(const Song& song, std::vector<std::string>& warnings);

}  // namespace synth
