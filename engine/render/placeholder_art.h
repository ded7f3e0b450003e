#pragma once
// Draws a placeholder sprite procedurally: a filled shape with a darker
// border, and its label centred in black or white, whichever reads better.
#include "engine/render/sprite.h"

struct SDL_Surface;

namespace eng {

// A new ARGB8888 surface of the art's size (clamped to 1..2048 a side);
// null only when allocation fails. The caller frees it.
SDL_Surface* DrawPlaceholder(const PlaceholderArt& art);

}  // namespace eng
