/*
 * Renders songs written as text patterns into mono samples. Each track's pattern is split into
 * tokens, parsed into steps, merged into notes and turned into tones that are added to one shared
 * buffer, with the drums added last. The longest pattern sets the length of that buffer. Loop and
 * one-shot rendering share this path and differ only in whether a tone passing the end wraps to
 * the start or makes the buffer longer. Problems go into the caller's warning list, and the steps
 * concerned stay silent.
 */
#include "sequencer.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

namespace synth {
namespace {

enum class StepKind { Note, Hold, Rest };

struct Step {
  StepKind kind = StepKind::Rest;
  int midi = 0;
};

struct NoteEvent {
  int firstStep = 0;
  int stepCount = 0;
  int midi = 0;
};

// A bar line is dropped only when it stands alone; in "C5|" it stays part of the token, which is
// then reported as unknown.
std::vector<std::string> SplitSteps(const std::string& pattern) {
  std::vector<std::string> tokens;
  std::istringstream in(pattern);
  std::string token;
  while (in >> token) {
    if (token != "|") tokens.push_back(token);
  }
  return tokens;
}

// Takes a single octave digit and counts C4 as 60: F#3 is 12 * (3 + 1) + 6 = 54. A flat may step
// below its octave, so Cb4 gives 59.
std::optional<int> ParseNoteName(const std::string& token) {
  static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (token.size() < 2) return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitoneOfLetter[letter - 'A'];
  std::size_t pos = 1;
  if (token[pos] == '#') {
    ++semitone;
    ++pos;
  } else if (token[pos] == 'b') {
    --semitone;
    ++pos;
  }
  // The length is compared first, so a token such as "C#", with nothing after the sharp, is
  // refused before the digit is read.
  if (pos + 1 != token.size() || !std::isdigit(static_cast<unsigned char>(token[pos]))) {
    return std::nullopt;
  }
  const int octave = token[pos] - '0';
  return 12 * (octave + 1) + semitone;
}

std::vector<Step> ParsePattern(const std::string& pattern, std::vector<std::string>& warnings) {
  std::vector<Step> steps;
  for (const std::string& token : SplitSteps(pattern)) {
    if (token == "-") {
      steps.push_back({StepKind::Hold, 0});
    } else if (token == ".") {
      steps.push_back({StepKind::Rest, 0});
    } else if (auto midi = ParseNoteName(token)) {
      steps.push_back({StepKind::Note, *midi});
    } else {
      // The unknown token still takes up a step, so the notes after it keep their places.
      warnings.push_back("unknown step '" + token + "' played as silence");
      steps.push_back({StepKind::Rest, 0});
    }
  }
  return steps;
}

// "C5 - . -" gives one note of two steps: the rest closes it, so the last hold has nothing to
// extend. A repeated name starts a new note.
std::vector<NoteEvent> CollectNotes(const std::vector<Step>& steps) {
  std::vector<NoteEvent> notes;
  bool open = false;
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    const Step& step = steps[static_cast<std::size_t>(i)];
    if (step.kind == StepKind::Note) {
      notes.push_back({i, 1, step.midi});
      open = true;
    } else if (step.kind == StepKind::Hold && open) {
      ++notes.back().stepCount;
    } else {
      open = false;  // a rest, or a hold with nothing to hold
    }
  }
  return notes;
}

// Empty drums are left out of the comparison, so a song without drums gets no warning for them.
// Patterns of 32 and 30 steps give 32 and one warning.
int CountSteps(const Song& song, std::vector<std::string>& warnings) {
  std::vector<int> lengths;
  for (const Track& track : song.tracks) lengths.push_back(static_cast<int>(SplitSteps(track.pattern).size()));
  if (!song.drums.empty()) lengths.push_back(static_cast<int>(SplitSteps(song.drums).size()));
  if (lengths.empty()) return 0;
  const int longest = *std::max_element(lengths.begin(), lengths.end());
  for (int length : lengths) {
    if (length != longest) {
      warnings.push_back("a pattern has " + std::to_string(length) + " steps instead of " +
                         std::to_string(longest) + "; the rest is silence");
    }
  }
  return longest;
}

// A tempo of zero or less falls back to 120 bpm and a grid below 1 to one step per beat, which
// keeps both divisions valid.
double StepSeconds(const Song& song) {
  const int perBeat = std::max(1, song.stepsPerBeat);
  const double bpm = song.bpm > 0.0 ? song.bpm : 120.0;
  return 60.0 / bpm / perBeat;
}

Tone NoteTone(const Instrument& instrument, const NoteEvent& note, double stepSeconds) {
  Tone tone;
  tone.wave = instrument.wave;
  tone.startSeconds = note.firstStep * stepSeconds;
  // The release is added after the held steps, so the fade begins where they end: two steps of
  // 0.125 s with a release of 0.05 s last 0.3 s and fade from 0.25 s.
  tone.durationSeconds = note.stepCount * stepSeconds + instrument.releaseSeconds;
  tone.startHz = tone.endHz = MidiToHz(note.midi);
  tone.volume = instrument.volume;
  tone.attackSeconds = instrument.attackSeconds;
  tone.decayPerSecond = instrument.decayPerSecond;
  tone.releaseSeconds = instrument.releaseSeconds;
  tone.duty = instrument.duty;
  tone.vibratoHz = instrument.vibratoHz;
  tone.vibratoDepth = instrument.vibratoDepth;
  return tone;
}

std::vector<Tone> DrumTones(char hit, double at, double volume, std::uint32_t seed) {
  auto make = [&](Wave wave, double seconds, double fromHz, double toHz, double level, double decay) {
    Tone tone;
    tone.wave = wave;
    tone.startSeconds = at;
    tone.durationSeconds = seconds;
    tone.startHz = fromHz;
    tone.endHz = toHz;
    tone.volume = level * volume;
    tone.attackSeconds = 0.001;
    tone.decayPerSecond = decay;
    tone.releaseSeconds = 0.01;
    tone.noiseSeed = seed;
    return tone;
  };
  switch (hit) {
    // A start pitch above the end pitch makes the hit slide down as it sounds, here from 150 to 42
    // Hz in 0.22 s.
    case 'k': return {make(Wave::Sine, 0.22, 150.0, 42.0, 0.9, 12.0)};
    case 's': return {make(Wave::Noise, 0.15, 7000.0, 5000.0, 0.45, 20.0),
                      make(Wave::Triangle, 0.08, 200.0, 150.0, 0.35, 30.0)};
    case 'h': return {make(Wave::Noise, 0.04, 11000.0, 11000.0, 0.22, 70.0)};
    case 'o': return {make(Wave::Noise, 0.16, 11000.0, 10000.0, 0.18, 16.0)};
    default: return {};
  }
}

Samples Render(const Song& song, bool asLoop, std::vector<std::string>& warnings) {
  const int stepCount = CountSteps(song, warnings);
  const double stepSeconds = StepSeconds(song);
  // This length is final for a loop; a one-shot can still grow when a release runs past the last
  // step.
  Samples out(static_cast<std::size_t>(SecondsToSamples(stepCount * stepSeconds)), 0.0f);
  if (out.empty()) {
    warnings.push_back("song without steps renders as silence");
    return out;
  }
  for (const Track& track : song.tracks) {
    for (const NoteEvent& note : CollectNotes(ParsePattern(track.pattern, warnings))) {
      AddTone(out, NoteTone(track.instrument, note, stepSeconds), asLoop);
    }
  }
  const std::vector<std::string> hits = SplitSteps(song.drums);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    if (hits[i] == ".") continue;
    // The size test rejects tokens such as "kh" and comes before the letter is looked up. A "-" is
    // unknown here too, as drum hits are not held.
    if (hits[i].size() != 1 || std::string("ksho").find(hits[i][0]) == std::string::npos) {
      warnings.push_back("unknown drum '" + hits[i] + "' played as silence");
      continue;
    }
    // Mixing in the step index gives each hit its own noise: with song seed 1, step 0 gets 7920
    // and step 1 gets 112649.
    const auto seed = static_cast<std::uint32_t>(song.seed * 7919u + i * 104729u + 1u);
    for (const Tone& tone : DrumTones(hits[i][0], i * stepSeconds, song.drumVolume, seed)) {
      AddTone(out, tone, asLoop);
    }
  }
  return out;
}

}  // namespace

Samples RenderLoop(const Song& song, std::vector<std::string>& warnings) {
  return Render(song, true, warnings);
}

Samples RenderOnce(const Song& song, std::vector<std::string>& warnings) {
  return Render(song, false, warnings);
}

// Counts the steps again, so calling this and a render with the same list records unequal patterns
// twice.
double SongSeconds(const Song& song, std::vector<std::string>& warnings) {
  return CountSteps(song, warnings) * StepSeconds(song);
}

}  // namespace synth
