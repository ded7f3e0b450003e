/*
 * Shows or hides a block's content and passes the parallax switch on to its boxes. Start turns
 * both off, so anything switched on before that step is lost.
 */
#include "gameplay/camera/view_block_action.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(ViewBlockAction);

void ViewBlockAction::Start() {
  SetActiveRealBlock(false);
  SetActiveParalax(false);
}

void ViewBlockAction::SetActiveRealBlock(bool active) {
  eng::GameObject* content = objRealBlock.get();
  if (!content) {
    eng::Log::Warning("ViewBlockAction on '" + name() + "': no objRealBlock to " + (active ? "show" : "hide"));
    return;
  }
  content->SetActive(active);
}

void ViewBlockAction::SetActiveParalax(bool active) {
  for (const auto& box : parBoxList) {
    // An empty entry is skipped rather than ending the loop, so the boxes after it still get the
    // switch.
    if (!box) {
      eng::Log::Warning("ViewBlockAction on '" + name() + "': an entry of parBoxList is empty; skipped");
      continue;
    }
    box->SetActive(active);
  }
}
