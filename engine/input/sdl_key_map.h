#pragma once
// SDL keycodes to the game's key numbering (key_codes.h).
#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>

namespace eng {

// Key::None for keys the game has no code for.
int KeyFromSdl(SDL_Keycode sym);
// SDL mouse button (SDL_BUTTON_LEFT...) to Key::Mouse0.., or Key::None.
int MouseKeyFromSdl(int sdlButton);

}  // namespace eng
