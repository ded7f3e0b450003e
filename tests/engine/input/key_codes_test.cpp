/*
 * Pins down the numbers and names of the game's key codes and the conversions between them,
 * KeyName and ParseKey. A table of sample pairs fixes chosen values, while a scan over the code
 * range checks that names are unique and convert back to the same code. The remaining tests cover
 * the edges: pad button numbers out of range, misspelt names and codes in the gaps between key
 * groups.
 */
#include "engine/input/key_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace eng {
namespace {

// Key bindings are saved as these numbers: a changed value silently rebinds
// every player's controls.
const std::vector<std::pair<int, std::string>>& SavedKeys() {
  // Built once on the first call and then returned by reference. It is a sample, not the full set:
  // of the digits, for example, it lists 0, 5 and 9.
  static const std::vector<std::pair<int, std::string>> keys = {
      {0, "None"}, {8, "Backspace"}, {9, "Tab"}, {12, "Clear"}, {13, "Return"}, {19, "Pause"}, {27, "Escape"},
      {32, "Space"}, {33, "Exclaim"}, {34, "DoubleQuote"}, {35, "Hash"}, {36, "Dollar"}, {38, "Ampersand"},
      {39, "Quote"}, {40, "LeftParen"}, {41, "RightParen"}, {42, "Asterisk"}, {43, "Plus"}, {44, "Comma"},
      {45, "Minus"}, {46, "Period"}, {47, "Slash"}, {48, "Alpha0"}, {53, "Alpha5"}, {57, "Alpha9"},
      {58, "Colon"}, {59, "Semicolon"}, {60, "Less"}, {61, "Equals"}, {62, "Greater"}, {63, "Question"},
      {64, "At"}, {91, "LeftBracket"}, {92, "Backslash"}, {93, "RightBracket"}, {94, "Caret"},
      {95, "Underscore"}, {96, "BackQuote"}, {97, "A"}, {100, "D"}, {115, "S"}, {119, "W"}, {122, "Z"},
      {127, "Delete"}, {256, "Keypad0"}, {265, "Keypad9"}, {266, "KeypadPeriod"}, {267, "KeypadDivide"},
      {268, "KeypadMultiply"}, {269, "KeypadMinus"}, {270, "KeypadPlus"}, {271, "KeypadEnter"},
      {272, "KeypadEquals"}, {273, "UpArrow"}, {274, "DownArrow"}, {275, "RightArrow"}, {276, "LeftArrow"},
      {277, "Insert"}, {278, "Home"}, {279, "End"}, {280, "PageUp"}, {281, "PageDown"}, {282, "F1"},
      {293, "F12"}, {296, "F15"}, {300, "Numlock"}, {301, "CapsLock"}, {302, "ScrollLock"},
      {303, "RightShift"}, {304, "LeftShift"}, {305, "RightControl"}, {306, "LeftControl"}, {307, "RightAlt"},
      {308, "LeftAlt"}, {309, "RightCommand"}, {310, "LeftCommand"}, {311, "LeftWindows"},
      {312, "RightWindows"}, {313, "AltGr"}, {315, "Help"}, {316, "Print"}, {317, "SysReq"}, {318, "Break"},
      {319, "Menu"}, {330, "JoystickButton0"}, {331, "JoystickButton1"}, {349, "JoystickButton19"},
  };
  return keys;
}

TEST(KeyCodes, SavedValuesKeepTheirNamesBothWays) {
  for (auto& [code, name] : SavedKeys()) {
    EXPECT_EQ(KeyName(code), name) << code;
    // No entry has the value -1, so a parse that reported success without writing its result would
    // be noticed.
    int parsed = -1;
    EXPECT_TRUE(ParseKey(name, parsed)) << name;
    EXPECT_EQ(parsed, code) << name;
  }
}

TEST(KeyCodes, NamedConstantsMatchTheTable) {
  EXPECT_EQ(Key::Return, 13);
  EXPECT_EQ(Key::Space, 32);
  EXPECT_EQ(Key::A, 97);
  EXPECT_EQ(Key::LeftArrow, 276);
  EXPECT_EQ(Key::F15, 296);
  EXPECT_EQ(Key::JoystickButton0, 330);
  // 330 + 19 = 349 is the last pad button key. The numbers on either side of the range, 20 and -1,
  // must give None and not run into neighbouring codes.
  EXPECT_EQ(PadButtonKey(19), 349);
  EXPECT_EQ(PadButtonKey(20), Key::None);
  EXPECT_EQ(PadButtonKey(-1), Key::None);
}

TEST(KeyCodes, EveryNamedCodeRoundTripsAndNoNameLooksLikeAnAxisBinding) {
  std::set<std::string> seen;
  int named = 0;
  // Starts below zero and runs past the limit, so out-of-range codes on both sides are tried as
  // well.
  for (int code = -5; code < kKeyCodeLimit + 50; ++code) {
    std::string name = KeyName(code);
    EXPECT_EQ(IsKnownKey(code), !name.empty()) << code;
    if (name.empty()) continue;
    ++named;
    // The insert reports false for a name seen before. Two codes with one name could not both
    // parse back to themselves.
    EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
    // A plus or minus sign marks an axis binding such as Axis1+, so key names spell these
    // characters out as Plus and Minus.
    EXPECT_EQ(name.find_first_of("+-"), std::string::npos) << name;
    int parsed = -1;
    ASSERT_TRUE(ParseKey(name, parsed)) << name;
    EXPECT_EQ(parsed, code) << name;
  }
  // Unnamed codes are skipped by the loop, so without this floor an almost empty name table would
  // pass.
  EXPECT_GT(named, 150);
}

TEST(KeyCodes, ParsingIsExactAndLeavesTheOutputAloneOnFailure) {
  for (const char* bad : {"return", "RETURN", " Return", "Return ", "", "JoystickButton20", "Joystick Button0",
                          "Axis1+", "joystick button 0", "F16"}) {
    // A marker value, to show that a failed parse does not write to its output.
    int code = 77;
    EXPECT_FALSE(ParseKey(bad, code)) << bad;
    EXPECT_EQ(code, 77) << bad;
  }
}

TEST(KeyCodes, UnknownCodesHaveNoName) {
  // Several of these sit right beside real keys: 297 follows F15 at 296, 314 lies between AltGr
  // and Help, and 350 follows JoystickButton19 at 349.
  for (int code : {-1, 1, 37 + 1000, 128, 255, 297, 314, 320, 350, 100000}) EXPECT_EQ(KeyName(code), "") << code;
}

}  // namespace
}  // namespace eng
