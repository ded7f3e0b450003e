#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/null_audio_backend.h"
#include "engine/audio/sdl_audio_backend.h"

namespace eng {

AudioSystem::AudioSystem() {
  bool headless = !Engine::exists() || Engine::current().config().headless;
  if (!headless) backend_ = SdlAudioBackend::Open();
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioSystem::~AudioSystem() = default;

NullAudioBackend* AudioSystem::nullBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

void AudioSystem::setMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->SetMasterVolume(master_);
}

void AudioSystem::Shutdown() {
  backend_->StopAll();
  // Closes the device now, before the engine's other parts go; sources that
  // still hold voices talk to a silent null backend from here on.
  if (!nullBackend()) backend_ = std::make_unique<NullAudioBackend>();
}

}  // namespace eng
