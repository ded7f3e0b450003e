#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/type_builder.h"

namespace eng {
namespace {
// Starting a sound may bring the audio system up.
AudioBackend* BackendToPlay() { return Engine::exists() ? &Engine::current().GetSystem<AudioSystem>().backend() : nullptr; }
// Everything else only concerns a sound already started, whose system
// exists; asking this way never creates one while an engine tears down.
AudioBackend* BackendOf(VoiceId voice) {
  if (!voice || !Engine::exists()) return nullptr;
  auto* system = Engine::current().FindSystem<AudioSystem>();
  return system ? &system->backend() : nullptr;
}
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

ENG_REGISTER_COMPONENT(AudioSource);

void AudioSource::Play() {
  AudioBackend* backend = BackendToPlay();
  if (!backend || !clip) return;
  if (voice_) backend->Stop(voice_);
  voice_ = backend->Play(clip, Clamp01(volume), loop);
}

void AudioSource::Pause() {
  if (AudioBackend* backend = BackendOf(voice_)) backend->Pause(voice_);
}

void AudioSource::UnPause() {
  if (AudioBackend* backend = BackendOf(voice_)) backend->Resume(voice_);
}

void AudioSource::Stop() {
  if (AudioBackend* backend = BackendOf(voice_)) backend->Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  AudioBackend* backend = BackendOf(voice_);
  return backend && backend->IsPlaying(voice_);
}

bool AudioSource::isPaused() const {
  AudioBackend* backend = BackendOf(voice_);
  return backend && backend->IsPaused(voice_);
}

void AudioSource::setVolume(float v) {
  volume = Clamp01(v);
  if (AudioBackend* backend = BackendOf(voice_)) backend->SetVolume(voice_, volume);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
