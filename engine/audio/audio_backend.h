#pragma once
// The audio backend: plays clips on voices. The SDL_mixer backend drives
// real channels; the null backend (headless runs, tests, machines without an
// audio device) only records the calls and keeps time by the wall clock.
// Either way a voice plays in real time: the game's time scale never slows
// or stops sound. Streamed clips (AudioClip::streamed) share the one music
// stream by the rules of MusicStream; the other clips play side by side.
#include <memory>
#include <string>

namespace eng {

class AudioClip;

// A playing (or finished) sound; 0 means none. Ids are never reused.
using VoiceId = int;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string name() const = 0;
  // Starts clip from its beginning. volume is 0..1. 0 when nothing could
  // start (logged).
  virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
  // Unknown or finished voices are ignored by every call below.
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // Sounding now: started, not paused, not stopped, not finished.
  virtual bool IsPlaying(VoiceId voice) = 0;
  virtual bool IsPaused(VoiceId voice) = 0;
  // Scales every voice, 0..1.
  virtual void SetMasterVolume(float volume) = 0;
  virtual void StopAll() = 0;
  // Once a frame: lets the music stream pass to the voice held under a
  // streamed one-shot that has ended, even when nobody asks about either.
  virtual void Update() {}
};

}  // namespace eng
