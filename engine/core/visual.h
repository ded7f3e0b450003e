#pragma once
// VisualTarget: what an animation clip may drive on an object's image or
// sprite renderer (colour with alpha, and the sprite by name). Implemented by
// the rendering and UI components; the animator looks it up with
// dynamic_cast so the two layers do not depend on each other.
#include <string>

#include "engine/core/math.h"

namespace eng {

class VisualTarget {
 public:
  virtual ~VisualTarget() = default;
  virtual Color visualColor() const = 0;
  virtual void setVisualColor(Color c) = 0;
  // Sets the sprite from the sprite table by id ("" clears it).
  virtual void setVisualSprite(const std::string& spriteId) = 0;
};

}  // namespace eng
