#include "jingle_clips.h"

#include "sequencer.h"

namespace synth {
namespace {

// Instrument voices shared by the songs. Volumes are relative: every clip is
// normalised afterwards, so only the balance inside a song matters.
Instrument SquareLead(double duty = 0.25, double volume = 0.22) {
  return {.wave = Wave::Square, .volume = volume, .decayPerSecond = 2.5, .releaseSeconds = 0.05,
          .duty = duty};
}
Instrument Flute(double volume = 0.35) {
  return {.wave = Wave::Triangle, .volume = volume, .attackSeconds = 0.03, .decayPerSecond = 0.8,
          .releaseSeconds = 0.1, .vibratoHz = 5.0, .vibratoDepth = 0.01};
}
Instrument TriangleBass(double decay = 1.5, double volume = 0.45) {
  return {.wave = Wave::Triangle, .volume = volume, .decayPerSecond = decay, .releaseSeconds = 0.04};
}

// Jingles play once on the sub-theme channel and end on their own.
Song GetAbility() {
  Instrument ring = SquareLead(0.5, 0.22);
  ring.releaseSeconds = 0.4;
  return {.bpm = 150, .tracks = {
      {ring, "C5 E5 G5 C6 - - E6 - | G6 - - - - - - -"},
      {Flute(0.25), "G4 C5 E5 G5 - - C6 - | E6 - - - - - - -"},
      {TriangleBass(1.0), "C3 . . . . . G2 - | C3 - - - - - - -"}},
      .drums = {}, .seed = 112};
}

Song Fail() {
  Instrument sad = SquareLead(0.5, 0.22);
  sad.vibratoHz = 6.0;
  sad.vibratoDepth = 0.012;
  sad.releaseSeconds = 0.25;
  return {.bpm = 100, .tracks = {
      {sad, "G4 - F#4 - F4 - E4 - | C4 - - - - - - -"},
      {TriangleBass(0.8), "C3 - - - B2 - - - | C2 - - - - - - -"}},
      .drums = {}, .seed = 113};
}

// `peak` sets the jingle's level: the fail jingle plays on the music channel
// in place of the theme, so it is levelled to the themes' loudness.
ClipRecipe Jingle(std::string name, Song (*song)(), float peak) {
  return ClipRecipe{std::move(name), false, peak,
                    [song](std::vector<std::string>& warnings) { return RenderOnce(song(), warnings); }};
}

}  // namespace

std::vector<ClipRecipe> JingleClips() {
  return {
      Jingle("get_ability", GetAbility, 0.65f),
      Jingle("theme_fail", Fail, 0.36f),
  };
}

}  // namespace synth
