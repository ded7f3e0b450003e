/*
 * Works out what would be heard by arithmetic on the wall clock, with no timer or thread, so the
 * state catches up only when a call comes in. Calls that change the stream first run SettleStream
 * to retire one-shots that have ended, then change the claims in stream_, and last let UpdateHolds
 * carry the new order to the voices' clocks. Stopped voices are flagged and stay in voices_.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace eng {
namespace {
// Without an engine the time is 0, so no clock moves.
double NowMs() { return Engine::exists() ? Time::wallClockMilliseconds() : 0.0; }
}  // namespace

void NullAudioBackend::Record(AudioOp op, VoiceId voice, float volume, const std::string& clip, bool loop) {
  // A long headless run plays many sounds; only the recent calls matter.
  constexpr size_t kMaxCalls = 20000;
  // Dropping 10000 entries at once keeps the vector from being shifted on each call at the limit.
  if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
  calls_.push_back({op, voice, clip, volume, loop, NowMs()});
}

VoiceId NullAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return 0;
  // Otherwise a voice held under a one-shot that has already ended would lose the time it sounded
  // since then.
  SettleStream();
  VoiceId id = nextVoice_++;
  Voice v;
  v.lengthMs = clip->lengthSeconds() * 1000.0;
  v.loop = loop;
  v.streamed = clip->streamed();
  v.volume = std::clamp(volume, 0.0f, 1.0f);
  v.startMs = NowMs();
  voices_[id] = v;
  Record(AudioOp::Play, id, v.volume, clip->name(), loop);
  if (v.streamed) {
    stream_.Claim(id);
    UpdateHolds(v.startMs);
  }
  return id;
}

NullAudioBackend::Voice* NullAudioBackend::Live(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.stopped) return nullptr;
  return &it->second;
}

double NullAudioBackend::ElapsedMs(const Voice& v) const {
  // The current freeze is not yet in frozenTotalMs. Started at 1000, frozen at 4000 after 500 of
  // earlier freezes: 2500 ms.
  double end = v.frozen ? v.frozenAtMs : NowMs();
  return std::max(0.0, end - v.startMs - v.frozenTotalMs);
}

void NullAudioBackend::Refreeze(Voice& v, double atMs) {
  bool frozen = v.paused || v.held;
  // Pause and hold overlap as one freeze: held at 1000, paused at 2000 and sounding again at 5000
  // adds 4000 ms once.
  if (frozen == v.frozen) return;
  v.frozen = frozen;
  if (frozen) v.frozenAtMs = atMs;
  else v.frozenTotalMs += atMs - v.frozenAtMs;
}

void NullAudioBackend::UpdateHolds(double atMs) {
  for (auto& [id, v] : voices_) {
    if (!v.streamed || v.stopped) continue;
    v.held = stream_.IsHeld(id);
    Refreeze(v, atMs);
  }
}

void NullAudioBackend::SettleStream() {
  while (VoiceId sounding = stream_.Sounding()) {
    Voice& v = voices_[sounding];
    if (v.loop || ElapsedMs(v) < v.lengthMs) return;
    // This may lie well before now. A 2000 ms one-shot started at 1000 ends at 3000, and the voice
    // under it thaws from then even if this runs at 9000; that voice may have ended too, hence the
    // loop.
    double endedAtMs = v.startMs + v.frozenTotalMs + v.lengthMs;
    stream_.Remove(sounding);
    UpdateHolds(endedAtMs);
  }
}

void NullAudioBackend::Pause(VoiceId voice) {
  Record(AudioOp::Pause, voice);
  SettleStream();
  Voice* v = Live(voice);
  if (!v || v->paused) return;
  v->paused = true;
  Refreeze(*v, NowMs());
  if (v->streamed) {
    stream_.Pause(voice);
    UpdateHolds(NowMs());
  }
}

void NullAudioBackend::Resume(VoiceId voice) {
  Record(AudioOp::Resume, voice);
  SettleStream();
  Voice* v = Live(voice);
  if (!v || !v->paused) return;
  v->paused = false;
  // A streamed one-shot that had run out before its pause has left the stream.
  if (!stream_.IsPaused(voice)) {
    // Decoded clips, which never enter the stream, also come this way.
    Refreeze(*v, NowMs());
    return;
  }
  stream_.Claim(voice);
  UpdateHolds(NowMs());
}

void NullAudioBackend::Stop(VoiceId voice) {
  Record(AudioOp::Stop, voice);
  SettleStream();
  Voice* v = Live(voice);
  if (!v) return;
  v->stopped = true;
  if (v->streamed) {
    stream_.Remove(voice);
    UpdateHolds(NowMs());
  }
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  float clamped = std::clamp(volume, 0.0f, 1.0f);
  Record(AudioOp::SetVolume, voice, clamped);
  if (Voice* v = Live(voice)) v->volume = clamped;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) {
  SettleStream();
  Voice* v = Live(voice);
  if (!v || v->frozen) return false;
  // SettleStream does not look at decoded clips, so their end is checked here.
  return v->loop || ElapsedMs(*v) < v->lengthMs;
}

bool NullAudioBackend::IsPaused(VoiceId voice) {
  Voice* v = Live(voice);
  return v && v->paused;
}

void NullAudioBackend::SetMasterVolume(float volume) { Record(AudioOp::SetMasterVolume, 0, std::clamp(volume, 0.0f, 1.0f)); }

void NullAudioBackend::StopAll() {
  Record(AudioOp::StopAll, 0);
  for (auto& [id, v] : voices_) v.stopped = true;
  stream_.Clear();
}

double NullAudioBackend::PlayedSeconds(VoiceId voice) {
  SettleStream();
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0 : ElapsedMs(it->second) / 1000.0;
}

float NullAudioBackend::volume(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

}  // namespace eng
