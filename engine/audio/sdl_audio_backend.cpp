/*
 * Plays sound through SDL_mixer by two routes. Decoded clips go to mixer channels, and channels_,
 * indexed by channel number, names the voice last started on each. Streamed clips live in
 * streamed_ and are ranked by stream_; the two hold the same voices and must change together.
 * Starting, pausing or resuming a stream first settles a finished one-shot, then changes the
 * claims, and SyncStream makes the mixer follow, with seated_ telling whose music it holds. Both
 * routes draw voice numbers from one counter, so an id belongs to one route only.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace eng {
namespace {

constexpr int kChannels = 32;

int MixerVolume(float volume) {
  // MIX_MAX_VOLUME is 128, so 0.5 gives 64 and anything above 1 gives 128.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no audio subsystem (") + SDL_GetError() + "); sound is off");
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("audio: no audio device (") + Mix_GetError() + "); sound is off");
    // No backend exists yet whose destructor would undo the steps taken so far.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  // Sized by what the mixer really allocated, so that its channel numbers are valid indexes.
  backend->channels_.resize(Mix_AllocateChannels(kChannels));
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  channels_.clear();
  // Dropping the entries runs Mix_FreeMusic, so it comes before the mixer closes.
  streamed_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::LoadSample(AudioClip& clip) {
  // The decoded chunk stays with the clip, so later plays skip the file.
  if (clip.backendSample) return true;
  if (clip.path().empty()) return false;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.path().c_str());
  if (!chunk) {
    Log::Warning("audio: cannot decode '" + clip.path() + "': " + Mix_GetError());
    return false;
  }
  clip.backendSample = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
  return true;
}

VoiceId SdlAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (clip && clip->streamed() && !clip->path().empty()) return PlayStreamed(clip, volume, loop);
  if (!clip || !LoadSample(*clip)) return 0;
  auto* chunk = static_cast<Mix_Chunk*>(clip->backendSample.get());
  // The first -1 asks for any free channel. The last argument counts repeats after the first pass:
  // 0 plays once, -1 loops for good.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
    Log::Warning("audio: no free channel for '" + clip->name() + "'");
    if (channel >= 0) Mix_HaltChannel(channel);
    return 0;
  }
  VoiceId voice = nextVoice_++;
  // Replaces the record of the finished voice that had this channel, so ChannelOf no longer finds
  // it.
  channels_[channel] = {voice, clip, volume};
  Mix_Volume(channel, MixerVolume(volume * master_));
  return voice;
}

VoiceId SdlAudioBackend::PlayStreamed(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  // A one-shot that has run out must leave before the new claim, or Unseat would keep it as a held
  // voice to be seated again later.
  SettleStream();
  Mix_Music* music = Mix_LoadMUS(clip->path().c_str());
  if (!music) {
    Log::Warning("audio: cannot open the stream '" + clip->path() + "': " + Mix_GetError());
    return 0;
  }
  VoiceId voice = nextVoice_++;
  Streamed entry;
  entry.clip = clip;
  entry.music = std::shared_ptr<_Mix_Music>(music, Mix_FreeMusic);
  entry.volume = volume;
  entry.loop = loop;
  streamed_[voice] = std::move(entry);
  stream_.Claim(voice);
  SyncStream();
  return voice;
}

void SdlAudioBackend::SyncStream() {
  VoiceId sounding = stream_.Sounding();
  // The right voice is in the mixer already; at most it was paused in place.
  if (seated_ && seated_ == sounding) {
    if (Mix_PausedMusic()) Mix_ResumeMusic();
    return;
  }
  // Nothing else wants the stream: pausing in place keeps the place exact.
  if (seated_ && !sounding && stream_.IsPaused(seated_)) {
    Mix_PauseMusic();
    return;
  }
  // Theme A at 12.5 s gives way to B: Unseat stores 12.5 and B is seated. When B stops, Forget
  // empties the seat and A starts again at 12.5.
  Unseat();
  if (sounding) Seat(sounding);
}

void SdlAudioBackend::Seat(VoiceId voice) {
  Streamed& s = streamed_.at(voice);
  // Set before the start, so the previous voice's level is not heard.
  Mix_VolumeMusic(MixerVolume(s.volume * master_));
  const int loops = s.loop ? -1 : 0;
  // Starting at the place in one call, so not a moment of the file's start is heard.
  bool started = Mix_FadeInMusicPos(s.music.get(), loops, 0, s.positionSeconds) == 0;
  // From place 0 the failure is not about seeking, so there is no second try.
  if (!started && s.positionSeconds > 0) {
    Log::Warning("audio: cannot seek in '" + s.clip->path() + "'; it starts over");
    started = Mix_PlayMusic(s.music.get(), loops) == 0;
  }
  if (!started) {
    Log::Warning("audio: cannot play the stream '" + s.clip->path() + "': " + Mix_GetError());
    // This ends the life of s. It also leaves one claim fewer, so the recursion through SyncStream
    // comes to an end.
    Forget(voice);
    SyncStream();
    return;
  }
  seated_ = voice;
}

void SdlAudioBackend::Unseat() {
  if (!seated_) return;
  auto it = streamed_.find(seated_);
  if (it != streamed_.end()) {
    double position = Mix_GetMusicPosition(it->second.music.get());
    // A negative position means the decoder cannot tell; the last known place is kept.
    if (position >= 0) it->second.positionSeconds = position;
  }
  seated_ = 0;
  Mix_HaltMusic();
}

void SdlAudioBackend::Forget(VoiceId voice) {
  if (voice == seated_) {
    seated_ = 0;
    Mix_HaltMusic();
  }
  stream_.Remove(voice);
  streamed_.erase(voice);
}

void SdlAudioBackend::SettleStream() {
  if (!seated_ || stream_.IsPaused(seated_) || Mix_PlayingMusic()) return;
  // Forget must take the id by value: it zeroes seated_ before it uses the id to remove the claim.
  Forget(seated_);
  SyncStream();
}

void SdlAudioBackend::Update() { SettleStream(); }

double SdlAudioBackend::StreamPositionSeconds(VoiceId voice) const {
  auto it = streamed_.find(voice);
  if (it == streamed_.end()) return -1;
  return voice == seated_ ? Mix_GetMusicPosition(it->second.music.get()) : it->second.positionSeconds;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
  // Voice 0 marks an unused channel and would match one.
  if (voice == 0) return -1;
  for (size_t c = 0; c < channels_.size(); ++c)
    if (channels_[c].voice == voice) return static_cast<int>(c);
  return -1;
}

void SdlAudioBackend::Pause(VoiceId voice) {
  if (streamed_.count(voice)) {
    SettleStream();
    stream_.Pause(voice);
    SyncStream();
  } else if (int c = ChannelOf(voice); c >= 0) {
    // SDL_mixer stores a channel's pause as the tick count it began at, so a
    // pause within the first millisecond after SDL started (tick 0) would be
    // no pause at all: wait that millisecond out.
    if (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(c);
  }
}

void SdlAudioBackend::Resume(VoiceId voice) {
  if (streamed_.count(voice)) {
    SettleStream();
    // Claiming an unpaused voice would move it to the top and take the stream from a later one.
    if (!stream_.IsPaused(voice)) return;
    stream_.Claim(voice);
    SyncStream();
  } else if (int c = ChannelOf(voice); c >= 0) {
    Mix_Resume(c);
  }
}

void SdlAudioBackend::Stop(VoiceId voice) {
  if (streamed_.count(voice)) {
    Forget(voice);
    // When the stopped voice was seated, the latest unpaused one left takes over; otherwise the
    // seat stays as it is.
    SyncStream();
    return;
  }
  int c = ChannelOf(voice);
  if (c < 0) return;
  Mix_HaltChannel(c);
  channels_[c] = {};
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (auto it = streamed_.find(voice); it != streamed_.end()) {
    it->second.volume = volume;
    if (voice == seated_) Mix_VolumeMusic(MixerVolume(volume * master_));
    return;
  }
  int c = ChannelOf(voice);
  if (c < 0) return;
  channels_[c].volume = volume;
  Mix_Volume(c, MixerVolume(volume * master_));
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) {
  if (streamed_.count(voice)) {
    SettleStream();
    // Looked up again because SettleStream may have just erased the voice. Held voices are not
    // seated and paused ones are not sounding, so neither counts as playing.
    return streamed_.count(voice) && voice == seated_ && stream_.Sounding() == voice;
  }
  int c = ChannelOf(voice);
  // Mix_Playing stays true for a paused channel, so both are asked.
  return c >= 0 && Mix_Playing(c) && !Mix_Paused(c);
}

bool SdlAudioBackend::IsPaused(VoiceId voice) {
  if (streamed_.count(voice)) return stream_.IsPaused(voice);
  int c = ChannelOf(voice);
  return c >= 0 && Mix_Playing(c) && Mix_Paused(c);
}

void SdlAudioBackend::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  for (size_t c = 0; c < channels_.size(); ++c)
    if (channels_[c].voice) Mix_Volume(static_cast<int>(c), MixerVolume(channels_[c].volume * master_));
  // Streamed voices that wait get the new master volume in Seat.
  if (seated_) Mix_VolumeMusic(MixerVolume(streamed_.at(seated_).volume * master_));
}

void SdlAudioBackend::StopAll() {
  Mix_HaltChannel(-1);
  seated_ = 0;
  Mix_HaltMusic();
  stream_.Clear();
  streamed_.clear();
  std::fill(channels_.begin(), channels_.end(), Channel{});
}

}  // namespace eng
