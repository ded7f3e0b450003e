#pragma once
// MusicStream: who may sound on the one music stream. Streamed clips (the
// themes) are read from their file while they play instead of being decoded
// whole, and the mixer has a single such stream; every backend asks this
// class which streamed voice it belongs to, so windowed and headless runs
// agree on what is heard.
//
// The rule: the stream plays the most recently claimed voice (started or
// resumed) that is not paused. Every other unpaused streamed voice is held:
// silent and not moving on, it continues from its place as soon as the
// voices claimed after it are paused, stopped or finished. A theme paused
// under a sub-theme therefore resumes where it was, and a theme a sub-theme
// starts over waits out the sub-theme.
#include <vector>

#include "engine/audio/audio_backend.h"

namespace eng {

class MusicStream {
 public:
  // Play or Resume: voice moves to the top (added when new) and is unpaused.
  void Claim(VoiceId voice);
  void Pause(VoiceId voice);
  // Stopped or finished; unknown voices are ignored.
  void Remove(VoiceId voice);
  void Clear() { voices_.clear(); }

  bool Contains(VoiceId voice) const;
  bool IsPaused(VoiceId voice) const;
  // The voice the stream plays now, 0 when none.
  VoiceId Sounding() const;
  // Unpaused but waiting for the stream.
  bool IsHeld(VoiceId voice) const { return Contains(voice) && !IsPaused(voice) && Sounding() != voice; }

 private:
  struct Entry {
    VoiceId voice = 0;
    bool paused = false;
  };
  std::vector<Entry> voices_;  // oldest claim first
};

}  // namespace eng
