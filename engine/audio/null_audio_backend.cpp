#include "engine/audio/null_audio_backend.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace eng {
namespace {
double NowMs() { return Engine::exists() ? Time::wallClockMilliseconds() : 0.0; }
}  // namespace

void NullAudioBackend::Record(AudioOp op, VoiceId voice, float volume, const std::string& clip, bool loop) {
  // A long headless run plays many sounds; only the recent calls matter.
  constexpr size_t kMaxCalls = 20000;
  if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
  calls_.push_back({op, voice, clip, volume, loop, NowMs()});
}

VoiceId NullAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return 0;
  VoiceId id = nextVoice_++;
  Voice v;
  v.lengthMs = clip->lengthSeconds() * 1000.0;
  v.loop = loop;
  v.volume = std::clamp(volume, 0.0f, 1.0f);
  v.startMs = NowMs();
  voices_[id] = v;
  Record(AudioOp::Play, id, v.volume, clip->name(), loop);
  return id;
}

NullAudioBackend::Voice* NullAudioBackend::Live(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.stopped) return nullptr;
  return &it->second;
}

double NullAudioBackend::ElapsedMs(const Voice& v) const {
  double end = v.paused ? v.pausedAtMs : NowMs();
  return std::max(0.0, end - v.startMs - v.pausedTotalMs);
}

void NullAudioBackend::Pause(VoiceId voice) {
  Record(AudioOp::Pause, voice);
  Voice* v = Live(voice);
  if (!v || v->paused) return;
  v->paused = true;
  v->pausedAtMs = NowMs();
}

void NullAudioBackend::Resume(VoiceId voice) {
  Record(AudioOp::Resume, voice);
  Voice* v = Live(voice);
  if (!v || !v->paused) return;
  v->paused = false;
  v->pausedTotalMs += NowMs() - v->pausedAtMs;
}

void NullAudioBackend::Stop(VoiceId voice) {
  Record(AudioOp::Stop, voice);
  if (Voice* v = Live(voice)) v->stopped = true;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  float clamped = std::clamp(volume, 0.0f, 1.0f);
  Record(AudioOp::SetVolume, voice, clamped);
  if (Voice* v = Live(voice)) v->volume = clamped;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) {
  Voice* v = Live(voice);
  if (!v || v->paused) return false;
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
}

double NullAudioBackend::PlayedSeconds(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0 : ElapsedMs(it->second) / 1000.0;
}

float NullAudioBackend::volume(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

}  // namespace eng
