#pragma once
// The backend that makes no sound: it records every call (tests read them
// back) and tells whether a voice is still playing from the wall clock
// (Time::wallClockMilliseconds, injectable through Engine::SetWallClock) and
// the clip's length. A looping voice plays until stopped; a one-shot clip of
// unknown length counts as over at once.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace eng {

enum class AudioOp { Play, Pause, Resume, Stop, SetVolume, SetMasterVolume, StopAll };

struct AudioCall {
  AudioOp op;
  VoiceId voice = 0;
  std::string clip;  // the clip's name for Play
  float volume = 0;  // Play, SetVolume, SetMasterVolume
  bool loop = false;
  double wallMs = 0;
};

class NullAudioBackend : public AudioBackend {
 public:
  std::string name() const override { return "null"; }
  VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) override;
  bool IsPaused(VoiceId voice) override;
  void SetMasterVolume(float volume) override;
  void StopAll() override;

  const std::vector<AudioCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // Seconds the voice has sounded (pauses excluded); 0 for unknown voices.
  double PlayedSeconds(VoiceId voice) const;
  float volume(VoiceId voice) const;

 private:
  struct Voice {
    double lengthMs = 0;
    bool loop = false;
    bool paused = false;
    bool stopped = false;
    float volume = 1;
    double startMs = 0;
    double pausedAtMs = 0;
    double pausedTotalMs = 0;
  };
  void Record(AudioOp op, VoiceId voice, float volume = 0, const std::string& clip = "", bool loop = false);
  Voice* Live(VoiceId voice);
  double ElapsedMs(const Voice& v) const;

  std::map<VoiceId, Voice> voices_;
  std::vector<AudioCall> calls_;
  VoiceId nextVoice_ = 1;
};

}  // namespace eng
