#pragma once
// AudioSystem: owns the audio backend for the engine's lifetime. Headless
// engines use the null backend; windowed ones SDL_mixer, falling back to the
// null backend (with a warning) when no audio device opens.
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"

namespace eng {

class NullAudioBackend;

class AudioSystem : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  AudioBackend& backend() { return *backend_; }
  // The null backend when it is the one in use (tests read its calls).
  NullAudioBackend* nullBackend();

  // Scales every sound, 0..1 (the game's sound setting).
  void setMasterVolume(float volume);
  float masterVolume() const { return master_; }

  void BeginFrame() override { backend_->Update(); }
  void Shutdown() override;

 private:
  std::unique_ptr<AudioBackend> backend_;
  float master_ = 1;
};

}  // namespace eng
