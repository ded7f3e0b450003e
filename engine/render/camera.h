#pragma once
// Camera: the orthographic view of the world. The scene's camera object
// carries one; the view is centred on the object's position (rotation is not
// used) and shows orthographicSize world units from the centre to the top
// edge, the width following the game's aspect.
//
// Screen points here are game-screen pixels: origin top left, y down, the
// size of RenderSystem's resolution.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"

namespace eng {

class Camera : public Component {
  ENG_COMPONENT(Camera)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("orthographicSize", &T::orthographicSize);
    t.field("backgroundColor", &T::backgroundColor);
  }

  // Half the view's height in world units; must be > 0 for the world to draw.
  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

  // The camera that draws: the first active, enabled Camera on an object
  // tagged "MainCamera", else the first active, enabled Camera; null if none.
  static Camera* main();

  // World to game-screen pixels for a screen of that size. False (and the
  // identity) when orthographicSize is not positive.
  bool WorldToScreenMatrix(int screenWidth, int screenHeight, Affine2& out) const;
  // The same view centred where the frame draws the camera object
  // (StepMotion::DrawnPosition): what the frame is drawn through, so a
  // camera that follows in fixed steps moves on every drawn frame. Game
  // code (pointer, view tests) reads the logical view above.
  bool DrawnWorldToScreenMatrix(int screenWidth, int screenHeight, Affine2& out) const;
  // Using the current RenderSystem's resolution (1280x720 without one).
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  // World units per screen pixel vertically.
  float WorldUnitsPerPixel() const;

 private:
  bool ViewCentredOn(Vec2 centre, int screenWidth, int screenHeight, Affine2& out) const;
};

}  // namespace eng
