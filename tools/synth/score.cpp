/*
 * Turns the text of a score into a Score, one line at a time, and throws a ScoreError with file
 * and line at the first mistake. Settings, voices and patterns fill tables that the step lines
 * look up, so a voice or pattern must be defined above the step line that uses it. Steps go into
 * the section opened last, with a step counter per voice that lives until the section closes. The
 * order may name sections defined further down, because its names are checked only after the last
 * line.
 */
#include "score.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace synth {
namespace {

// The same letters that RenderDrum knows; any other would give an empty buffer there.
const std::string kDrumLetters = "kshoctr";

class Parser {
 public:
  explicit Parser(std::string fileName) { score_.file = std::move(fileName); }

  Score Run(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      ++line_;
      line.erase(CommentStart(line));
      ParseLine(line);
    }
    CloseSection();
    if (score_.order.empty()) Fail("no 'order' line");
    // Fail reports line_, so it is set back to the order line before the names are checked.
    line_ = orderLine_;
    for (const std::string& name : score_.order) {
      if (!score_.FindSection(name)) Fail("the order names the unknown section '" + name + "'");
    }
    // The result is moved out, so a Parser serves for one Run.
    return std::move(score_);
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw ScoreError(score_.file + ":" + std::to_string(line_) + ": " + message);
  }

  // A comment starts with a '#' that begins a word; the '#' inside F#4 is a sharp.
  static std::size_t CommentStart(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return i;
    }
    return line.size();
  }

  static std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
  }

  double Number(const std::string& word, double low, double high) const {
    std::size_t used = 0;
    double value = 0.0;
    try {
      value = std::stod(word, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // stod stops at the first character it cannot use, so comparing the used length with the whole
    // word rejects "12x", where only 2 of 3 characters were read.
    if (used != word.size()) Fail("'" + word + "' is not a number");
    if (value < low || value > high) {
      Fail(word + " is outside " + std::to_string(low) + " .. " + std::to_string(high));
    }
    return value;
  }

  void ParseLine(const std::string& line) {
    const std::size_t colon = line.find(':');
    // The colon is looked for before any keyword, so a line with a colon anywhere outside a
    // comment is read as steps.
    if (colon != std::string::npos) return ParseSteps(line.substr(0, colon), line.substr(colon + 1));
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return;
    const std::string& key = words[0];
    auto arg = [&](std::size_t i) -> const std::string& {
      if (i >= words.size()) Fail("'" + key + "' needs more values");
      return words[i];
    };
    if (key == "tempo") {
      score_.bpm = Number(arg(1), 20, 400);
    } else if (key == "steps") {
      score_.stepsPerBeat = static_cast<int>(Number(arg(1), 1, 16));
    } else if (key == "swing") {
      score_.swing = Number(arg(1), 0, 0.5);
    } else if (key == "echo") {
      score_.echoBeats = Number(arg(1), 0.05, 4);
      score_.echoFeedback = Number(arg(2), 0, 0.9);
    } else if (key == "room") {
      score_.room = Number(arg(1), 0, 1);
    } else if (key == "voice") {
      ParseVoice(words);
    } else if (key == "pattern") {
      if (words.size() < 3) Fail("a pattern needs a name and steps");
      // Lines with the same pattern name add up, so a long pattern can be spread over several. The
      // words are stored unexpanded, and a pattern inside a pattern is looked up only when a step
      // line uses it.
      std::vector<std::string>& steps = patterns_[words[1]];
      steps.insert(steps.end(), words.begin() + 2, words.end());
    } else if (key == "section") {
      // The previous section must be closed before the new one is added, because CloseSection
      // checks the last section in the list against the current counters.
      CloseSection();
      if (score_.FindSection(arg(1))) Fail("section '" + words[1] + "' is defined twice");
      score_.sections.push_back({words[1], 0, {}});
      open_ = true;
    } else if (key == "order") {
      ParseOrder(words);
    } else {
      Fail("unknown line '" + key + "'");
    }
  }

  void ParseVoice(const std::vector<std::string>& words) {
    if (words.size() < 3) Fail("a voice needs a name and a timbre");
    ScoreVoice voice;
    voice.name = words[1];
    voice.timbre = words[2];
    const auto& timbres = TimbreNames();
    if (std::find(timbres.begin(), timbres.end(), voice.timbre) == timbres.end()) {
      Fail("unknown timbre '" + voice.timbre + "'");
    }
    if (FindVoice(voice.name)) Fail("voice '" + voice.name + "' is defined twice");
    // After the keyword, name and timbre an even number of words must remain: "voice lead pluck
    // vol 0.8 pan -0.5" leaves four, which make two pairs. Settings not given keep the defaults of
    // ScoreVoice.
    if ((words.size() - 3) % 2 != 0) Fail("voice settings come in pairs: name value");
    for (std::size_t i = 3; i + 1 < words.size(); i += 2) {
      const std::string& key = words[i];
      const std::string& value = words[i + 1];
      if (key == "vol") voice.volume = Number(value, 0, 2);
      else if (key == "pan") voice.pan = Number(value, -1, 1);
      else if (key == "rev") voice.reverb = Number(value, 0, 1);
      else if (key == "echo") voice.echo = Number(value, 0, 1);
      else if (key == "attack") voice.attack = Number(value, 0, 4);
      else if (key == "release") voice.release = Number(value, 0, 4);
      else Fail("unknown voice setting '" + key + "'");
    }
    score_.voices.push_back(voice);
  }

  void ParseOrder(const std::vector<std::string>& words) {
    CloseSection();
    bool loopSeen = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (words[i] == "loop") {
        if (loopSeen) Fail("'loop' appears twice in the order");
        loopSeen = true;
        // The index is that of the next section to be added: "order intro loop a b" stores three
        // names and loopIndex 1.
        score_.loopIndex = score_.order.size();
        continue;
      }
      score_.order.push_back(words[i]);
    }
    score_.loops = loopSeen;
    // Without a loop the index is one past the last section, so it must not be used to look up a
    // section.
    if (!loopSeen) score_.loopIndex = score_.order.size();
    if (score_.order.empty()) Fail("the order names no section");
    if (loopSeen && score_.loopIndex >= score_.order.size()) Fail("the loop holds no section");
    orderLine_ = line_;
  }

  // The pointer leads into score_.voices and is valid only until another voice is added; the
  // callers use it within one line.
  const ScoreVoice* FindVoice(const std::string& name) const {
    for (const ScoreVoice& voice : score_.voices) {
      if (voice.name == name) return &voice;
    }
    return nullptr;
  }

  // Expands "@name" and "@name*N"; patterns may use other patterns.
  void Expand(const std::string& token, std::vector<std::string>& out, int depth) const {
    if (token.empty() || token[0] != '@') return out.push_back(token);
    // This limit also ends a pattern that contains itself. Plain steps have already returned
    // above, so only a further '@' can reach it.
    if (depth > 8) Fail("patterns nest too deep at '" + token + "'");
    std::string name = token.substr(1);
    int times = 1;
    const std::size_t star = name.find('*');
    if (star != std::string::npos) {
      // With pattern a holding "C4 -", the token "@a*2" becomes "C4 - C4 -".
      times = static_cast<int>(Number(name.substr(star + 1), 1, 64));
      name.erase(star);
    }
    const auto found = patterns_.find(name);
    if (found == patterns_.end()) Fail("unknown pattern '" + name + "'");
    for (int i = 0; i < times; ++i) {
      for (const std::string& inner : found->second) Expand(inner, out, depth + 1);
    }
  }

  void ParseSteps(const std::string& head, const std::string& body) {
    const std::vector<std::string> names = Words(head);
    if (names.size() != 1) Fail("a step line starts with one voice name and ':'");
    const ScoreVoice* voice = FindVoice(names[0]);
    if (!voice) Fail("unknown voice '" + names[0] + "'");
    if (!open_) Fail("steps outside a section");
    std::vector<std::string> tokens;
    for (const std::string& word : Words(body)) Expand(word, tokens, 0);
    Section& section = score_.sections.back();
    std::vector<ScoreEvent>& events = section.voices[voice->name];
    // The counter continues over several lines of the same voice in one section, and a voice seen
    // for the first time starts at 0.
    int& step = cursor_[voice->name];
    lastLine_[voice->name] = line_;
    bool holding = holdOpen_[voice->name];
    for (std::string token : tokens) {
      if (token == "|") continue;
      if (token == "-") {
        // holding is true only while the last event of this voice is a pitched note, so
        // events.back() exists here and is the note to lengthen. A rest or a drum hit ends the
        // hold.
        if (!holding) Fail("'-' holds nothing");
        ++events.back().stepCount;
        ++step;
        continue;
      }
      holding = false;
      if (token == ".") {
        ++step;
        continue;
      }
      ScoreEvent event;
      event.firstStep = step++;
      // The mark is cut off before the step is read, so "C4!" becomes note C4 at velocity 1.25.
      // Only one is removed; a second stays in the name and is refused.
      if (token.back() == '!' || token.back() == '?') {
        event.velocity = token.back() == '!' ? 1.25 : 0.55;
        token.pop_back();
      }
      if (voice->drums()) {
        // A lone "!" leaves an empty token, which find_first_not_of would accept, hence the
        // separate test. Several letters sound together: "ks" is one event with two drums.
        if (token.empty() || token.find_first_not_of(kDrumLetters) != std::string::npos) {
          Fail("bad drum step '" + token + "' (letters " + kDrumLetters + ")");
        }
        event.hits = token;
      } else {
        ParseChord(token, event.notes);
        holding = true;
      }
      events.push_back(event);
    }
    // A hold may continue a note from the previous line of the same voice.
    holdOpen_[voice->name] = holding;
  }

  void ParseChord(const std::string& token, std::vector<int>& notes) const {
    std::size_t start = 0;
    // The test is <= so that an empty part after a final '+' is still looked at and refused, as in
    // "C4+". "C4+E4+G4" gives 60, 64 and 67.
    while (start <= token.size()) {
      const std::size_t plus = std::min(token.find('+', start), token.size());
      const std::string name = token.substr(start, plus - start);
      const int midi = NoteNumber(name);
      if (midi < 0) Fail("bad note '" + name + "'");
      notes.push_back(midi);
      start = plus + 1;
    }
  }

  // Called by a new section, by the order line and at the end of the text; open_ makes a repeated
  // call harmless.
  void CloseSection() {
    if (!open_) return;
    open_ = false;
    Section& section = score_.sections.back();
    // The longest voice sets the section's length, so it must be known before the second loop
    // compares the others with it. A voice without a step line in this section is not in cursor_
    // and need not match.
    for (const auto& [name, steps] : cursor_) section.steps = std::max(section.steps, steps);
    for (const auto& [name, steps] : cursor_) {
      if (steps != section.steps) {
        // The error should point to the last line of the short voice, not to the line that closed
        // the section.
        line_ = lastLine_[name];
        Fail("voice '" + name + "' has " + std::to_string(steps) + " steps in section '" + section.name +
             "', the longest has " + std::to_string(section.steps));
      }
    }
    if (section.steps == 0) Fail("section '" + section.name + "' has no steps");
    // Clearing these makes each voice start the next section at step 0, with no note left that a
    // '-' could hold.
    cursor_.clear();
    lastLine_.clear();
    holdOpen_.clear();
  }

  Score score_;
  int line_ = 0;
  int orderLine_ = 0;
  bool open_ = false;
  std::map<std::string, std::vector<std::string>> patterns_;
  std::map<std::string, int> cursor_;
  std::map<std::string, int> lastLine_;
  std::map<std::string, bool> holdOpen_;
};

}  // namespace

const std::vector<std::string>& TimbreNames() {
  static const std::vector<std::string> names = {"soft_lead", "pluck", "bell", "bass", "pad",
                                                 "pulse",     "organ", "kit"};
  return names;
}

// The pointer leads into sections and becomes invalid when a section is added. The parser also
// uses a non-null result to detect a second definition.
const Section* Score::FindSection(const std::string& name) const {
  for (const Section& section : sections) {
    if (section.name == name) return &section;
  }
  return nullptr;
}

// Gives the MIDI number, with C4 as 60 and A4 as 69, or -1 for a malformed name. The octave digit
// counts before the accidental is applied, so Cb4 is 59 and B#4 is 72. The lowest result is 11,
// for Cb0, so -1 cannot be mistaken for a note.
int NoteNumber(const std::string& name) {
  static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  int semitone = kSemitoneOfLetter[name[0] - 'A'];
  std::size_t pos = 1;
  if (name[pos] == '#' || name[pos] == 'b') semitone += name[pos++] == '#' ? 1 : -1;
  // Exactly one digit must follow, so "C10" and "C#" are refused; the length is tested first,
  // before name[pos] is read.
  if (pos + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[pos]))) return -1;
  return 12 * (name[pos] - '0' + 1) + semitone;
}

Score ParseScore(const std::string& text, const std::string& fileName) {
  return Parser(fileName).Run(text);
}

Score LoadScore(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ScoreError(path + ": cannot be read");
  std::stringstream text;
  // An empty file arrives as empty text and fails in the parser for want of an order line.
  text << in.rdbuf();
  return ParseScore(text.str(), path);
}

}  // namespace synth
