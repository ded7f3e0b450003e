/*
 * Counts and logs the clicks of a Button on the same object. Awake subscribes OnClicked to that
 * button's onClick and OnDestroy removes it, so both must name the same method.
 */
#include "engine/ui/debug_click_logger.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace eng {

ENG_REGISTER_COMPONENT(DebugClickLogger);

void DebugClickLogger::Awake() {
  if (auto* b = gameObject()->GetComponent<Button>()) b->onClick.Subscribe(this, &DebugClickLogger::OnClicked);
  else Log::Warning("DebugClickLogger on '" + name() + "' has no Button beside it");
}

void DebugClickLogger::OnDestroy() {
  if (auto* b = gameObject()->GetComponent<Button>()) b->onClick.Unsubscribe(this, &DebugClickLogger::OnClicked);
}

void DebugClickLogger::OnClicked() {
  ++clicks_;
  Log::Info("button clicked: " + name());
  // Swapping keeps the replaced text, so the next click brings it back.
  if (Text* t = label.get()) std::swap(t->text, alternateText);
}

}  // namespace eng
