#pragma once
// UiPlacement: moving dialog parts that may be UI elements or plain objects.
//
// A UI element is placed through its RectTransform (writing its Transform
// has no lasting effect, see eng::RectTransform); any other object through
// its Transform. The dialogs' parts are placed inside their parents, so the
// answers never wait for a layout pass: rows and markers are placed while
// their dialog is hidden and has not been laid out.
#include "engine/core/game_object.h"

namespace UiPlacement {

// The object at (x, y) inside its parent: a UI element's anchoredPosition,
// else its local position (z kept).
void SetLocalXY(eng::GameObject& object, float x, float y);
// Only the x of the same.
void SetLocalX(eng::GameObject& object, float x);
// Moves mover vertically so that its pivot is level with target's. Siblings
// that are both UI elements are lined up inside their parent's rect; any
// other pair by world positions.
void AlignY(eng::GameObject& mover, const eng::GameObject& target);

}  // namespace UiPlacement
