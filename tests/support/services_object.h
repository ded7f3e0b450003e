#pragma once
// The services object "global_manager" as a scene object text, for UI tests
// that load a small scene of their own: the input, slot, audio, text and icon
// services with the three audio sources, no effect pool, the save file
// unciphered, the next scene `menu`, and the texts of the given table.
#include <string>

namespace services_object {

inline std::string ServicesObjectJson(const std::string& stringsAsset) {
  return R"({"name": "global_manager", "components": [
      {"type": "GlobalManager", "nextScene": "menu"},
      {"type": "JsonParser", "isCrypt": false}, {"type": "ModelInput"}, {"type": "ModelSlots"},
      {"type": "SoundsManager", "asset": "sounds"},
      {"type": "ModelAudio", "audTheme": {"ref": "global_manager/aud_theme"},
       "audSubTheme": {"ref": "global_manager/aud_sub_theme"}, "audSoundList": [],
       "audSoundLoop": {"ref": "global_manager/aud_sound_loop"}},
      {"type": "StringsManager", "asset": ")" +
         stringsAsset + R"("}, {"type": "IconsManager", "asset": "icons"}],
    "children": [
      {"name": "aud_theme", "components": [{"type": "AudioSource", "loop": true, "playOnAwake": false}]},
      {"name": "aud_sub_theme", "components": [{"type": "AudioSource", "playOnAwake": false}]},
      {"name": "aud_sound_loop", "components": [{"type": "AudioSource", "loop": true, "playOnAwake": false}]}]})";
}

}  // namespace services_object
