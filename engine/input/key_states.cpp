/*
 * Tracks held keys as bits and records an edge only when a bit really changes; BeginFrame clears
 * last frame's edges.
 */
#include "engine/input/key_states.h"

namespace eng {

void KeyStates::BeginFrame() {
  down_.reset();
  up_.reset();
  presses_.clear();
}

void KeyStates::Press(int key) {
  if (!Valid(key) || key == Key::None || held_[key]) return;
  held_[key] = true;
  down_[key] = true;
  presses_.push_back(key);
}

void KeyStates::Release(int key) {
  if (!Valid(key) || !held_[key]) return;
  held_[key] = false;
  up_[key] = true;
}

}  // namespace eng
