#pragma once
// The backend that makes no sound: it records every call (tests read them
// back) and tells whether a voice is still playing from the wall clock
// (Time::wallClockMilliseconds, injectable through Engine::SetWallClock) and
// the clip's length. A looping voice plays until stopped; a one-shot clip of
// unknown length counts as over at once. Streamed clips share one music
// stream as under SDL_mixer (MusicStream): a held voice is silent and its
// time stands still until the stream comes back to it.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/music_stream.h"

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
  // Seconds the voice has sounded (pauses and holds excluded); 0 for unknown
  // voices. For a streamed clip that loops, the place in the file is this
  // modulo the clip's length.
  double PlayedSeconds(VoiceId voice);
  float volume(VoiceId voice) const;

 private:
  struct Voice {
    double lengthMs = 0;
    bool loop = false;
    bool streamed = false;
    bool paused = false;
    bool held = false;  // waiting for the music stream
    bool stopped = false;
    float volume = 1;
    double startMs = 0;
    // The voice's clock stands still while it is paused or held.
    bool frozen = false;
    double frozenAtMs = 0;
    double frozenTotalMs = 0;
  };
  void Record(AudioOp op, VoiceId voice, float volume = 0, const std::string& clip = "", bool loop = false);
  Voice* Live(VoiceId voice);
  double ElapsedMs(const Voice& v) const;
  // Brings the frozen flag in line with paused and held, as of atMs.
  static void Refreeze(Voice& v, double atMs);
  // Takes the streamed one-shots that have run out off the stream, each at
  // the moment it ended, so the voice held under it continues from then.
  void SettleStream();
  void UpdateHolds(double atMs);

  std::map<VoiceId, Voice> voices_;
  MusicStream stream_;
  std::vector<AudioCall> calls_;
  VoiceId nextVoice_ = 1;
};

}  // namespace eng
