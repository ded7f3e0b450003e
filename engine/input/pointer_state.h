#pragma once
// The pointer: the mouse, or the first finger on a touch screen (the finger
// that touched down while no other was down). Position in window pixels,
// origin top left. Edges follow the key rules: a press and release inside
// one frame show both edges.
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

class PointerState {
 public:
  void BeginFrame();
  void Move(Vec2 position);
  void Press(Vec2 position);
  void Release(Vec2 position);
  // Touch: only the finger that owns the pointer moves or releases it.
  void FingerDown(std::int64_t finger, Vec2 position);
  void FingerMove(std::int64_t finger, Vec2 position);
  void FingerUp(std::int64_t finger, Vec2 position);

  Vec2 position() const { return position_; }
  bool held() const { return held_; }
  bool wentDown() const { return down_; }
  bool wentUp() const { return up_; }
  // A finger went down this frame (any finger, not only the pointer's).
  bool touchWentDown() const { return touchDown_; }

 private:
  Vec2 position_;
  bool held_ = false, down_ = false, up_ = false, touchDown_ = false;
  bool fingerOwns_ = false;
  std::int64_t finger_ = 0;
};

}  // namespace eng
