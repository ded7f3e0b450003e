#pragma once
// Per-frame state of every key code: held now, went down this frame, went up
// this frame. Device events are applied between BeginFrame and the end of the
// input step, in the order they happened, so a key pressed and released
// inside one frame shows both edges (and is not held).
#include <bitset>
#include <vector>

#include "engine/input/key_codes.h"

namespace eng {

class KeyStates {
 public:
  // Starts a new frame: clears the edges, keeps what is held.
  void BeginFrame();
  // A press of a key already held (auto-repeat) is ignored, as is a release
  // of a key not held. Codes outside the table are ignored.
  void Press(int key);
  void Release(int key);

  bool held(int key) const { return Valid(key) && held_[key]; }
  bool wentDown(int key) const { return Valid(key) && down_[key]; }
  bool wentUp(int key) const { return Valid(key) && up_[key]; }
  bool anyWentDown() const { return down_.any(); }
  // Every press of this frame in order (a key pressed twice appears twice).
  const std::vector<int>& pressesThisFrame() const { return presses_; }

  static bool Valid(int key) { return key >= 0 && key < kKeyCodeLimit; }

 private:
  std::bitset<kKeyCodeLimit> held_, down_, up_;
  std::vector<int> presses_;
};

}  // namespace eng
