#pragma once
// The mix stage of the score renderer: constant-power panning, a stereo
// echo, a small room reverb and a limiter. The echo and the room keep their
// state between calls, so a loop can be run through them twice and the
// second pass used: its start then carries the tail of its own end.

#include <vector>

#include "dsp.h"

namespace synth {

/// Adds `mono` into `out` from `offset` on, placed at `pan` (-1 left .. 1
/// right) with `gain`. With `wrap` the part past the end continues at the
/// start of `out`; without it, it is dropped.
void AddPanned(Stereo& out, const Samples& mono, std::size_t offset, double pan, double gain, bool wrap);

/// A ping-pong delay: the repeats alternate between the sides.
class Echo {
 public:
  Echo(double seconds, double feedback);
  /// Returns the wet signal for a mono send.
  Stereo Run(const Samples& send);

 private:
  Samples left_, right_;
  std::size_t at_ = 0;
  double feedback_;
};

/// Four damped combs and two all-passes per side, tuned apart so the room
/// sounds wide.
class Room {
 public:
  explicit Room(double size);
  Stereo Run(const Samples& send);

 private:
  struct Line {
    Samples buffer;
    std::size_t at = 0;
    float damped = 0.0f;
  };
  float Side(std::vector<Line>& combs, std::vector<Line>& allPasses, float input);
  std::vector<Line> combs_[2];
  std::vector<Line> allPasses_[2];
  float feedback_;
};

/// A memoryless soft limiter: samples below `ceiling` pass unchanged, louder
/// ones bend smoothly towards 0.98 and never reach full scale. Being
/// memoryless it cannot break a loop.
void Limit(Stereo& mix, float ceiling);

/// Largest magnitude and root-mean-square over both channels.
float Peak(const Stereo& mix);
float Rms(const Stereo& mix);

/// Multiplies both channels.
void Scale(Stereo& mix, float gain);

}  // namespace synth
