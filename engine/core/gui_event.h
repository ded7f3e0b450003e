#pragma once
// One event of the immediate-mode GUI pass. Each frame the GUI pass calls
// OnGUI once per key-down event (one per physical press, no auto-repeat) and
// once more with a Repaint event.
namespace eng {

enum class GuiEventType { Repaint, KeyDown };

struct GuiEvent {
  GuiEventType type = GuiEventType::Repaint;
  int keyCode = 0;  // the platform key number of a KeyDown
};

}  // namespace eng
