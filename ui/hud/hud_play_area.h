#pragma once
// HudPlayArea: keeps the HUD inside the level's play area, at every screen
// shape.
//
// The level camera shows a view at most 4:3 wide (CameraExtents); on a wider
// screen the rest of the frame is the side panels beyond the view's posts,
// and on a 4:3 or narrower one the posts stand at the screen's edges. This
// component, on a RectTransform that holds the HUD's panels, stretches it
// over the screen's full height and over the view's width less
// `frameInset` (world units) on each side, the part of the view the posts
// cover, so panels anchored to its sides sit just inside the posts. It
// fits itself at its start step and again whenever the screen changes size.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/platform/screen_size_watch.h"

class HudPlayArea : public eng::Component {
  ENG_COMPONENT(HudPlayArea)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("frameInset", &T::frameInset);
  }

  // Scene-set: how far into the view the frame's posts reach, in world
  // units.
  float frameInset = 0.1f;

  void Start() override;
  void Update() override;

  // The share of the screen's width left of the play area (the same lies
  // right of it) on a screen of that size: 0 for a screen with no area.
  static float SideShare(int width, int height, float frameInset);

 private:
  void Fit();

  eng::ScreenSizeWatch screenWatch;
};
