/*
 * Defines the songs as data and wraps each one in a clip recipe. Small helpers return instruments
 * by value, and each song function combines them with pattern text into a fresh Song. The recipes
 * hold only a pointer to the song function, so no song is built or rendered until a recipe's
 * callback runs. Themes go to the loop renderer and jingles to the one-shot renderer.
 */
#include "theme_clips.h"

#include "sequencer.h"

namespace synth {
namespace {

// Instrument voices shared by the songs. Volumes are relative: every clip is
// normalised afterwards, so only the balance inside a song matters.
Instrument SquareLead(double duty = 0.25, double volume = 0.22) {
  // Fields left out keep the defaults of Instrument, here an attack of 0.005 s. Designated
  // initialisers must follow the order in which the struct declares its fields.
  return {.wave = Wave::Square, .volume = volume, .decayPerSecond = 2.5, .releaseSeconds = 0.05,
          .duty = duty};
}
Instrument PulseLead() {
  return {.wave = Wave::Square, .volume = 0.2, .decayPerSecond = 3.0, .releaseSeconds = 0.04,
          .duty = 0.125};
}
// A vibrato rate of 0 switches the wobble off, which City uses. The default depth of 0.006 moves a
// 440 Hz note by about 2.6 Hz either way.
Instrument SawLead(double vibratoHz = 5.5, double vibratoDepth = 0.006, double decay = 2.0) {
  return {.wave = Wave::Saw, .volume = 0.18, .decayPerSecond = decay, .releaseSeconds = 0.06,
          .vibratoHz = vibratoHz, .vibratoDepth = vibratoDepth};
}
Instrument Flute(double volume = 0.35) {
  return {.wave = Wave::Triangle, .volume = volume, .attackSeconds = 0.03, .decayPerSecond = 0.8,
          .releaseSeconds = 0.1, .vibratoHz = 5.0, .vibratoDepth = 0.01};
}
// At the 84 bpm of Caves a step lasts 0.179 s, so the 0.3 s release sounds on through more than a
// step and a half of whatever follows.
Instrument Bell(double volume) {
  return {.wave = Wave::Sine, .volume = volume, .attackSeconds = 0.02, .decayPerSecond = 1.2,
          .releaseSeconds = 0.3, .vibratoHz = 4.5, .vibratoDepth = 0.008};
}
// The decay makes this a blip however long its step is: 0.1 s after the attack it is down to
// exp(-2.5), about 8 percent.
Instrument Drip() {
  return {.wave = Wave::Sine, .volume = 0.25, .attackSeconds = 0.001, .decayPerSecond = 25.0,
          .releaseSeconds = 0.02};
}
// Long notes need a smaller decay. An eight-step note in Caves lasts 1.43 s and falls to about 49
// percent at 0.5, but would fall to 12 percent at the default 1.5.
Instrument TriangleBass(double decay = 1.5, double volume = 0.45) {
  return {.wave = Wave::Triangle, .volume = volume, .decayPerSecond = decay, .releaseSeconds = 0.04};
}
Instrument SquareBass(double duty = 0.5) {
  return {.wave = Wave::Square, .volume = 0.16, .decayPerSecond = 4.0, .releaseSeconds = 0.03,
          .duty = duty};
}
Instrument SawBass() {
  return {.wave = Wave::Saw, .volume = 0.2, .decayPerSecond = 3.0, .releaseSeconds = 0.03};
}
Instrument SineBass() {
  return {.wave = Wave::Sine, .volume = 0.5, .attackSeconds = 0.01, .decayPerSecond = 1.0,
          .releaseSeconds = 0.08};
}
// Has no decay, so a chord note keeps its level while held. The release runs 0.3 s into the next
// note as that one rises over 0.15 s, which blends the chord changes.
Instrument Pad() {
  return {.wave = Wave::Sine, .volume = 0.12, .attackSeconds = 0.15, .releaseSeconds = 0.3};
}
// The default decay separates notes without rests: in Menu a note has dropped to about a quarter
// of its level when the next step begins.
Instrument Arp(Wave wave = Wave::Square, double volume = 0.08, double decay = 10.0) {
  return {.wave = wave, .volume = volume, .decayPerSecond = decay, .releaseSeconds = 0.02,
          .duty = 0.25};
}

// Every theme is two bars of sixteenth notes (32 steps); the tempo sets its
// length, 4 to 6 seconds.

Song Menu() {
  // A step lasts 60 / 104 / 4 = 0.144 s, so 32 steps take 4.62 s. Keep all patterns of a song
  // equally long, drums included, or CountSteps warns and the shorter one ends in silence.
  return {.bpm = 104, .tracks = {
      {SquareLead(), "E5 - G5 - C6 - G5 - | A5 - - - E5 - C5 - | F5 - A5 - C6 - A5 - | G5 - - - D5 - B4 -"},
      {Arp(), "C5 E5 G5 E5 C5 E5 G5 E5 | A4 C5 E5 C5 A4 C5 E5 C5 | F4 A4 C5 A4 F4 A4 C5 A4 | G4 B4 D5 B4 G4 B4 D5 B4"},
      {TriangleBass(), "C3 - C4 - C3 - C4 - | A2 - A3 - A2 - A3 - | F2 - F3 - F2 - F3 - | G2 - G3 - G2 - G3 -"}},
      .drums = "k . h . s . h . | k . h . s . h . | k . h . s . h . | k . h . s . s h",
      .drumVolume = 0.6, .seed = 101};
}

// TriangleBass is turned down to 0.2 and given a slow decay to hold the inner line, while
// SquareBass plays the actual bass below it.
Song Map() {
  return {.bpm = 112, .tracks = {
      {PulseLead(), "D5 . G5 . B5 . A5 G5 | E5 - - . G5 . B5 . | C6 . B5 . A5 . G5 E5 | F#5 - - . A5 . D5 ."},
      {TriangleBass(0.8, 0.2), "B3 - - - D4 - - - | G3 - - - B3 - - - | E3 - - - G3 - - - | F#3 - - - A3 - - -"},
      {SquareBass(), "G2 . G2 . D3 . G2 . | E2 . E2 . B2 . E2 . | C3 . C3 . G2 . C3 . | D3 . D3 . A2 . D3 ."}},
      .drums = "k . h h s . h . | k . h h s . h . | k . h h s . h . | k h h h s . o .",
      .drumVolume = 0.6, .seed = 102};
}

// The arpeggio notes fall on the third and seventh step of each group, half a beat after the beat,
// between the stronger notes of the bass.
Song City() {
  return {.bpm = 110, .tracks = {
      {SawLead(0, 0, 6.0), "A4 . C5 . E5 . D5 C5 | B4 - . . G4 . B4 . | C5 . A4 . F5 . E5 D5 | E5 - - - G#4 - B4 -"},
      {Arp(), ". . A4 . . . C5 . | . . G4 . . . B4 . | . . F4 . . . A4 . | . . E4 . . . G#4 ."},
      {SquareBass(0.25), "A2 . A2 A3 . A2 . G2 | G2 . G2 G3 . G2 . D3 | F2 . F2 F3 . F2 . C3 | E2 . E2 E3 . E2 . B2"}},
      .drums = "k h h h s h h k | k h k h s h h h | k h h h s h h k | k h k h s h s s",
      .drumVolume = 0.7, .seed = 103};
}

// The "-" that opens the second bell line has no note before it and counts as a rest, because
// holds do not reach back across the loop point. What does cross it is the release of the last E5.
Song Caves() {
  // The second bell line is the first one three steps late and quieter: an
  // echo off the cave walls that also wraps around the loop point.
  return {.bpm = 84, .tracks = {
      {Bell(0.35), "D5 - - - F5 - - - | E5 - - - B4 - - - | A4 - - - D5 - F5 - | E5 - - - - - . ."},
      {Bell(0.12), "- . . D5 - - - F5 | - - - E5 - - - B4 | - - - A4 - - - D5 | - F5 - E5 - - - -"},
      {Drip(), ". . . . . . A6 . | . . . . . . . . | . . D7 . . . . . | . . . . . A6 . ."},
      {TriangleBass(0.5, 0.4), "D2 - - - - - - - | G2 - - - - - - - | D2 - - - - - A2 - | C3 - - - - - G2 -"}},
      .drums = "k . . . . . . . | . . . . k . . . | k . . . . . . . | . . . . k . . .",
      .drumVolume = 0.6, .seed = 104};
}

// At 96 bpm the loop lasts exactly 5 s. Each bass note is followed by a rest of 0.156 s, long
// enough for its 0.08 s release to finish before the next note.
Song Forest() {
  return {.bpm = 96, .tracks = {
      {Flute(), "C5 - F5 - A5 - G5 F5 | D5 - - - A4 - - - | Bb4 - D5 - F5 - E5 D5 | C5 - - - E5 - G5 -"},
      {Arp(Wave::Triangle, 0.15, 8.0), "F4 A4 C5 A4 F4 A4 C5 A4 | D4 F4 A4 F4 D4 F4 A4 F4 | Bb3 D4 F4 D4 Bb3 D4 F4 D4 | C4 E4 G4 E4 C4 E4 G4 E4"},
      {SineBass(), "F2 - - . C3 - - . | D2 - - . A2 - - . | Bb1 - - . F2 - - . | C2 - - . G2 - - ."}},
      .drums = "k . h . . . h . | s . h . . . h h | k . h . . . h . | s . h . h . h h",
      .drumVolume = 0.5, .seed = 105};
}

// All three tracks use only C, D, E, F#, G# and A#, so a new note has to come from these six to
// keep the effect. The vibrato depth of 0.02 is about a third of a semitone each way.
Song Ufo() {
  // Whole-tone melody and a wide vibrato: nothing here sounds like home.
  return {.bpm = 100, .tracks = {
      {SawLead(7.0, 0.02), "C5 - D5 - E5 - F#5 - | G#5 - - - E5 - - - | A#5 - G#5 - F#5 - E5 - | D5 - - - - - . ."},
      {Arp(Wave::Square, 0.06, 14.0), "C6 E6 G#6 E6 C6 E6 G#6 E6 | E6 G#6 C7 G#6 E6 G#6 C7 G#6 | F#6 A#6 D7 A#6 F#6 A#6 D7 A#6 | D6 F#6 A#6 F#6 D6 F#6 A#6 F#6"},
      {SquareBass(), "C2 . C2 . C2 . C2 . | E2 . E2 . E2 . E2 . | F#2 . F#2 . F#2 . F#2 . | D2 . D2 . G#2 . A#2 ."}},
      .drums = "k . . h s . . h | k . . h s . . h | k . . h s . . h | k . k h s . o .",
      .drumVolume = 0.6, .seed = 106};
}

// The second lead has the same rhythm as the first at a lower pitch, so a change of timing in one
// needs the same change in the other.
Song BigIsland() {
  return {.bpm = 116, .tracks = {
      {SawLead(), "E5 - - B4 E5 - G5 - | G5 - F#5 - E5 - C5 - | D5 - - A4 D5 - F#5 - | F#5 - - - D#5 - B4 -"},
      {SquareLead(0.5, 0.12), "B4 - - G4 B4 - E5 - | E5 - D5 - C5 - G4 - | A4 - - F#4 A4 - D5 - | D#5 - - - B4 - F#4 -"},
      {SawBass(), "E2 E2 E3 E2 E2 E2 E3 E2 | C2 C2 C3 C2 C2 C2 C3 C2 | D2 D2 D3 D2 D2 D2 D3 D2 | B1 B1 B2 B1 B1 B1 B2 B1"}},
      .drums = "k . h . s . h k | k . h . s . h . | k . h . s . h k | k . h . s s o .",
      .drumVolume = 0.7, .seed = 108};
}

// A track plays one note at a time, so the chords are spread over two pads and the bass. Empty
// drums are skipped without a warning.
Song Intro() {
  return {.bpm = 80, .tracks = {
      {Flute(0.3), "D5 - - - F5 - - - | G5 - - - D5 - - - | Eb5 - - - G5 - F5 Eb5 | D5 - - - C5 - - -"},
      {Pad(), "D4 - - - - - - - | D4 - - - - - - - | Eb4 - - - - - - - | C4 - - - - - - -"},
      {Pad(), "F4 - - - - - - - | Bb3 - - - - - - - | G3 - - - - - - - | A3 - - - - - - -"},
      {SineBass(), "Bb2 - - - - - - - | G2 - - - - - - - | Eb2 - - - - - - - | F2 - - - - - - -"}},
      .drums = {}, .seed = 109};
}

// The last group changes chord halfway: the arpeggio moves from F3 to G3 on the fifth step,
// together with the bass.
Song Outro() {
  return {.bpm = 88, .tracks = {
      {SquareLead(0.5, 0.18), "C5 - E5 - G5 - C6 - | B5 - - - G#5 - E5 - | A5 - C6 - E6 - D6 C6 | B5 - A5 - G5 - - -"},
      {Arp(Wave::Triangle, 0.15, 8.0), "C4 E4 G4 E4 C4 E4 G4 E4 | E4 G#4 B4 G#4 E4 G#4 B4 G#4 | A3 C4 E4 C4 A3 C4 E4 C4 | F3 A3 C4 A3 G3 B3 D4 B3"},
      {TriangleBass(), "C3 - G2 - C3 - G2 - | E2 - B2 - E2 - B2 - | A2 - E2 - A2 - E2 - | F2 - - - G2 - - -"}},
      .drums = "k . . . s . . . | k . . . s . . . | k . . . s . . . | k . . . s . s .",
      .drumVolume = 0.45, .seed = 110};
}

// The four snare hits that close the last group lead back into the start of the loop.
Song Boss() {
  return {.bpm = 116, .tracks = {
      {SquareLead(0.25, 0.2), "C5 . C5 Eb5 . G5 . F5 | Eb5 . D5 . C5 . G4 . | Ab4 . Ab4 C5 . Eb5 . D5 | B4 - - - D5 - G5 -"},
      {SawBass(), "C2 C2 C3 C2 C2 C2 C3 C2 | C2 C2 C3 C2 C2 C2 C3 C2 | Ab1 Ab1 Ab2 Ab1 Ab1 Ab1 Ab2 Ab1 | G1 G1 G2 G1 G1 G1 G2 G1"}},
      .drums = "k . h . s . h . | k k h . s . h h | k . h . s . h . | k k h . s s s s",
      .drumVolume = 0.8, .seed = 111};
}

// Jingles play once on the sub-theme channel and end on their own.
Song GetAbility() {
  // The longer release lets the last note ring: 16 steps of 0.1 s take 1.6 s, and the clip grows
  // to 2 s.
  Instrument ring = SquareLead(0.5, 0.22);
  ring.releaseSeconds = 0.4;
  return {.bpm = 150, .tracks = {
      {ring, "C5 E5 G5 C6 - - E6 - | G6 - - - - - - -"},
      {Flute(0.25), "G4 C5 E5 G5 - - C6 - | E6 - - - - - - -"},
      {TriangleBass(1.0), "C3 . . . . . G2 - | C3 - - - - - - -"}},
      .drums = {}, .seed = 112};
}

// The changes affect only this copy of the lead. 16 steps of 0.15 s plus the release of 0.25 s
// make a clip of 2.65 s.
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

// The lambda captures the function pointer by value, so the recipe stays valid after this call
// returns and builds the song anew on each run.
ClipRecipe LoopedTheme(std::string name, Song (*song)()) {
  return ClipRecipe{std::move(name), true, 0.6f,
                    [song](std::vector<std::string>& warnings) { return RenderLoop(song(), warnings); }};
}

ClipRecipe Jingle(std::string name, Song (*song)()) {
  return ClipRecipe{std::move(name), false, 0.65f,
                    [song](std::vector<std::string>& warnings) { return RenderOnce(song(), warnings); }};
}

}  // namespace

// The song functions are local to this source, so a new song becomes a clip only through an entry
// here.
std::vector<ClipRecipe> ThemeClips() {
  return {
      LoopedTheme("theme_menu", Menu),
      LoopedTheme("theme_map", Map),
      LoopedTheme("theme_city", City),
      LoopedTheme("theme_caves", Caves),
      LoopedTheme("theme_forest", Forest),
      LoopedTheme("theme_ufo", Ufo),
      LoopedTheme("theme_big_island", BigIsland),
      LoopedTheme("theme_intro", Intro),
      LoopedTheme("theme_outro", Outro),
      LoopedTheme("theme_boss", Boss),
      Jingle("get_ability", GetAbility),
      Jingle("theme_fail", Fail),
  };
}

}  // namespace synth
