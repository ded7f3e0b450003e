#pragma once
// On-screen buttons ("Left", "Right", "Up", "Down", "Jump", "Fire",
// "Select", "Start"), pressed and released by code or by the UI when a touch
// or click lands on an on-screen control.
//
// The held state changes at once. Edges made during frame N are reported for
// the whole of frame N+1, so every reader in frame N+1 sees the same answer
// whatever the order of updates; a press and a release within one frame give
// both edges in the next. A press while held and a release while not held
// are ignored.
#include <array>
#include <string>

namespace eng {

class VirtualButtons {
 public:
  static constexpr int kCount = 8;
  // The index of a button name, or -1.
  static int IndexOf(const std::string& name);

  // Makes the edges gathered during the frame that ended the reported ones.
  void BeginFrame();
  // False for an unknown name.
  bool Press(const std::string& name);
  bool Release(const std::string& name);

  bool held(const std::string& name) const;
  bool wentDown(const std::string& name) const;
  bool wentUp(const std::string& name) const;

 private:
  struct Button {
    bool held = false;
    bool pendingDown = false, pendingUp = false;    // made this frame
    bool reportedDown = false, reportedUp = false;  // made last frame
  };
  std::array<Button, kCount> buttons_{};
};

}  // namespace eng
