#pragma once
// ScreenSizeWatch: tells a component when the screen (the frame the renderer
// draws, as Platform reports it) has changed size since it last asked, so
// that what was worked out from the screen's shape at a start step can be
// worked out again after a resize or a switch to or from full screen.
namespace eng {

class ScreenSizeWatch {
 public:
  // True on the first call and whenever the screen's size differs from the
  // one seen by the call before; the size seen is then remembered.
  bool Changed();

 private:
  int width_ = 0, height_ = 0;
};

}  // namespace eng
