/*
 * Turns script text into a list of input commands ordered by frame. Each line loses its '#'
 * comment, is split into words and goes to the handler chosen by its first word. The handlers
 * share a frame counter that only "wait" advances, so commands between two waits fall on the same
 * frame. A bad line throws a LineError that is caught per line, so one run reports the bad lines
 * together, and commands are handed over only when no line failed.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/input/key_codes.h"
#include "engine/input/pad_mapping.h"
#include "engine/input/virtual_buttons.h"

namespace eng {
namespace {

// A wait longer than this is surely a typo (about 40 hours at 60 fps).
constexpr long long kMaxWaitFrames = 10'000'000;

// Carries the message alone; ParseInputScript adds the source name and line number when it catches
// it.
struct LineError {
  std::string message;
};

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  // Extraction skips runs of spaces, tabs and carriage returns, so a blank line yields no words.
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

long long ParseInteger(const std::string& word, long long lo, long long hi, const char* what) {
  // strtoll reports overflow through errno but never clears it, so a stale ERANGE would make a
  // good number fail.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(word.c_str(), &end, 10);
  // end stops at the first character that is not part of the number: "12x" leaves it on 'x' and is
  // refused.
  if (word.empty() || *end != '\0' || errno == ERANGE || v < lo || v > hi)
    throw LineError{std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                    std::to_string(hi) + ", not '" + word + "'"};
  return v;
}

float ParseNumber(const std::string& word, const char* what) {
  char* end = nullptr;
  double v = std::strtod(word.c_str(), &end);
  // strtod accepts "inf" and "nan", which isfinite turns away; "1e8" is refused for exceeding the
  // 1e7 limit.
  if (word.empty() || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 1e7)
    throw LineError{std::string(what) + " must be a number, not '" + word + "'"};
  return static_cast<float>(v);
}

void ExpectWords(const std::vector<std::string>& w, size_t count, const char* usage) {
  if (w.size() != count) throw LineError{std::string("expected '") + usage + "'"};
}

// Lives for the whole script, since frame must carry over from line to line. The vector behind out
// belongs to the caller and must outlive the parser.
struct LineParser {
  long long frame = 0;
  int line = 0;
  std::vector<ScriptCommand>& out;

  // The returned reference points into out and may dangle after the next Add, so callers fill in
  // the remaining field at once.
  ScriptCommand& Add(ScriptAction action, long long atFrame) {
    ScriptCommand c;
    c.frame = atFrame;
    c.action = action;
    c.line = line;
    out.push_back(c);
    return out.back();
  }

  void Parse(const std::vector<std::string>& w) {
    const std::string& verb = w[0];
    if (verb == "wait") return Wait(w);
    if (verb == "key") return KeyCommand(w);
    if (verb == "pad") return PadCommand(w);
    if (verb == "virtual") return VirtualCommand(w);
    if (verb == "pointer") return PointerCommand(w);
    if (verb == "click") return Click(w);
    if (verb == "quit") {
      ExpectWords(w, 1, "quit");
      Add(ScriptAction::Quit, frame);
      return;
    }
    throw LineError{"unknown command '" + verb + "'"};
  }

  void Wait(const std::vector<std::string>& w) {
    ExpectWords(w, 2, "wait FRAMES");
    // Waits add up: "wait 5" and then "wait 10" put the next command on frame 15. The upper limit
    // applies to each wait, not to the sum.
    frame += ParseInteger(w[1], 0, kMaxWaitFrames, "the frame count");
  }

  void KeyCommand(const std::vector<std::string>& w) {
    ExpectWords(w, 3, "key down|up|tap NAME");
    int key = 0;
    if (!ParseKey(w[2], key) || key == Key::None) throw LineError{"unknown key '" + w[2] + "'"};
    if (w[1] != "down" && w[1] != "up" && w[1] != "tap")
      throw LineError{"expected 'key down|up|tap NAME', not 'key " + w[1] + "'"};
    // "tap" passes both tests and so adds KeyDown and then KeyUp on the same frame, in that order.
    if (w[1] != "up") Add(ScriptAction::KeyDown, frame).code = key;
    if (w[1] != "down") Add(ScriptAction::KeyUp, frame).code = key;
  }

  void PadCommand(const std::vector<std::string>& w) {
    if (w.size() >= 2 && w[1] == "button") {
      ExpectWords(w, 4, "pad button N down|up");
      int button = static_cast<int>(ParseInteger(w[2], 0, kPadButtonCount - 1, "the pad button"));
      if (w[3] != "down" && w[3] != "up") throw LineError{"expected down or up, not '" + w[3] + "'"};
      Add(w[3] == "down" ? ScriptAction::PadButtonDown : ScriptAction::PadButtonUp, frame).code = button;
      return;
    }
    if (w.size() >= 2 && w[1] == "axis") {
      ExpectWords(w, 4, "pad axis AxisK VALUE");
      int axis = AxisIndex(w[2]);
      float value = ParseNumber(w[3], "the axis value");
      // Plain comparisons are enough because ParseNumber has already refused NaN, which would slip
      // through both.
      if (value < -1 || value > 1) throw LineError{"the axis value must be from -1 to 1, not '" + w[3] + "'"};
      ScriptCommand& c = Add(ScriptAction::PadAxis, frame);
      c.code = axis;
      c.value = value;
      return;
    }
    throw LineError{"expected 'pad button ...' or 'pad axis ...'"};
  }

  static int AxisIndex(const std::string& word) {
    // The whole word is compared, so index 0 matches "Axis1" and nothing looser, such as "Axis01".
    for (int i = 0; i < kPadAxisCount; ++i)
      if (word == "Axis" + std::to_string(i + 1)) return i;
    throw LineError{"unknown axis '" + word + "' (Axis1..Axis8)"};
  }

  void VirtualCommand(const std::vector<std::string>& w) {
    ExpectWords(w, 3, "virtual press|release NAME");
    // Checking the name while parsing ties a misspelling to its script line instead of letting it
    // surface during the run.
    if (VirtualButtons::IndexOf(w[2]) < 0) throw LineError{"unknown on-screen button '" + w[2] + "'"};
    if (w[1] != "press" && w[1] != "release")
      throw LineError{"expected 'virtual press|release NAME', not 'virtual " + w[1] + "'"};
    Add(w[1] == "press" ? ScriptAction::VirtualPress : ScriptAction::VirtualRelease, frame).name = w[2];
  }

  void PointerCommand(const std::vector<std::string>& w) {
    ExpectWords(w, 4, "pointer move|down|up X Y");
    ScriptAction action;
    if (w[1] == "move") action = ScriptAction::PointerMove;
    else if (w[1] == "down") action = ScriptAction::PointerDown;
    else if (w[1] == "up") action = ScriptAction::PointerUp;
    else throw LineError{"expected 'pointer move|down|up X Y', not 'pointer " + w[1] + "'"};
    Vec2 p = Point(w[2], w[3]);
    Add(action, frame).point = p;
  }

  void Click(const std::vector<std::string>& w) {
    ExpectWords(w, 3, "click X Y");
    Vec2 p = Point(w[1], w[2]);
    Add(ScriptAction::PointerDown, frame).point = p;
    // On frame 10 the press lands on 10 and the release on 11. The counter itself stays at 10, so
    // the next line still acts on frame 10 unless it waits.
    Add(ScriptAction::PointerUp, frame + 1).point = p;
  }

  static Vec2 Point(const std::string& x, const std::string& y) {
    return {ParseNumber(x, "the x position"), ParseNumber(y, "the y position")};
  }
};

std::string StripComment(const std::string& line) {
  // The cut is made at the first '#' anywhere, even in the middle of a word.
  auto hash = line.find('#');
  return hash == std::string::npos ? line : line.substr(0, hash);
}

}  // namespace

bool ParseInputScript(const std::string& text, const std::string& sourceName, InputScript& script,
                      std::vector<std::string>& errors) {
  // Cleared up front, so a failed parse leaves the script empty and not holding its earlier
  // commands.
  script.commands.clear();
  std::vector<ScriptCommand> commands;
  LineParser parser{0, 0, commands};
  std::istringstream in(text);
  // The caller's list may already hold errors from other sources, so failure is judged by growth,
  // not by emptiness.
  size_t errorsBefore = errors.size();
  for (std::string line; std::getline(in, line);) {
    // Counted before blank and comment lines are skipped, so reported numbers match the text.
    ++parser.line;
    auto words = SplitWords(StripComment(line));
    if (words.empty()) continue;
    try {
      parser.Parse(words);
    } catch (const LineError& e) {
      errors.push_back(sourceName + ":" + std::to_string(parser.line) + ": " + e.message);
    }
  }
  if (errors.size() != errorsBefore) return false;
  // A click's release lands one frame later, past commands of later lines.
  std::stable_sort(commands.begin(), commands.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
  // The sort has to be stable: commands of one frame keep their script order, so a tap's KeyDown
  // stays ahead of its KeyUp.
  script.commands = std::move(commands);
  return true;
}

}  // namespace eng
