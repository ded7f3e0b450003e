/*
 * Merges mouse and touch into one position, one held flag and edges that last a frame. While a
 * finger owns the pointer the mouse calls change nothing, and while the mouse button is held a new
 * finger cannot take over. BeginFrame has to run before the frame's events, or it would wipe their
 * edges.
 */
#include "engine/input/pointer_state.h"

namespace eng {

void PointerState::BeginFrame() { down_ = up_ = touchDown_ = false; }

void PointerState::Move(Vec2 position) {
  if (!fingerOwns_) position_ = position;
}

void PointerState::Press(Vec2 position) {
  if (fingerOwns_) return;
  position_ = position;
  if (held_) return;
  held_ = true;
  down_ = true;
}

void PointerState::Release(Vec2 position) {
  if (fingerOwns_) return;
  position_ = position;
  if (!held_) return;
  held_ = false;
  up_ = true;
}

void PointerState::FingerDown(std::int64_t finger, Vec2 position) {
  touchDown_ = true;
  if (fingerOwns_ || held_) return;  // a second finger, or the mouse is down
  fingerOwns_ = true;
  finger_ = finger;
  position_ = position;
  held_ = true;
  down_ = true;
}

void PointerState::FingerMove(std::int64_t finger, Vec2 position) {
  if (fingerOwns_ && finger == finger_) position_ = position;
}

void PointerState::FingerUp(std::int64_t finger, Vec2 position) {
  if (!fingerOwns_ || finger != finger_) return;
  fingerOwns_ = false;
  position_ = position;
  held_ = false;
  up_ = true;
}

}  // namespace eng
