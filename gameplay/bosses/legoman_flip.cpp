/*
 * Relays the turn event to Legoman but handles the drawing order events itself, on the bricks in
 * allBrick, so those work without a controller. Both order events go through Brick, which gives
 * null for a bad index or an unset entry.
 */
#include "gameplay/bosses/legoman_flip.h"

#include <string>

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(LegomanFlip);

void LegomanFlip::Flip() {
  if (LegomanAction* boss = Controller()) boss->GoFlip();
}

void LegomanFlip::SibUp(int index) {
  if (LegomanBrick* brick = Brick(index)) brick->SetSibUp();
}

void LegomanFlip::SibDefault(int index) {
  if (LegomanBrick* brick = Brick(index)) brick->SetSibDefault();
}

LegomanBrick* LegomanFlip::Brick(int index) {
  LegomanBrick* brick = nullptr;
  // The range is tested before the cast, since a negative index would become a huge size_t.
  if (index >= 0 && index < static_cast<int>(allBrick.size())) brick = allBrick[static_cast<size_t>(index)].get();
  // The index is part of the warning's key, so bad indices 3 and 5 are reported separately.
  if (!brick)
    brickWarned_("brick" + std::to_string(index), "LegomanFlip \"" + gameObject()->name() + "\": no brick " +
                                                       std::to_string(index) + " in allBrick (" +
                                                       std::to_string(allBrick.size()) + " entries); its event is skipped");
  return brick;
}
