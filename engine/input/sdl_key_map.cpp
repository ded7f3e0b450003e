/*
 * Translates SDL key and mouse button numbers into the game's key numbers, with Key::None for
 * whatever has no counterpart. Keycodes 1 to 127 keep their value if the game knows them, and the
 * rest go through a table built on first use.
 */
#include "engine/input/sdl_key_map.h"

#include <SDL2/SDL_mouse.h>

#include <unordered_map>

#include "engine/input/key_codes.h"

namespace eng {
namespace {

// Keys outside the printable range, where SDL's numbers differ from ours.
const std::unordered_map<SDL_Keycode, int>& SpecialKeys() {
  // SDL builds these keycodes from scancodes with a high bit set, which puts them far above 127.
  // An entry below 128 would never be reached, because KeyFromSdl handles that range without the
  // table. Two SDL keys lead to Key::Menu.
  static const std::unordered_map<SDL_Keycode, int> keys = {
      {SDLK_CLEAR, Key::Clear},
      {SDLK_PAUSE, Key::Pause},
      {SDLK_KP_0, Key::Keypad0},
      {SDLK_KP_1, Key::Keypad1},
      {SDLK_KP_2, Key::Keypad2},
      {SDLK_KP_3, Key::Keypad3},
      {SDLK_KP_4, Key::Keypad4},
      {SDLK_KP_5, Key::Keypad5},
      {SDLK_KP_6, Key::Keypad6},
      {SDLK_KP_7, Key::Keypad7},
      {SDLK_KP_8, Key::Keypad8},
      {SDLK_KP_9, Key::Keypad9},
      {SDLK_KP_PERIOD, Key::KeypadPeriod},
      {SDLK_KP_DIVIDE, Key::KeypadDivide},
      {SDLK_KP_MULTIPLY, Key::KeypadMultiply},
      {SDLK_KP_MINUS, Key::KeypadMinus},
      {SDLK_KP_PLUS, Key::KeypadPlus},
      {SDLK_KP_ENTER, Key::KeypadEnter},
      {SDLK_KP_EQUALS, Key::KeypadEquals},
      {SDLK_UP, Key::UpArrow},
      {SDLK_DOWN, Key::DownArrow},
      {SDLK_RIGHT, Key::RightArrow},
      {SDLK_LEFT, Key::LeftArrow},
      {SDLK_INSERT, Key::Insert},
      {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End},
      {SDLK_PAGEUP, Key::PageUp},
      {SDLK_PAGEDOWN, Key::PageDown},
      {SDLK_F1, Key::F1},
      {SDLK_F2, Key::F2},
      {SDLK_F3, Key::F3},
      {SDLK_F4, Key::F4},
      {SDLK_F5, Key::F5},
      {SDLK_F6, Key::F6},
      {SDLK_F7, Key::F7},
      {SDLK_F8, Key::F8},
      {SDLK_F9, Key::F9},
      {SDLK_F10, Key::F10},
      {SDLK_F11, Key::F11},
      {SDLK_F12, Key::F12},
      {SDLK_F13, Key::F13},
      {SDLK_F14, Key::F14},
      {SDLK_F15, Key::F15},
      {SDLK_NUMLOCKCLEAR, Key::Numlock},
      {SDLK_CAPSLOCK, Key::CapsLock},
      {SDLK_SCROLLLOCK, Key::ScrollLock},
      {SDLK_RSHIFT, Key::RightShift},
      {SDLK_LSHIFT, Key::LeftShift},
      {SDLK_RCTRL, Key::RightControl},
      {SDLK_LCTRL, Key::LeftControl},
      {SDLK_RALT, Key::RightAlt},
      {SDLK_LALT, Key::LeftAlt},
#ifdef __APPLE__
      {SDLK_RGUI, Key::RightCommand},
      {SDLK_LGUI, Key::LeftCommand},
#else
      {SDLK_RGUI, Key::RightWindows},
      {SDLK_LGUI, Key::LeftWindows},
#endif
      {SDLK_MODE, Key::AltGr},
      {SDLK_HELP, Key::Help},
      {SDLK_PRINTSCREEN, Key::Print},
      {SDLK_SYSREQ, Key::SysReq},
      {SDLK_MENU, Key::Menu},
      {SDLK_APPLICATION, Key::Menu},
  };
  return keys;
}

}  // namespace

// For example SDLK_a is 97 and comes back as 97 if IsKnownKey accepts it. A keycode such as 233
// goes to the table, has no entry and gives Key::None.
int KeyFromSdl(SDL_Keycode sym) {
  // Printable keys and the few control characters share ASCII with SDL.
  if (sym > 0 && sym < 128) return IsKnownKey(sym) ? static_cast<int>(sym) : Key::None;
  auto it = SpecialKeys().find(sym);
  return it == SpecialKeys().end() ? Key::None : it->second;
}

// SDL counts left 1, middle 2, right 3, while the game puts right before middle, so a plain
// subtraction would swap those two.
int MouseKeyFromSdl(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return Key::Mouse0;
    case SDL_BUTTON_RIGHT: return Key::Mouse1;
    case SDL_BUTTON_MIDDLE: return Key::Mouse2;
    case SDL_BUTTON_X1: return Key::Mouse3;
    case SDL_BUTTON_X2: return Key::Mouse4;
    // Buttons 6 and 7 continue the row: 6 gives Mouse0 + 5 and 7 gives Mouse0 + 6.
    default: return sdlButton >= 6 && sdlButton <= 7 ? Key::Mouse0 + sdlButton - 1 : Key::None;
  }
}

}  // namespace eng
