/*
 * Press and Release change the held state and note pending edges, and BeginFrame turns those into
 * the reported edges that the queries read. It should run once per frame: a second call straight
 * after would replace the reported edges with empty ones.
 */
#include "engine/input/virtual_buttons.h"

namespace eng {
namespace {
// The position of a name is its index in buttons_. Names must match exactly, including upper and
// lower case.
const char* const kNames[VirtualButtons::kCount] = {"Left", "Right", "Up", "Down", "Jump", "Fire", "Select", "Start"};
}

int VirtualButtons::IndexOf(const std::string& name) {
  for (int i = 0; i < kCount; ++i)
    if (name == kNames[i]) return i;
  return -1;
}

void VirtualButtons::BeginFrame() {
  for (auto& b : buttons_) {
    b.reportedDown = b.pendingDown;
    b.reportedUp = b.pendingUp;
    b.pendingDown = b.pendingUp = false;
  }
}

bool VirtualButtons::Press(const std::string& name) {
  int i = IndexOf(name);
  if (i < 0) return false;
  Button& b = buttons_[i];
  if (!b.held) {
    b.held = true;
    b.pendingDown = true;
  }
  return true;
}

bool VirtualButtons::Release(const std::string& name) {
  int i = IndexOf(name);
  if (i < 0) return false;
  Button& b = buttons_[i];
  if (b.held) {
    b.held = false;
    b.pendingUp = true;
  }
  return true;
}

// An unknown name reads as not held.
bool VirtualButtons::held(const std::string& name) const {
  int i = IndexOf(name);
  return i >= 0 && buttons_[i].held;
}

bool VirtualButtons::wentDown(const std::string& name) const {
  int i = IndexOf(name);
  return i >= 0 && buttons_[i].reportedDown;
}

bool VirtualButtons::wentUp(const std::string& name) const {
  int i = IndexOf(name);
  return i >= 0 && buttons_[i].reportedUp;
}

}  // namespace eng
