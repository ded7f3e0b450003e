#include "gameplay/level/ability_box_action.h"

#include "engine/core/log.h"

ENG_REGISTER_COMPONENT(AbilityBoxAction);

AbilityBoxAction* AbilityBoxAction::Of(eng::GameObject* item) {
  if (!item) return nullptr;
  auto* box = item->GetComponent<AbilityBoxAction>();
  if (!box) eng::Log::Warning("AbilityBoxAction: \"" + item->name() + "\" has none; the box gives nothing");
  return box;
}
