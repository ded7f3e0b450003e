/*
 * Translates between key codes and their names with one table made on first use and kept for the
 * rest of the run. The table holds a code-to-name map and its reverse, and the second is filled
 * from the first. KeyName and IsKnownKey look up by code, ParseKey by name, and none of them
 * changes the finished table, so they can be called in any order.
 */
#include "engine/input/key_codes.h"

#include <map>
#include <unordered_map>

namespace eng {
namespace {

struct KeyTable {
  std::map<int, std::string> names;
  std::unordered_map<std::string, int> codes;
};

// Built once from the list below plus the numbered pad buttons, so the two
// directions can never disagree.
const KeyTable& Table() {
  // A function-local static is built by the first caller, once even with several threads, so
  // lookups made while other statics initialize also work.
  static const KeyTable table = [] {
    KeyTable t;
    const std::pair<int, const char*> fixed[] = {
    {0, "None"},
    {8, "Backspace"},
    {9, "Tab"},
    {12, "Clear"},
    {13, "Return"},
    {19, "Pause"},
    {27, "Escape"},
    {32, "Space"},
    {33, "Exclaim"},
    {34, "DoubleQuote"},
    {35, "Hash"},
    {36, "Dollar"},
    {37, "Percent"},
    {38, "Ampersand"},
    {39, "Quote"},
    {40, "LeftParen"},
    {41, "RightParen"},
    {42, "Asterisk"},
    {43, "Plus"},
    {44, "Comma"},
    {45, "Minus"},
    {46, "Period"},
    {47, "Slash"},
    {48, "Alpha0"},
    {49, "Alpha1"},
    {50, "Alpha2"},
    {51, "Alpha3"},
    {52, "Alpha4"},
    {53, "Alpha5"},
    {54, "Alpha6"},
    {55, "Alpha7"},
    {56, "Alpha8"},
    {57, "Alpha9"},
    {58, "Colon"},
    {59, "Semicolon"},
    {60, "Less"},
    {61, "Equals"},
    {62, "Greater"},
    {63, "Question"},
    {64, "At"},
    {91, "LeftBracket"},
    {92, "Backslash"},
    {93, "RightBracket"},
    {94, "Caret"},
    {95, "Underscore"},
    {96, "BackQuote"},
    {97, "A"},
    {98, "B"},
    {99, "C"},
    {100, "D"},
    {101, "E"},
    {102, "F"},
    {103, "G"},
    {104, "H"},
    {105, "I"},
    {106, "J"},
    {107, "K"},
    {108, "L"},
    {109, "M"},
    {110, "N"},
    {111, "O"},
    {112, "P"},
    {113, "Q"},
    {114, "R"},
    {115, "S"},
    {116, "T"},
    {117, "U"},
    {118, "V"},
    {119, "W"},
    {120, "X"},
    {121, "Y"},
    {122, "Z"},
    {123, "LeftCurlyBracket"},
    {124, "Pipe"},
    {125, "RightCurlyBracket"},
    {126, "Tilde"},
    {127, "Delete"},
    {256, "Keypad0"},
    {257, "Keypad1"},
    {258, "Keypad2"},
    {259, "Keypad3"},
    {260, "Keypad4"},
    {261, "Keypad5"},
    {262, "Keypad6"},
    {263, "Keypad7"},
    {264, "Keypad8"},
    {265, "Keypad9"},
    {266, "KeypadPeriod"},
    {267, "KeypadDivide"},
    {268, "KeypadMultiply"},
    {269, "KeypadMinus"},
    {270, "KeypadPlus"},
    {271, "KeypadEnter"},
    {272, "KeypadEquals"},
    {273, "UpArrow"},
    {274, "DownArrow"},
    {275, "RightArrow"},
    {276, "LeftArrow"},
    {277, "Insert"},
    {278, "Home"},
    {279, "End"},
    {280, "PageUp"},
    {281, "PageDown"},
    {282, "F1"},
    {283, "F2"},
    {284, "F3"},
    {285, "F4"},
    {286, "F5"},
    {287, "F6"},
    {288, "F7"},
    {289, "F8"},
    {290, "F9"},
    {291, "F10"},
    {292, "F11"},
    {293, "F12"},
    {294, "F13"},
    {295, "F14"},
    {296, "F15"},
    {300, "Numlock"},
    {301, "CapsLock"},
    {302, "ScrollLock"},
    {303, "RightShift"},
    {304, "LeftShift"},
    {305, "RightControl"},
    {306, "LeftControl"},
    {307, "RightAlt"},
    {308, "LeftAlt"},
    {309, "RightCommand"},
    {310, "LeftCommand"},
    {311, "LeftWindows"},
    {312, "RightWindows"},
    {313, "AltGr"},
    {315, "Help"},
    {316, "Print"},
    {317, "SysReq"},
    {318, "Break"},
    {319, "Menu"},
    {323, "Mouse0"},
    {324, "Mouse1"},
    {325, "Mouse2"},
    {326, "Mouse3"},
    {327, "Mouse4"},
    {328, "Mouse5"},
    {329, "Mouse6"},
    {7, "kMouseButtonCount"},
    {20, "kPadButtonCount"},
    };
    // Assigning by code means a code listed twice would keep its last name.
    for (auto& [code, name] : fixed) t.names[code] = name;
    // With n = 3 this adds 333 as "JoystickButton3"; the last one, n = 19, is 349, just below
    // kKeyCodeLimit.
    for (int n = 0; n < kPadButtonCount; ++n) t.names[Key::JoystickButton0 + n] = "JoystickButton" + std::to_string(n);
    // Goes through codes in ascending order, so if two codes shared a name, ParseKey would return
    // the higher one.
    for (auto& [code, name] : t.names) t.codes[name] = code;
    return t;
  }();
  return table;
}

}  // namespace

std::string KeyName(int keyCode) {
  const auto& names = Table().names;
  auto it = names.find(keyCode);
  return it == names.end() ? std::string() : it->second;
}

// The match covers the whole string and respects case. "None" is in the table, so it succeeds with
// keyCode 0; a true result alone does not mean a real key.
bool ParseKey(const std::string& name, int& keyCode) {
  const auto& codes = Table().codes;
  auto it = codes.find(name);
  if (it == codes.end()) return false;
  keyCode = it->second;
  return true;
}

// Stricter than KeyStates::Valid: 65 to 90 lie within its range but have no name, so they are
// unknown here.
bool IsKnownKey(int keyCode) { return Table().names.count(keyCode) != 0; }

}  // namespace eng
