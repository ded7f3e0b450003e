#pragma once
// The SDL_mixer backend: each voice is a mixer channel. Opens the audio
// subsystem and device itself (video belongs to the renderer).
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace eng {

class SdlAudioBackend : public AudioBackend {
 public:
  // Null (with a warning saying why) when no audio device opens.
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;

  std::string name() const override { return "sdl_mixer"; }
  VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) override;
  bool IsPaused(VoiceId voice) override;
  void SetMasterVolume(float volume) override;
  void StopAll() override;

 private:
  SdlAudioBackend() = default;
  // The channel now playing voice, or -1 when it was stopped or its channel
  // has been given to another voice.
  int ChannelOf(VoiceId voice) const;
  bool LoadSample(AudioClip& clip);

  struct Channel {
    VoiceId voice = 0;
    std::shared_ptr<AudioClip> clip;  // keeps the sample alive while it plays
    float volume = 1;
  };
  std::vector<Channel> channels_;
  VoiceId nextVoice_ = 1;
  float master_ = 1;
};

}  // namespace eng
