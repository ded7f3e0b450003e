#pragma once
// A theme written as text: voices, sections of steps, and the order the
// sections play in with a loop point. One file per theme in tools/synth/scores.
//
//   # a comment runs to the end of the line (a '#' inside a word is a sharp)
//   tempo 96                  beats per minute
//   steps 4                   steps per beat (4: the grid is in sixteenths)
//   swing 0.1                 every second step comes this share of a step late
//   echo 0.75 0.35            delay time in beats and its feedback
//   room 0.6                  reverb size, 0..1
//   voice lead soft_lead vol 0.5 pan -0.2 rev 0.3 echo 0.2
//   pattern walk C2 - G2 - A2 - E2 -
//   section A
//   lead: E5 - G5 - | C6 - - - .
//   bass: @walk*2
//   order intro loop A B A C  sections play in this order; "loop" marks where
//                             the repeat starts again after the last section.
//                             Without "loop" the score is a jingle: it plays
//                             once and rings out
//
// Steps: a note (C4, F#3, Bb5), a chord of notes joined by "+" (C4+E4+G4),
// "-" holds the previous note one more step, "." is silence, "|" is a bar line
// for the reader. "@name" plays a pattern, "@name*3" three times. A trailing
// "!" accents a step, "?" plays it softly. A drum voice (timbre kit) takes
// letters per step: k kick, s snare, h closed hat, o open hat, c crash, t tom,
// r rim; several letters sound together ("kh").
//
// Every problem is a ScoreError whose message starts with "file:line: ".

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

class ScoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The timbres a voice can use; `kit` is the drum kit.
const std::vector<std::string>& TimbreNames();

struct ScoreVoice {
  std::string name;
  std::string timbre;
  double volume = 0.5;
  double pan = 0.0;     ///< -1 left .. 1 right
  double reverb = 0.2;  ///< share sent to the room
  double echo = 0.0;    ///< share sent to the delay
  double attack = -1.0;   ///< seconds; negative keeps the timbre's own
  double release = -1.0;  ///< seconds; negative keeps the timbre's own
  bool drums() const { return timbre == "kit"; }
};

struct ScoreEvent {
  int firstStep = 0;
  int stepCount = 1;
  std::vector<int> notes;  ///< MIDI numbers; empty for drums
  std::string hits;        ///< drum letters; empty for notes
  double velocity = 1.0;
};

struct Section {
  std::string name;
  int steps = 0;
  std::map<std::string, std::vector<ScoreEvent>> voices;  ///< by voice name
};

struct Score {
  std::string file;
  double bpm = 120.0;
  int stepsPerBeat = 4;
  double swing = 0.0;
  double echoBeats = 0.75;
  double echoFeedback = 0.3;
  double room = 0.5;
  std::vector<ScoreVoice> voices;
  std::vector<Section> sections;
  std::vector<std::string> order;  ///< section names in playing order
  bool loops = true;               ///< false: an order without "loop" plays once and ends
  std::size_t loopIndex = 0;       ///< first entry of `order` inside the loop; order.size() when it plays once

  const Section* FindSection(const std::string& name) const;
  double StepSeconds() const { return 60.0 / bpm / stepsPerBeat; }
};

/// Parses a score; `fileName` only names the file in error messages.
Score ParseScore(const std::string& text, const std::string& fileName);

/// Reads and parses a score file.
Score LoadScore(const std::string& path);

/// MIDI number of a note name such as "C4", "F#3" or "Bb5"; -1 when it is none.
int NoteNumber(const std::string& name);

}  // namespace synth
