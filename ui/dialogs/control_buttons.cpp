/*
 * Finds the on-screen controls by name and shows or hides them through their CanvasGroup, leaving
 * the object itself active.
 */
#include "ui/dialogs/control_buttons.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "services/common/object_names.h"

namespace ControlButtons {

eng::GameObject* Find(const std::string& caller) {
  eng::GameObject* controls = eng::Find(ObjectNames::kControlButtons);
  if (!controls)
    eng::Log::Warning(caller + ": no object \"" + ObjectNames::kControlButtons +
                      "\"; the on-screen controls stay as they are");
  return controls;
}

void SetShown(const eng::Ref<eng::GameObject>& controls, bool shown, const std::string& caller) {
  // A null reference and a missing group end in the same warning.
  eng::GameObject* object = controls.get();
  auto* group = object ? object->GetComponent<eng::CanvasGroup>() : nullptr;
  if (!group) {
    eng::Log::Warning(caller + ": no CanvasGroup on \"" + ObjectNames::kControlButtons +
                      "\"; the on-screen controls stay as they are");
    return;
  }
  // Both values change together: with alpha alone, an unseen group would go on catching touches.
  group->alpha = shown ? 1.0f : 0.0f;
  group->blocksRaycasts = shown;
}

}  // namespace ControlButtons
