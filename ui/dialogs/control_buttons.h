#pragma once
// ControlButtons: the on-screen controls ("ControlButtons", a CanvasGroup in
// the HUD canvas), which the pause and ability dialogs hide while they are
// open so a touch cannot reach the level through them.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace ControlButtons {

// The object "ControlButtons", or null with a warning naming caller.
eng::GameObject* Find(const std::string& caller);
// Shown: alpha 1 and raycasts blocked; hidden: alpha 0 and raycasts passed
// through. A null object or one without a CanvasGroup is a warning naming
// caller, and nothing changes.
void SetShown(const eng::Ref<eng::GameObject>& controls, bool shown, const std::string& caller);

}  // namespace ControlButtons
