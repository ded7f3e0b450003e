/*
 * Answers clip lookups with a linear scan of the table's lists in stored order. The first match
 * ends the search even when its clip is null, so a later duplicate is not tried.
 */
#include "services/audio/sounds_manager.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(SoundsManager);

std::shared_ptr<eng::AudioClip> SoundsManager::GetTheme(MainConsts::LevelNames scene) const {
  if (!asset) return nullptr;
  for (const ThemeData& theme : asset->themeList)
    if (theme.name == scene) return theme.clip;
  return nullptr;
}

std::shared_ptr<eng::AudioClip> SoundsManager::GetSound(const std::string& id) const {
  if (!asset) return nullptr;
  for (const AudioData& sound : asset->audioList)
    if (sound.name == id) return sound.clip;
  return nullptr;
}
