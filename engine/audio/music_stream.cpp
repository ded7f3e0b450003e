/*
 * Keeps claims in a vector from oldest to newest, at most one entry per voice, so the sounding
 * voice is found by scanning back from the end past the paused entries.
 */
#include "engine/audio/music_stream.h"

#include <algorithm>

namespace eng {

void MusicStream::Claim(VoiceId voice) {
  if (!voice) return;
  // Without this a resumed voice would have a second entry, the old one still marked paused.
  Remove(voice);
  voices_.push_back({voice, false});
}

void MusicStream::Pause(VoiceId voice) {
  for (Entry& e : voices_)
    if (e.voice == voice) e.paused = true;
}

void MusicStream::Remove(VoiceId voice) {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [voice](const Entry& e) { return e.voice == voice; }),
                voices_.end());
}

bool MusicStream::Contains(VoiceId voice) const {
  return std::any_of(voices_.begin(), voices_.end(), [voice](const Entry& e) { return e.voice == voice; });
}

bool MusicStream::IsPaused(VoiceId voice) const {
  return std::any_of(voices_.begin(), voices_.end(), [voice](const Entry& e) { return e.voice == voice && e.paused; });
}

VoiceId MusicStream::Sounding() const {
  for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
    if (!it->paused) return it->voice;
  return 0;
}

}  // namespace eng
