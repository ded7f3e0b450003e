/*
 * Answers icon lookups by a linear search of the table, where the first matching entry decides,
 * even if its sprite is null.
 */
#include "services/texts/icons_manager.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(IconsManager);

std::shared_ptr<eng::Sprite> IconsManager::GetSprite(const std::string& name) const {
  if (!asset) return nullptr;
  const std::string key = name.empty() ? std::string(kEmptyIconName) : name;
  for (const iconStr& entry : asset->iconList)
    if (entry.name == key) return entry.sprite;
  return nullptr;
}
