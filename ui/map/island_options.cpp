#include "ui/map/island_options.h"

#include <algorithm>

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(IslandOptions);

bool IslandOptions::IsOpenFor(const std::vector<MainConsts::LevelNames>* won) const {
  return std::all_of(openAfter.begin(), openAfter.end(), [won](MainConsts::LevelNames level) {
    return won && std::find(won->begin(), won->end(), level) != won->end();
  });
}

void IslandOptions::SetLocked(bool locked) {
  isLocked = locked;
  if (indLocked) indLocked->SetActive(locked);
  if (imgIsland) imgIsland->color = locked ? kLockedTint : eng::Color::White();
}
