#pragma once
// The key numbering every part of the game uses: keyboard keys, mouse buttons
// and pad buttons share one integer space. The values are written into save
// files (key bindings), so a number once given never changes meaning.
//
// Every key has exactly one name. Names are case-sensitive, parse exactly,
// and never contain '+' or '-' (the game tells axis bindings such as
// "Axis1+" from key names by those characters).
//
// Pad buttons are kJoystickButton0 + n for n in 0..kPadButtonCount-1, from
// any connected pad, in this order: 0 west, 1 south, 2 east, 3 north,
// 4 left shoulder, 5 right shoulder, 6 left trigger, 7 right trigger, 8 back,
// 9 start, 10 left stick, 11 right stick, 12 guide, 13..19 further buttons.
#include <string>

namespace eng {

namespace Key {
inline constexpr int None = 0;
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Clear = 12;
inline constexpr int Return = 13;
inline constexpr int Pause = 19;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Exclaim = 33;
inline constexpr int DoubleQuote = 34;
inline constexpr int Hash = 35;
inline constexpr int Dollar = 36;
inline constexpr int Percent = 37;
inline constexpr int Ampersand = 38;
inline constexpr int Quote = 39;
inline constexpr int LeftParen = 40;
inline constexpr int RightParen = 41;
inline constexpr int Asterisk = 42;
inline constexpr int Plus = 43;
inline constexpr int Comma = 44;
inline constexpr int Minus = 45;
inline constexpr int Period = 46;
inline constexpr int Slash = 47;
inline constexpr int Alpha0 = 48;
inline constexpr int Alpha1 = 49;
inline constexpr int Alpha2 = 50;
inline constexpr int Alpha3 = 51;
inline constexpr int Alpha4 = 52;
inline constexpr int Alpha5 = 53;
inline constexpr int Alpha6 = 54;
inline constexpr int Alpha7 = 55;
inline constexpr int Alpha8 = 56;
inline constexpr int Alpha9 = 57;
inline constexpr int Colon = 58;
inline constexpr int Semicolon = 59;
inline constexpr int Less = 60;
inline constexpr int Equals = 61;
inline constexpr int Greater = 62;
inline constexpr int Question = 63;
inline constexpr int At = 64;
inline constexpr int LeftBracket = 91;
inline constexpr int Backslash = 92;
inline constexpr int RightBracket = 93;
inline constexpr int Caret = 94;
inline constexpr int Underscore = 95;
inline constexpr int BackQuote = 96;
inline constexpr int A = 97;
inline constexpr int B = 98;
inline constexpr int C = 99;
inline constexpr int D = 100;
inline constexpr int E = 101;
inline constexpr int F = 102;
inline constexpr int G = 103;
inline constexpr int H = 104;
inline constexpr int I = 105;
inline constexpr int J = 106;
inline constexpr int K = 107;
inline constexpr int L = 108;
inline constexpr int M = 109;
inline constexpr int N = 110;
inline constexpr int O = 111;
inline constexpr int P = 112;
inline constexpr int Q = 113;
inline constexpr int R = 114;
inline constexpr int S = 115;
inline constexpr int T = 116;
inline constexpr int U = 117;
inline constexpr int V = 118;
inline constexpr int W = 119;
inline constexpr int X = 120;
inline constexpr int Y = 121;
inline constexpr int Z = 122;
inline constexpr int LeftCurlyBracket = 123;
inline constexpr int Pipe = 124;
inline constexpr int RightCurlyBracket = 125;
inline constexpr int Tilde = 126;
inline constexpr int Delete = 127;
inline constexpr int Keypad0 = 256;
inline constexpr int Keypad1 = 257;
inline constexpr int Keypad2 = 258;
inline constexpr int Keypad3 = 259;
inline constexpr int Keypad4 = 260;
inline constexpr int Keypad5 = 261;
inline constexpr int Keypad6 = 262;
inline constexpr int Keypad7 = 263;
inline constexpr int Keypad8 = 264;
inline constexpr int Keypad9 = 265;
inline constexpr int KeypadPeriod = 266;
inline constexpr int KeypadDivide = 267;
inline constexpr int KeypadMultiply = 268;
inline constexpr int KeypadMinus = 269;
inline constexpr int KeypadPlus = 270;
inline constexpr int KeypadEnter = 271;
inline constexpr int KeypadEquals = 272;
inline constexpr int UpArrow = 273;
inline constexpr int DownArrow = 274;
inline constexpr int RightArrow = 275;
inline constexpr int LeftArrow = 276;
inline constexpr int Insert = 277;
inline constexpr int Home = 278;
inline constexpr int End = 279;
inline constexpr int PageUp = 280;
inline constexpr int PageDown = 281;
inline constexpr int F1 = 282;
inline constexpr int F2 = 283;
inline constexpr int F3 = 284;
inline constexpr int F4 = 285;
inline constexpr int F5 = 286;
inline constexpr int F6 = 287;
inline constexpr int F7 = 288;
inline constexpr int F8 = 289;
inline constexpr int F9 = 290;
inline constexpr int F10 = 291;
inline constexpr int F11 = 292;
inline constexpr int F12 = 293;
inline constexpr int F13 = 294;
inline constexpr int F14 = 295;
inline constexpr int F15 = 296;
inline constexpr int Numlock = 300;
inline constexpr int CapsLock = 301;
inline constexpr int ScrollLock = 302;
inline constexpr int RightShift = 303;
inline constexpr int LeftShift = 304;
inline constexpr int RightControl = 305;
inline constexpr int LeftControl = 306;
inline constexpr int RightAlt = 307;
inline constexpr int LeftAlt = 308;
inline constexpr int RightCommand = 309;
inline constexpr int LeftCommand = 310;
inline constexpr int LeftWindows = 311;
inline constexpr int RightWindows = 312;
inline constexpr int AltGr = 313;
inline constexpr int Help = 315;
inline constexpr int Print = 316;
inline constexpr int SysReq = 317;
inline constexpr int Break = 318;
inline constexpr int Menu = 319;
// Mouse buttons: 0 left, 1 right, 2 middle, 3.. extra buttons.
inline constexpr int Mouse0 = 323;
inline constexpr int Mouse1 = 324;
inline constexpr int Mouse2 = 325;
inline constexpr int Mouse3 = 326;
inline constexpr int Mouse4 = 327;
inline constexpr int Mouse5 = 328;
inline constexpr int Mouse6 = 329;
inline constexpr int JoystickButton0 = 330;
}  // namespace Key

inline constexpr int kMouseButtonCount = 7;
inline constexpr int kPadButtonCount = 20;
// One past the largest key code; every valid code is in [0, kKeyCodeLimit).
inline constexpr int kKeyCodeLimit = Key::JoystickButton0 + kPadButtonCount;

// The key code of pad button n (0..19), or Key::None when out of range.
constexpr int PadButtonKey(int button) {
  return button >= 0 && button < kPadButtonCount ? Key::JoystickButton0 + button : Key::None;
}
constexpr bool IsPadButtonKey(int key) { return key >= Key::JoystickButton0 && key < kKeyCodeLimit; }
constexpr bool IsMouseButtonKey(int key) { return key >= Key::Mouse0 && key < Key::Mouse0 + kMouseButtonCount; }
// Keyboard keys: what the GUI pass turns into key-down events.
constexpr bool IsKeyboardKey(int key) { return key > Key::None && key < Key::Mouse0; }

// The name of a key code ("Return", "JoystickButton3"), or "" when the code
// has no name.
std::string KeyName(int keyCode);
// Exact, case-sensitive inverse of KeyName. On success sets keyCode and
// returns true; otherwise leaves keyCode untouched and returns false.
bool ParseKey(const std::string& name, int& keyCode);
// True when the code has a name.
bool IsKnownKey(int keyCode);

}  // namespace eng
