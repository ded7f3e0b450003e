/*
 * Plays music and effects by looking up a clip first and touching a source only once the clip is
 * found. Start finds the save store and the clip provider, then loads the volumes and pushes them
 * to the sources. Later volume changes go through SetVolume, which updates the shared list and the
 * sources together, while SaveVolume is a separate step. The play methods share PlayOn, and
 * one-shot effects also share soundIndex, which carries the pool position from one call to the
 * next.
 */
#include "services/audio/model_audio.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(ModelAudio);

namespace {

using MainConsts::LevelNames;

constexpr const char* kLogPrefix = "Audio: ";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// For wiring and limit problems. The messages about clips not found go straight to the log,
// because their texts do not carry this prefix.
void Warn(const std::string& text) { eng::Log::Warning(std::string(kLogPrefix) + text); }

}  // namespace

// --- Start ------------------------------------------------------------------------

void ModelAudio::Start() {
  jsonParser = gameObject()->GetComponent<JsonParser>();
  eng::GameObject* services = eng::Find(ObjectNames::kServices);
  soundsManager = services ? services->GetComponent<SoundsManager>() : nullptr;
  if (!soundsManager) Warn("no SoundsManager on \"global_manager\"; every clip will be missing");
  WarnAboutUnsetSources();
  Init();
}

void ModelAudio::WarnAboutUnsetSources() const {
  if (!audTheme) Warn("audTheme is not set; the theme stays silent");
  if (!audSubTheme) Warn("audSubTheme is not set; the sub-theme stays silent");
  if (!audSoundLoop) Warn("audSoundLoop is not set; the looping effect stays silent");
  if (audSoundList.empty()) Warn("audSoundList is empty; no effect can play");
  for (size_t i = 0; i < audSoundList.size(); ++i)
    if (!audSoundList[i]) Warn("audSoundList entry " + std::to_string(i) + " is not set");
}

void ModelAudio::Init() {
  // The load comes before the first read below, which would otherwise ask the store for a list it
  // may not have yet.
  if (jsonParser) jsonParser->EnsureLoaded();
  else Warn("no JsonParser beside the audio service; volumes are not kept");
  volumeList = LoadVolume();
  // After the store makes its defaults the list is fetched again; keeping the earlier null or
  // empty one would leave later changes outside the store.
  if (jsonParser && (!volumeList || volumeList->empty())) {
    jsonParser->SettingsVolumeInitialize();
    volumeList = LoadVolume();
    SaveVolume();
  }
  // Covers what the branch above does not: no store at all, or a stored list with a single entry.
  EnsureVolumeList();
  ApplyVolume();
}

// --- Lookups ----------------------------------------------------------------------

std::shared_ptr<eng::AudioClip> ModelAudio::FindSound(const std::string& id) const {
  // Without a manager the result is null, which callers treat like an unknown id, so they warn and
  // return.
  return soundsManager ? soundsManager->GetSound(id) : nullptr;
}

std::shared_ptr<eng::AudioClip> ModelAudio::FindTheme(LevelNames scene) const {
  return soundsManager ? soundsManager->GetTheme(scene) : nullptr;
}

void ModelAudio::PlayOn(eng::AudioSource* source, const std::shared_ptr<eng::AudioClip>& clip) {
  if (!source) return;  // reported at the start step
  source->clip = clip;
  source->Play();
}

// --- Music ------------------------------------------------------------------------

void ModelAudio::ThemePlay(LevelNames scene) {
  auto clip = FindTheme(scene);
  if (!clip) {
    eng::Log::Warning("Audio Theme '" + MainConsts::ToString(scene) + "' not found");
    return;
  }
  PlayOn(audTheme.get(), clip);
}

void ModelAudio::ThemeSpecialPlay(const std::string& id) {
  auto clip = FindSound(id);
  if (!clip) {
    eng::Log::Warning("Audio Special Theme '" + id + "' not found");
    return;
  }
  PlayOn(audTheme.get(), clip);
}

void ModelAudio::ThemePause(bool pause) {
  // False for an unset source as well as for one without a clip, so the calls below never go
  // through a null reference.
  if (!HoldsClip(audTheme)) return;
  if (pause) audTheme->Pause();
  else audTheme->UnPause();
}

void ModelAudio::ThemeStop() {
  if (HoldsClip(audTheme)) audTheme->Stop();
}

void ModelAudio::SubThemePlay(const std::string& id, bool loop) {
  auto clip = FindSound(id);
  if (!clip) {
    eng::Log::Warning("Audio SubTheme " + Quoted(id) + " not found");
    return;
  }
  // Set only after the clip is found, so a failed lookup leaves the flag of the current jingle
  // alone, and set before Play so that it holds from the start.
  if (audSubTheme) audSubTheme->loop = loop;
  PlayOn(audSubTheme.get(), clip);
}

void ModelAudio::SubThemePlay(LevelNames scene) {
  auto clip = FindTheme(scene);
  if (!clip) {
    eng::Log::Warning("Audio SubTheme " + Quoted(MainConsts::ToString(scene)) + " not found");
    return;
  }
  if (audSubTheme) audSubTheme->loop = true;
  PlayOn(audSubTheme.get(), clip);
}

void ModelAudio::SubThemeStop() {
  if (HoldsClip(audSubTheme)) audSubTheme->Stop();
}

// --- Effects ----------------------------------------------------------------------

void ModelAudio::SoundPlay(const std::string& id) {
  auto clip = FindSound(id);
  if (!clip) {
    eng::Log::Warning("Audio Sound " + Quoted(id) + " not found");
    return;
  }
  const int count = static_cast<int>(audSoundList.size());
  // This return also protects the modulo at the end from dividing by zero.
  if (count == 0) {
    Warn("the effect pool is empty; " + Quoted(id) + " not played");
    return;
  }
  // soundIndex is a public field and the pool can change size, so it is brought back into range
  // before it is used as an index.
  if (soundIndex < 0 || soundIndex >= count) soundIndex = 0;
  // Clips are compared by pointer. With a pool of 3, soundIndex 1 and the clip already on source
  // 0, source 0 is stopped, source 1 plays it and soundIndex becomes 2. The current source is left
  // out because PlayOn replaces its clip anyway.
  for (int i = 0; i < count; ++i) {
    const auto& other = audSoundList[i];
    if (i != soundIndex && other && other->clip == clip) other->Stop();
  }
  if (eng::AudioSource* source = audSoundList[soundIndex].get()) PlayOn(source, clip);
  else Warn("effect pool entry " + std::to_string(soundIndex) + " is not set; " + Quoted(id) + " not played");
  // Moving on even past a broken entry keeps the rest of the pool in use.
  soundIndex = (soundIndex + 1) % count;
}

void ModelAudio::SoundLoopPlay(const std::string& id) {
  auto clip = FindSound(id);
  if (!clip) {
    eng::Log::Warning("Audio Sound Loop " + Quoted(id) + " not found");
    return;
  }
  PlayOn(audSoundLoop.get(), clip);
}

void ModelAudio::SoundLoopPause(bool pause) {
  if (!HoldsClip(audSoundLoop)) return;
  if (pause) audSoundLoop->Pause();
  else audSoundLoop->UnPause();
}

void ModelAudio::SoundLoopStop() {
  if (audSoundLoop) audSoundLoop->Stop();
}

// --- Volumes ----------------------------------------------------------------------

void ModelAudio::EnsureVolumeList() {
  // The null check must come first, since the size test below reads through the pointer.
  if (!volumeList) volumeList = SaveRecords::NewList<std::int32_t>({kDefaultVolume, kDefaultVolume});
  if (volumeList->size() >= 2) return;
  // A short list would leave the sounds volume unreadable; the padded value
  // reaches the file with the next write.
  Warn("the stored volume list has " + std::to_string(volumeList->size()) + " entries; padded with " +
       std::to_string(kDefaultVolume) + " to two");
  volumeList->resize(2, kDefaultVolume);
}

std::int32_t ModelAudio::GetVolume(int index) {
  if (index != kMusicIndex && index != kSoundsIndex) {
    Warn("GetVolume: index " + std::to_string(index) + " is neither 0 (music) nor 1 (sounds)");
    return 0;
  }
  EnsureVolumeList();
  return (*volumeList)[index];
}

void ModelAudio::SetVolume(int index, std::int32_t value) {
  if (index != kMusicIndex && index != kSoundsIndex) {
    Warn("SetVolume: index " + std::to_string(index) + " is neither 0 (music) nor 1 (sounds); skipped");
    return;
  }
  EnsureVolumeList();
  // A value of 130 is stored as 100 and -5 as 0, each with a warning; the list never receives the
  // raw value.
  const std::int32_t clamped = std::clamp<std::int32_t>(value, 0, kMaxVolume);
  if (clamped != value)
    Warn("SetVolume: " + std::to_string(value) + " is outside 0..100; " + std::to_string(clamped) + " is used");
  (*volumeList)[index] = clamped;
  // The cast makes this a float division: 70 gives 0.7, where an integer division would give 0 for
  // everything below 100.
  const float volume = static_cast<float>(clamped) / kMaxVolume;
  if (index == kSoundsIndex) {
    for (const auto& source : audSoundList)
      if (source) source->setVolume(volume);
    if (audSoundLoop) audSoundLoop->setVolume(volume);
  } else {
    if (audTheme) audTheme->setVolume(volume);
    if (audSubTheme) audSubTheme->setVolume(volume);
  }
}

void ModelAudio::SaveVolume() {
  if (!jsonParser) {
    Warn("no JsonParser; volumes not saved");
    return;
  }
  // Guarantees that the store is handed a list with both volumes, even if SaveVolume is called
  // before Init.
  EnsureVolumeList();
  jsonParser->SaveVolumeSettings(volumeList);
}

void ModelAudio::ApplyVolume() {
  EnsureVolumeList();
  // Passing the stored values back through SetVolume also repairs them: a stored 130 is replaced
  // by 100 in the list, not just limited at the sources.
  SetVolume(kMusicIndex, (*volumeList)[kMusicIndex]);
  SetVolume(kSoundsIndex, (*volumeList)[kSoundsIndex]);
}

JsonParser::SharedList<std::int32_t> ModelAudio::LoadVolume() const {
  return jsonParser ? jsonParser->GetVolumeSettings() : nullptr;
}
