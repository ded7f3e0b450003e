#pragma once
// Input scripts: plain-text timelines of input events, played by tests and by
// `cat-islands --script FILE` (usually with --headless) through
// InputSystem::LoadScript.
//
// One command per line. '#' starts a comment; blank lines are ignored; words
// are separated by spaces or tabs. Commands take effect in the input step of
// the frame the script has reached: the first frame after loading is frame 0,
// and `wait N` lets N frames pass before the following commands.
//
//   wait N                  N >= 0 frames pass
//   key down NAME           a key by its name ("Space", "LeftArrow", "A",
//   key up NAME               "JoystickButton0", see key_codes.h)
//   key tap NAME            down and up within the same frame
//   pad button N down       button N (0..19) of the script's own pad
//   pad button N up
//   pad axis AxisK VALUE    axis 1..8 of the script's pad reads VALUE (-1..1)
//                           until changed
//   virtual press NAME      an on-screen button ("Jump", "Left", ...)
//   virtual release NAME
//   pointer move X Y        the pointer, in window pixels
//   pointer down X Y
//   pointer up X Y
//   click X Y               pointer down at (X, Y), and up again one frame later
//   quit                    asks the engine to quit
//
// Example: press Space on the third frame and let go two frames later.
//   wait 2
//   key down Space
//   wait 2
//   key up Space
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class ScriptAction {
  KeyDown, KeyUp, PadButtonDown, PadButtonUp, PadAxis, VirtualPress, VirtualRelease,
  PointerMove, PointerDown, PointerUp, Quit
};

struct ScriptCommand {
  long long frame = 0;  // frames after loading
  ScriptAction action = ScriptAction::Quit;
  int code = 0;       // key code, pad button or axis index (0 = "Axis1")
  float value = 0;    // axis value
  std::string name;   // virtual button
  Vec2 point;         // pointer position
  int line = 0;       // for messages
};

struct InputScript {
  std::vector<ScriptCommand> commands;  // ordered by frame, then by line
};

// Parses script text. On failure returns false and fills errors with
// "SOURCE:LINE: message" entries, one per bad line; script is left empty.
bool ParseInputScript(const std::string& text, const std::string& sourceName, InputScript& script,
                      std::vector<std::string>& errors);

}  // namespace eng
